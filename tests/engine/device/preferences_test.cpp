/*
 * Checks that the preference store keeps values and their types in save.db, reads values edited by
 * hand, and refuses files it cannot take over. Tests usually write through one store inside a
 * block, let it close, then open a second store on the same folder to see what reached the disk.
 * RunSql plays the person editing the database, and Listing compares the folder before and after a
 * refusal. The later tests make writes fail through FullDisk and follow the retries, first by
 * calling KeepSaving with chosen times and then through the engine's frames.
 */
#include "engine/device/preferences.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/engine.h"
#include "support/captured_log.h"
#include "support/full_disk.h"
#include "support/paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// What a person does with `sqlite3 save.db` while the game is not running.
void RunSql(const std::string& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    // Opened without the create flag, so a missing save.db is an error here and not a new empty
    // database.
    const int opened =
        sqlite3_open_v2((folder + "/save.db").c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    const int result =
        opened == SQLITE_OK ? sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) : opened;
    // The text is copied before the next two calls, because sqlite3_free releases the one buffer
    // and sqlite3_close the connection that owns the other.
    const std::string message = error != nullptr ? error : sqlite3_errmsg(database);
    sqlite3_free(error);
    // SQLite wants the handle closed even when opening failed. The assertion comes last so that a
    // failure cannot skip this, and it leaves only this helper, not the calling test.
    sqlite3_close(database);
    ASSERT_EQ(result, SQLITE_OK) << sql << ": " << message;
}

// Bytes and time are compared together, so rewriting a file with the same content still counts as
// a change.
struct FileState {
    std::string bytes;
    fs::file_time_type written;
    bool operator==(const FileState&) const = default;
};

/// Every file of the folder with its content and time of writing, and the folder's own time under ".".
std::map<std::string, FileState> Listing(const fs::path& folder) {
    std::map<std::string, FileState> files;
    // The folder's own time moves when an entry is added or removed, which exposes a temporary
    // file that was created and deleted again.
    files["."] = {"", fs::last_write_time(folder)};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = {
            FilesInFolder(folder.string())->Read(entry.path().filename().string()).value(),
            entry.last_write_time()};
    }
    return files;
}

// Gives each test a temporary folder for save.db and captures the log, so tests can read the
// errors that a failed save leaves there.
class PreferencesTest : public testing::Test {
protected:
    std::string FileBytes() const { return FilesInFolder(folder)->Read("save.db").value(); }

    /// A save holding `key`, then changed by hand with `sql`.
    void MendByHand(const std::string& key, const std::string& sql) {
        {
            // The block closes the store before RunSql touches the file, since an open store keeps
            // the database in use.
            Preferences store(folder);
            store.SetString(key, "1000");
            store.Save();
        }
        RunSql(folder, sql);
    }

    support::CapturedLog log;
    support::TempDir directory;
    // Must stay below `directory`: members are initialized in order of declaration, and this one
    // reads the path of that one.
    std::string folder = directory.Path().string();
};

TEST_F(PreferencesTest, WhatWasSavedComesBackWithItsType) {
    {
        Preferences store(folder);
        store.SetString("digits", "007");
        store.SetString("it's; 鸡", "");
        store.SetInt("count", -3);
        store.SetFloat("volume", 0.1F);
        store.Save();
        // Set but not saved, so the reopened store must still hold -3. Closing a store does not
        // save by itself.
        store.SetInt("count", 99);
    }
    const Preferences store(folder);
    EXPECT_EQ(store.GetString("digits"), "007");
    // Text made of digits also reads as a number: "007" gives 7, while GetString keeps the zeros.
    EXPECT_EQ(store.GetInt("digits", 5), 7);
    // A stored empty text counts as present, so the fallback "absent" is not returned.
    EXPECT_EQ(store.GetString("it's; 鸡", "absent"), "");
    EXPECT_EQ(store.GetInt("count"), -3);
    EXPECT_EQ(store.GetString("count"), "-3");
    EXPECT_EQ(store.GetFloat("count"), -3.0F);
    EXPECT_EQ(store.GetFloat("volume"), 0.1F);
    // The float comes back as the short text "0.1", not with the extra digits that widening 0.1F
    // to a double would show.
    EXPECT_EQ(store.GetString("volume"), "0.1");
    EXPECT_EQ(store.GetInt("absent", 5), 5);
    EXPECT_EQ(store.GetFloat("absent", 0.5F), 0.5F);
}

TEST_F(PreferencesTest, AValueMendedByHandReadsAsWhatWasTyped) {
    struct Case {
        const char* typed;
        const char* text;
        std::optional<int> whole;
        std::optional<float> number;
    };
    // An empty `whole` or `number` means that getter must throw. 9000000000 is beyond an int's
    // 2147483647, so it reads only as a float. Quotes matter: a bare 1e3 is a number to SQLite and
    // reads as the whole 1000, whereas the text '1e0' is refused by GetInt and accepted by
    // GetFloat. The text '1e-50' is too small for a float and becomes 0.
    const Case cases[] = {
        {"900043", "900043", 900043, 900043.0F},
        {"-7", "-7", -7, -7.0F},
        {"'12'", "12", 12, 12.0F},
        {"'-0'", "-0", 0, -0.0F},
        {"2.0", "2", 2, 2.0F},
        {"1e3", "1000", 1000, 1000.0F},
        {"0.5", "0.5", std::nullopt, 0.5F},
        {"0.1", "0.1", std::nullopt, 0.1F},
        {"'0.25'", "0.25", std::nullopt, 0.25F},
        {"-2.5e-3", "-0.0025", std::nullopt, -2.5e-3F},
        {"9000000000", "9000000000", std::nullopt, 9e9F},
        {"12345678901.0", "12345678901", std::nullopt, 12345678901.0F},
        {"'abc'", "abc", std::nullopt, std::nullopt},
        {"''", "", std::nullopt, std::nullopt},
        // Text reads by the game's one rule for whole numbers and one for reals.
        {"' 5'", " 5", 5, 5.0F},
        {"'1e0'", "1e0", std::nullopt, 1.0F},
        {"'+5'", "+5", std::nullopt, std::nullopt},
        {"'1e-50'", "1e-50", std::nullopt, 0.0F},
    };
    for (const Case& mended : cases) {
        SCOPED_TRACE(mended.typed);
        // Each round saves "1000" under the same key first, which replaces the previous case, so
        // the UPDATE finds one row to change.
        MendByHand("kov_zhaJi_glob",
                   fmt::format("UPDATE prefs SET value = {} WHERE key = 'kov_zhaJi_glob'", mended.typed));
        const Preferences store(folder);
        EXPECT_EQ(store.GetString("kov_zhaJi_glob", "absent"), mended.text);
        if (mended.whole) {
            // The fallback 1 differs from the expected numbers, apart from the float of '1e0', so
            // a getter that ignored the stored value would show.
            EXPECT_EQ(store.GetInt("kov_zhaJi_glob", 1), *mended.whole);
        } else {
            // The error must quote the stored text and leave out the key.
            EXPECT_THAT([&] { (void)store.GetInt("kov_zhaJi_glob", 1); },
                        ThrowsMessage<std::invalid_argument>(
                            testing::AllOf(HasSubstr(mended.text), Not(HasSubstr("kov_zhaJi_glob")))));
        }
        if (mended.number) {
            EXPECT_EQ(store.GetFloat("kov_zhaJi_glob", 1), *mended.number);
        } else {
            EXPECT_THAT([&] { (void)store.GetFloat("kov_zhaJi_glob", 1); },
                        ThrowsMessage<std::invalid_argument>(HasSubstr(mended.text)));
        }
    }
}

TEST_F(PreferencesTest, ANullOrABlobIsNamedAsDamageByEveryGetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"NULL", "a NULL"},
        {"x'000102030405060708090a0b'", "a blob of 12 bytes"},
        {"zeroblob(0)", "a blob of 0 bytes"},
    };
    for (const auto& [typed, named] : cases) {
        SCOPED_TRACE(typed);
        // The UPDATE needs no WHERE, as this key is the only row these rounds write.
        MendByHand("DravelSoundMute", fmt::format("UPDATE prefs SET value = {}", typed));
        Preferences store(folder);
        // Has answers for the key alone: it reports a damaged value as present, where the getters
        // throw.
        EXPECT_TRUE(store.Has("DravelSoundMute"));
        // One matcher serves all four getters, so they must describe the damage alike. The second
        // case has 24 hex digits, hence 12 bytes.
        const auto damage = ThrowsMessage<std::invalid_argument>(
            testing::AllOf(HasSubstr(named), Not(HasSubstr("DravelSoundMute"))));
        EXPECT_THAT([&] { (void)store.GetString("DravelSoundMute", "1"); }, damage);
        EXPECT_THAT([&] { (void)store.GetInt("DravelSoundMute", 1); }, damage);
        EXPECT_THAT([&] { (void)store.GetFloat("DravelSoundMute", 1); }, damage);
        EXPECT_THAT([&] { (void)store.Find("DravelSoundMute"); }, damage);

        // A new value replaces the damage.
        store.SetInt("DravelSoundMute", 1);
        // This value is not saved, so the file keeps the damage and the next round's MendByHand
        // also has to write over it.
        EXPECT_EQ(store.GetInt("DravelSoundMute"), 1);
    }
}

TEST_F(PreferencesTest, ASecondCopyIsTurnedAway) {
    const Preferences first(folder);
    // `first` is still open here. The refusal must come from the constructor, as a StartupError.
    EXPECT_THAT([&] { Preferences second(folder); }, ThrowsMessage<StartupError>(HasSubstr("in use")));
}

TEST_F(PreferencesTest, ADamagedFileIsRefusedAndLeftAlone) {
    {
        Preferences store(folder);
        store.SetString("coins", "1000");
        store.Save();
    }
    const std::string good = FileBytes();
    const std::size_t half = good.size() / 2;
    // Three kinds of damage: no valid header at all, a file cut in half, and a file of full length
    // whose second half is garbage behind an intact start.
    for (const std::string& damaged : {std::string(good.size(), 'x'), good.substr(0, half),
                                       good.substr(0, half) + std::string(half, '\x7F')}) {
        directory.Write("save.db", damaged);
        // Taken after the damaged bytes are written, so that any difference later comes from the
        // refused open.
        const auto before = Listing(folder);
        EXPECT_THAT([&] { Preferences store(folder); }, ThrowsMessage<StartupError>(HasSubstr("damaged")));
        EXPECT_TRUE(Listing(folder) == before);
    }
}

TEST_F(PreferencesTest, AFileOfAnotherLayoutIsRefusedAndNotChangedAtAll) {
    const char* const layouts[] = {
        "CREATE TABLE prefs(key, value, extra); INSERT INTO prefs VALUES('coins', '1000', 1)",
        "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', '1000')",
        "CREATE TABLE prefs(name TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', '1000')",
        "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', "
        "'1')",
        // Our columns, but another type, a constraint or a collation, under which a save would fail or
        // two keys become one.
        "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(length(value) < 5))",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INT) STRICT",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE UNIQUE INDEX one ON prefs(value)",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE TRIGGER no AFTER INSERT ON prefs BEGIN "
        "SELECT RAISE(ABORT, 'no'); END",
        // Another program's database, with no table of ours.
        "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3)",
        "PRAGMA journal_mode = WAL; CREATE VIEW prefsView AS SELECT 1",
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); CREATE TABLE scores(name TEXT)",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        // Clears everything, not just save.db, so that nothing from the previous layout's database
        // is left beside the new one.
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            fs::remove(file.path());
        }
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder + "/save.db").c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, layout, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing the last connection folds a write-ahead log into the database and removes its
        // side files, so the WAL layouts also end as a single file.
        sqlite3_close(database);
        const auto before = Listing(folder);
        // Two entries: "." for the folder and save.db.
        ASSERT_THAT(before, testing::SizeIs(2));

        EXPECT_THAT([&] { Preferences store(folder); },
                    ThrowsMessage<StartupError>(HasSubstr("has been left as it is")));
        // Even a WAL database must be examined without leaving side files or a new folder time
        // behind.
        EXPECT_TRUE(Listing(folder) == before);
    }
}

TEST_F(PreferencesTest, OurTableIsOursHoweverItIsSpacedOrQuoted) {
    // SQLite accepts double quotes, backquotes and square brackets around names, and ignores case
    // in keywords. These spellings declare the same table, so the store must not compare the text
    // of the statement as it stands.
    for (const char* layout :
         {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
          "CREATE TABLE IF NOT EXISTS \"prefs\" ( `key`  text primary KEY ,[value] )", ""}) {
        SCOPED_TRACE(layout);
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            fs::remove(file.path());
        }
        // The file has to exist first, because RunSql does not create one.
        directory.Write("save.db", "");
        RunSql(folder, layout);
        {
            Preferences store(folder);
            store.SetString("coins", "5");
            store.Save();
        }
        EXPECT_EQ(Preferences(folder).GetString("coins"), "5");
    }
}

TEST_F(PreferencesTest, AFileInUseIsNotChangedByTheCopyThatIsTurnedAway) {
    Preferences first(folder);
    first.SetString("coins", "1000");
    first.Save();
    // Taken while the first store is open, so it includes whatever files that store keeps beside
    // save.db. The refused copy must disturb none of them.
    const auto before = Listing(folder);
    EXPECT_THAT([&] { Preferences second(folder); }, ThrowsMessage<StartupError>(HasSubstr("in use")));
    EXPECT_TRUE(Listing(folder) == before);
}

TEST_F(PreferencesTest, AFolderNamedLikeADatabaseAddressIsAFolderOnTheDisk) {
    const fs::path started = fs::current_path();
    // The names are relative, so they resolve against the current folder. That folder belongs to
    // the whole process, which is why it is put back at the end.
    fs::current_path(directory.Path());
    // SQLite can read "file:" names as URIs and ":memory:" as a database in memory. Taken that
    // way, the coins would be gone when the store is reopened. The store also has to create these
    // folders itself.
    for (const char* name : {"file:x?mode=memory", "file:y", ":memory:"}) {
        SCOPED_TRACE(name);
        {
            Preferences store(name);
            store.SetString("coins", "1200");
            store.Save();
        }
        EXPECT_TRUE(fs::exists(directory.Path() / name / "save.db"));
        EXPECT_EQ(Preferences(name).GetString("coins"), "1200");
    }
    fs::current_path(started);
}

TEST_F(PreferencesTest, TheLogStaysSmallThroughThousandsOfSaves) {
    Preferences store(folder);
    for (int list = 0; list < 20; ++list) {
        // Twenty lists of 600 bytes give the file about 12 KB of settled content before the
        // frequent changes begin.
        store.SetString(fmt::format("list{}", list), std::string(600, 'x'));
        store.Save();
    }
    std::string field(1024, '0');
    std::uintmax_t largest = 0;
    for (int change = 0; change < 3000; ++change) {
        // Flips one character between '0' and '1', so each save carries a changed value of 1 KB.
        field[static_cast<std::size_t>(change) % field.size()] ^= 1;
        store.SetString("field", field);
        store.Save();
        store.SetString("coins", std::to_string(change));
        store.Save();
        // Samples the file sizes every 25 rounds, which is every 50 saves, and keeps the largest
        // of any file in the folder.
        if (change % 25 == 0) {
            for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
                largest = std::max(largest, file.file_size());
            }
        }
    }
    // The field alone is written 3000 times at 1 KB, about 3 MB in all. Staying under 512 KB is
    // possible only if log space is used again.
    EXPECT_LT(largest, 512U * 1024);
    EXPECT_FALSE(store.SaveFailing());
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndGoesWithTheNextSave) {
    {
        Preferences store(folder);
        store.SetString("coins", "1000");

        {
            // Writes fail for as long as this object lives, so the block sets how long the disk is
            // full.
            const support::FullDisk full;
            store.Save();
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not save")));
        EXPECT_TRUE(store.SaveFailing());

        store.SetString("hens", "2");
        // This save must also carry the coins left over from the failed one, which the reopened
        // store below confirms.
        store.Save();
        EXPECT_FALSE(store.SaveFailing());
    }
    const Preferences store(folder);
    EXPECT_EQ(store.GetString("coins"), "1000");
    EXPECT_EQ(store.GetString("hens"), "2");
}

TEST_F(PreferencesTest, AFailingSaveIsTriedEachSecondUntilTheFileHoldsEverything) {
    {
        Preferences store(folder);
        store.SetString("coins", "1000");
        store.SetString("hens", "1");
        store.Save();
        {
            const support::FullDisk full;
            // Several values in one commit, then one by itself.
            store.SetString("coins", "1200");
            store.SetInt("DravelMusicMute", 1);
            store.Save();
            // The argument is the time in seconds. The tries at 10 and 11 both meet the full disk.
            store.KeepSaving(10);
            // Replaces the 1200 that is still waiting, so the later retry has to write 1300.
            store.SetString("coins", "1300");
            store.Save();
            store.KeepSaving(11);
            EXPECT_TRUE(store.SaveFailing());
        }
        // One line in the log, not one a try.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not save")));

        // There is room again, but only half a second has passed since the try at 11, so the store
        // still waits. At 12 the second is over and the save goes through.
        store.KeepSaving(11.5);
        EXPECT_TRUE(store.SaveFailing());
        store.KeepSaving(12);
        EXPECT_FALSE(store.SaveFailing());
        EXPECT_EQ(store.GetString("coins"), "1300");
    }
    const Preferences store(folder);
    EXPECT_EQ(store.GetString("coins"), "1300");
    EXPECT_EQ(store.GetString("hens"), "1");
    EXPECT_EQ(store.GetInt("DravelMusicMute"), 1);
}

TEST_F(PreferencesTest, TheFrameLoopKeepsTryingAFailingSave) {
    {
        // The engine opens its own store on this folder, and the block ends it so that the folder
        // can be opened again below.
        Engine run(EngineSettings{.saveFolder = folder});
        Preferences& store = GetPreferences();
        {
            const support::FullDisk full;
            store.SetString("coins", "5");
            store.Save();
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not save")));
        // Forty frames of 1/30 second make about 1.33 seconds, enough to pass the one-second wait
        // between tries. The loop ends early once a save succeeds.
        for (int frame = 0; frame < 40 && store.SaveFailing(); ++frame) {
            run.Step(1.0 / 30);
        }
        EXPECT_FALSE(store.SaveFailing());
    }
    EXPECT_EQ(Preferences(folder).GetString("coins"), "5");
}

}  // namespace
}  // namespace engine
