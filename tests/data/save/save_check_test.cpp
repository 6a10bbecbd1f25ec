/*
 * Checks which stored values SaveCheck accepts and which it reports as damage, and that a damaged
 * save is left as it is on the disk. Values are written as text, or as other SQL types through
 * sqlite3, then the game is restarted so that the check meets them as a new run does. One finding
 * shows in three places that must agree: the result of IsSound, one error in the log, and the
 * first damage kept by SaveStore. Most cases run in a folder of their own, because damage lasts
 * for the whole run.
 */
#include "data/save/save_check.h"
#include <sqlite3.h>

#include "data/data_fixture.h"
#include "data/save/save_store.h"
#include "data/save/saved_values.h"
#include "engine/device/preferences.h"

namespace OrvModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveCheckTest : public DataFixture {
protected:
    /// Stores the value on the disk, as a player mending the save by hand would.
    static void Write(const std::string& key, const std::string& text) {
        Store(key, text);
        // Puts the value into the database at once, ahead of the Restart with which the callers go
        // on.
        engine::GetPreferences().Save();
    }
};

TEST_F(SaveCheckTest, ANewGameAndAGrownOneAreSound) {
    // Nothing has been stored yet, so absent keys must count as sound.
    EXPECT_TRUE(SaveCheck::IsSound());

    Restart();
    Store("kov_zhaJi_glob", "250000");
    Store("kov_zhaJi_IsFristLogin", "4");
    Store("kov_zhaJi_time", "2025_6_1");
    Store("zhaJi_xsyd", "2");
    Store("kov_zhaJi_set", "0|1");
    Store("kov_zhaJi_qdStr", "1_1|2_1|3_0");
    Store("kov_zhaJi_qds", "31");
    Store("kov_zhaJi_ChickenBuildStr", "1_8|2_10|3_6|4_6|5_6");
    Store("kov_zhaJi_PuGongStr", "1_10|2_10|3_10|4_10|5_10");
    // The lists must be complete: records 1 to 50 here, and 0 to 150 in the next one. Hen 8 on
    // nest 0 is a hen that sits nowhere, which any number of hens may do, while nests 1 and 2 hold
    // one each.
    Store("kov_zhaJi_cangKuStr", "1_1_1|2_2_2|3_8_0" + Records(4, 50, "_0_0"));
    Store("kov_zhaJi_fhcStr", "0_1001_0|1_2_2" + Records(2, 150, "_0_0"));
    EXPECT_TRUE(SaveCheck::IsSound());
    EXPECT_FALSE(SaveStore::IsDamaged());
}

TEST_F(SaveCheckTest, EveryValueThatTheGameWritesIsSound) {
    // Each alone on a save that is otherwise new, so that one sound value cannot hide behind another.
    const struct {
        // The reals show where the range ends: 1e-50 is too small for a float and still accepted,
        // while 1e400, among the damaged values further down, is too large even for a double.
        std::string key, text;
    } cases[] = {
        // A fine of the choice dialogue is taken whatever the player holds.
        {"kov_zhaJi_glob", "-120"},
        {"kov_zhaJi_glob", "-2147483648"},
        {"kov_zhaJi_glob", "2147483647"},
        // Every whole number reads by one rule, every real by another.
        {"kov_zhaJi_glob", " 42"},
        {"DravelSoundMute", " 1"},
        {"zhaJi_xsyd", "2\n"},
        {"games.dravel.shop_Storage_BgmValue", "1e-50"},
        {"games.dravel.shop_Storage_AudioValue", " 5e-1 "},
        {"games.dravel.shop_Storage_AudioValue", "1"},
        // Dates of the calendar's edges.
        {"kov_zhaJi_time", "2024_2_29"},
        {"kov_zhaJi_time", "2000_2_29"},
        {"kov_zhaJi_time", "2026_12_31"},
        {"kov_zhaJi_time", "2027_1_1"},
        {"kov_zhaJi_qds", "31"},
        // Every refresh of a day used, every worker and building at the top.
        {"kov_zhaJi_updateShops", "4"},
        {"kov_zhaJi_PuGongStr", "1_10|2_10|3_10|4_10|5_10"},
        {"kov_zhaJi_ChickenBuildStr", "1_8|2_10|3_6|4_6|5_6"},
        {"kov_zhaJi_qdStr", "1_1|2_1|3_1"},
        // A game begun before the recipes' table grew keeps the list that it stored.
        {"kov_zhaJi_menuStr", "1_1|2_0|3_1"},
    };
    for (const auto& [key, text] : cases) {
        const support::TempDir folder;
        // The folder takes effect at the next Restart, so the two belong together in this order.
        settings.saveFolder = folder.Path().string();
        Restart();
        // The two common values come before the case's own, so that a case about the date replaces
        // the one stored here.
        Store("kov_zhaJi_IsFristLogin", "3");
        Store("kov_zhaJi_time", "2026_6_1");
        Write(key, text);
        Restart();
        // The reason is read only if damage was recorded; a check that failed without recording
        // any would otherwise have nothing to dereference.
        EXPECT_TRUE(SaveCheck::IsSound()) << key << " = " << text << ": "
                                          << (SaveStore::IsDamaged() ? SaveStore::FirstDamage()->reason : "");
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << key;
        settings.saveFolder = save.Path().string();
        // Moves the run back to the shared folder while `folder` still exists; it is destroyed at
        // the end of this round.
        Restart();
    }
}

TEST_F(SaveCheckTest, ADamagedValueIsQuotedByItsHeadInTheLogAndTheNotice) {
    // A million digits, of which the log may quote only the beginning, together with the full
    // length in bytes.
    Write("kov_zhaJi_time", std::string(1'000'000, '9'));
    Restart();
    EXPECT_FALSE(SaveCheck::IsSound());
    const std::vector<std::string> errors = log.TakeErrors();
    // Stops the test here if the list is empty, since the next lines index it.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_LT(errors[0].size(), 1000U);
    EXPECT_THAT(errors[0], HasSubstr("1000000 bytes"));
    ASSERT_TRUE(SaveStore::IsDamaged());
    EXPECT_LT(SaveStore::FirstDamage()->reason.size(), 600U);
}

TEST_F(SaveCheckTest, ValuesThatNoGameCouldHaveWrittenAreDamageNamedByTheirKey) {
    // Records 3 to 50, each led by a bar, so that a case writes records 1 and 2 itself and still
    // has a full list. Thus the reason found is the one meant, not an incomplete list. The field
    // works alike, with records 0 and 1 written by the case.
    const std::string emptyWarehouse = Records(3, 50, "_0_0");
    const std::string emptyField = Records(2, 150, "_0_0");
    const struct {
        // `why` is a part of the reason that SaveStore must give, so a value refused on other
        // grounds fails its case. For the dates, 2100 has no 29 February, as a century year is a
        // leap year only when divisible by 400; 2000 was one and is among the sound values.
        std::string key, text, why;
    } cases[] = {
        {"kov_zhaJi_CQGMongy", "-1", "below 0"},
        {"kov_zhaJi_tuHao", "-8", "below 0"},
        {"kov_zhaJi_IsFristLogin", "0", "neither"},
        {"zhaJi_xsyd", "3", "no allowed value"},
        {"kov_zhaJi_time", "2025_13_1", "no date"},
        {"kov_zhaJi_time", "2025_2_30", "no date"},
        {"kov_zhaJi_time", "2025_2_29", "has 28 days"},
        {"kov_zhaJi_time", "2100_2_29", "has 28 days"},
        {"kov_zhaJi_time", "2026_4_31", "has 30 days"},
        {"kov_zhaJi_glob", "4.2e3", "whole number"},
        {"kov_zhaJi_glob", "1e0", "whole number"},
        {"DravelMusicMute", "1e0", "whole number"},
        {"games.dravel.shop_Storage_BgmValue", "1e400", "within range"},
        {"kov_zhaJi_qds", "32", "no day"},
        {"kov_zhaJi_set", "1|2", "not 0 or 1"},
        {"kov_zhaJi_updateShops", "5", "more than a day has"},
        {"games.dravel.shop_Storage_BgmValue", "abc", "not a number"},
        {"games.dravel.shop_Storage_AudioValue", "1.5", "no volume"},
        {"DravelMusicMute", "7", "neither muted"},
        {"kov_zhaJi_qdStr", "1_0|2_0", "record 3 is missing"},
        {"kov_zhaJi_ShopBuyWeiStr", "1_0|2_0|3_0|4_0|5_0|6_0|7_0", "record 7"},
        {"kov_zhaJi_menuStr", "1_0" + Records(2, 15, "_0"), "every recipe is locked"},
        {"kov_zhaJi_menuStr", "1_1" + Records(2, 16, "_0"), "record 16"},
        {"kov_zhaJi_ChickenBuildStr", "1_0|2_1|3_1|4_1|5_1", "level 0"},
        {"kov_zhaJi_ChickenBuildStr", "1_1|2_99|3_1|4_1|5_1", "level 99"},
        {"kov_zhaJi_PuGongStr", "1_0|2_11|3_1|4_0|5_0", "level 11"},
        {"kov_zhaJi_PuGongStr", "1_0|2_1|3_1|4_0|5_0|9_1", "record 9"},
        {"kov_zhaJi_taskStr", "1_-1_1" + Records(2, 40, "_0_0"), "below 0"},
        {"kov_zhaJi_cangKuStr", "1_1_1|2_2_1" + emptyWarehouse, "two hens sit on nest 1"},
        {"kov_zhaJi_cangKuStr", "1_1_9|2_0_0" + emptyWarehouse, "nest 9"},
        {"kov_zhaJi_cangKuStr", "1_0_3|2_0_0" + emptyWarehouse, "no hen but sits on nest 3"},
        {"kov_zhaJi_cangKuStr", "1_77_0|2_0_0" + emptyWarehouse, "hen 77"},
        {"kov_zhaJi_cangKuStr", "1_0_0|2_0_0" + emptyWarehouse + "|51_0_0", "record 51"},
        {"kov_zhaJi_fhcStr", "0_0_0|1_0_0" + emptyField + "|151_0_0", "record 151"},
        {"kov_zhaJi_fhcStr", "0_1099_0|1_0_0" + emptyField, "1099"},
        {"kov_zhaJi_fhcStr", "0_77_0|1_0_0" + emptyField, "77"},
        {"kov_zhaJi_fhcStr", "0_1_999|1_0_0" + emptyField, "spell 999"},
        {"kov_zhaJi_fhcStr", "0_0_2|1_0_0" + emptyField, "spell 2"},
    };
    for (const auto& [key, text, why] : cases) {
        // Each case on a save of its own.
        const support::TempDir folder;
        settings.saveFolder = folder.Path().string();
        Restart();
        // A sound neighbour of the damaged value, whose survival is checked below. It is written
        // first, so that the cases about this very key replace it.
        Write("kov_zhaJi_glob", "777");
        Write(key, text);
        Restart();
        EXPECT_FALSE(SaveCheck::IsSound()) << key << " = " << text;
        // Exactly one error: the 777 beside the damaged value must not be reported as well.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr('"' + key + '"'))) << text;
        ASSERT_TRUE(SaveStore::IsDamaged()) << key << " = " << text;
        EXPECT_EQ(SaveStore::FirstDamage()->key, key) << text;
        EXPECT_THAT(SaveStore::FirstDamage()->reason, HasSubstr(why)) << key << " = " << text;

        // Nothing reaches the disk for the rest of the run, whoever writes.
        DataHelper::State().Glob = 5;
        UnitFactory::SetGlob();
        // Writes past UnitFactory, straight to the preferences, so the refusal has to sit there
        // and not only in the setters.
        engine::GetPreferences().SetInt("DravelSoundMute", 1);
        engine::GetPreferences().Save();
        // Drops what the run held in memory, so the comparisons below read what the disk really
        // has.
        Restart();
        EXPECT_EQ(Stored(key), text);
        EXPECT_EQ(Stored("kov_zhaJi_glob"), key == "kov_zhaJi_glob" ? text : "777");
        EXPECT_FALSE(engine::GetPreferences().Has("DravelSoundMute")) << key;
        settings.saveFolder = save.Path().string();
        Restart();
    }
}

TEST_F(SaveCheckTest, ANullOrABlobIsDamageNamedByItsKeyWhateverTheKeyHolds) {
    for (const std::string key :
         {"kov_zhaJi_glob", "kov_zhaJi_time", "kov_zhaJi_set", "kov_zhaJi_cangKuStr", "kov_zhaJi_menuStr",
          "games.dravel.shop_Storage_BgmValue", "DravelSoundMute"}) {
        for (const char* stored : {"NULL", "x'00ff'"}) {
            SCOPED_TRACE(key + " = " + stored);
            // Creates the row that the UPDATE below needs. Without it the statement would change
            // nothing and still return SQLITE_OK.
            Write(key, "1");
            // Ends the run before the file is opened a second time, so that the game neither holds
            // it nor writes over the change.
            run->Quit();
            run.reset();
            // What a person does with the sqlite3 program while the game is not running.
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open((save.Path() / "save.db").c_str(), &database), SQLITE_OK);
            // The value goes in without quotes, as an SQL literal: NULL stays a null and x'00ff'
            // becomes a blob of two bytes, where quotes would make both plain text.
            const std::string sql = fmt::format("UPDATE prefs SET value = {} WHERE key = '{}'", stored, key);
            EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(database);
            Restart();

            EXPECT_FALSE(SaveCheck::IsSound());
            ASSERT_TRUE(SaveStore::IsDamaged());
            EXPECT_EQ(SaveStore::FirstDamage()->key, key);
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr('"' + key + '"')));
            settings.saveFolder = save.Path().string();
            // The next case starts from a sound value again.
            run->Quit();
            run.reset();
            ASSERT_EQ(sqlite3_open((save.Path() / "save.db").c_str(), &database), SQLITE_OK);
            // The row is deleted from outside because a run that found damage writes nothing to
            // the disk any more.
            const std::string clear = fmt::format("DELETE FROM prefs WHERE key = '{}'", key);
            EXPECT_EQ(sqlite3_exec(database, clear.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(database);
            Restart();
        }
    }
}

}  // namespace
}  // namespace OrvModel
