#include "engine/device/preference_file.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/quote.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
constexpr const char* kTable = "prefs";
/// The store's one table.
constexpr const char* kTableDefinition = "prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kUpsert = "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
/// SQLite's own code for this is never raised by it, so here it means a table laid out otherwise.
constexpr int kLaidOutOtherwise = SQLITE_FORMAT;
/// The log is folded into the file once it holds this many pages (about 256 KB), and then written from its
/// start again. Each fold costs two flushes to the disk, which at this size adds little to a save.
constexpr int kLogPages = 64;
/// A log that a large commit made longer is cut back to this after the next fold. It is more than the log of
/// ordinary play reaches, so that the room the log takes stays taken and a full disk does not stop the
/// saving.
constexpr int kLogBytes = 384 * 1024;

/// The files that SQLite may put beside the store.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int result, const std::string& text) : std::runtime_error(text), code(result) {}

    int code;
};

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes == nullptr ? std::string()
                            : std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

/// A value as another program may have stored it, typed by hand in `sqlite3` for one, kept so that every
/// getter reads it as what it says.
void ReadValue(sqlite3_stmt* row, int column, std::string key, Preferences::Values& stored,
               Preferences::Unreadable& unreadable) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                stored.emplace(std::move(key), static_cast<int>(number));
            } else {
                stored.emplace(std::move(key), std::to_string(number));
            }
            return;
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(row, column);
            const auto narrow = static_cast<float>(number);
            constexpr double kBeyondWholeTexts = 9.2e18;
            if (static_cast<double>(narrow) == number) {
                stored.emplace(std::move(key), narrow);
            } else if (std::trunc(number) == number && std::fabs(number) < kBeyondWholeTexts) {
                stored.emplace(std::move(key), std::to_string(static_cast<long long>(number)));
            } else {
                // Its shortest text that reads back as the same number: 0.1 stays "0.1".
                stored.emplace(std::move(key), fmt::format("{}", number));
            }
            return;
        }
        case SQLITE_NULL:
            unreadable.emplace(std::move(key), "a NULL");
            return;
        case SQLITE_BLOB:
            unreadable.emplace(std::move(key),
                               fmt::format("a blob of {} bytes", sqlite3_column_bytes(row, column)));
            return;
        default:
            stored.emplace(std::move(key), ColumnText(row, column));
            return;
    }
}

/// A table's definition as words and marks, so that two that differ only in spacing, in the case of their
/// words or in how they quote names compare equal.
std::vector<std::string> Tokens(std::string_view sql) {
    std::vector<std::string> tokens;
    const auto isWordChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    };
    const auto lower = [](std::string word) {
        for (char& c : word) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return word;
    };
    for (std::size_t at = 0; at < sql.size();) {
        const char c = sql[at];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++at;
        } else if (c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            const std::size_t end = std::min(sql.find(close, at + 1), sql.size());
            tokens.push_back(lower(std::string(sql.substr(at + 1, end - at - 1))));
            at = end + 1;
        } else if (isWordChar(c)) {
            std::size_t end = at;
            while (end < sql.size() && isWordChar(sql[end])) {
                ++end;
            }
            tokens.push_back(lower(std::string(sql.substr(at, end - at))));
            at = end;
        } else {
            tokens.emplace_back(1, c);
            ++at;
        }
    }
    return tokens;
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, int number) {
    return sqlite3_bind_int(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, float number) {
    return sqlite3_bind_double(statement, index, number);
}

std::string ExplainToPlayer(const DatabaseError& error, const std::string& path) {
    switch (error.code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return fmt::format("The saved game {} is in use by another running copy of the game.", path);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return fmt::format("The saved game {} is damaged and has been left as it is ({}).", path,
                               error.what());
        case kLaidOutOtherwise:
            return fmt::format(
                "The file {} is not laid out as a saved game of Dravel, and has been left as it is ({}).",
                path, error.what());
        default:
            return fmt::format("The saved game {} cannot be opened ({}).", path, error.what());
    }
}

}  // namespace

void PreferenceFile::Release::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void PreferenceFile::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(const std::string& folder, Preferences::Values& stored,
                               Preferences::Unreadable& unreadable)
    : path_((fs::path(folder) / kFileName).string()) {
    // A folder that cannot be made shows as a file that cannot be opened.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::vector<fs::path> newSideFiles;
    for (const char* suffix : kSideFiles) {
        if (!fs::exists(path_ + suffix, ignored)) {
            newSideFiles.emplace_back(path_ + suffix);
        }
    }
    const fs::file_time_type folderWritten = fs::last_write_time(folder, ignored);
    try {
        Open(stored, unreadable);
    } catch (const DatabaseError& error) {
        if (database_) {
            // Closing would otherwise fold the journal into a file that we must leave alone.
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            upsert_.reset();
            database_.reset();
        }
        // Reading a file in WAL mode opens an empty log beside it.
        bool removed = false;
        for (const fs::path& made : newSideFiles) {
            if (fs::exists(made, ignored) && fs::file_size(made, ignored) == 0) {
                removed = fs::remove(made, ignored) || removed;
            }
        }
        // Making and removing them wrote the folder; its time goes back to what the player's files gave it.
        if (removed) {
            fs::last_write_time(folder, folderWritten, ignored);
        }
        throw StartupError(ExplainToPlayer(error, path_));
    }
}

void PreferenceFile::Open(Preferences::Values& stored, Preferences::Unreadable& unreadable) {
    // Only a name that starts with "file:" can be read as an address, and a path of a folder never does.
    const fs::path plain = fs::path(path_).is_absolute() ? fs::path(path_) : fs::path(".") / path_;
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(plain.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    Check(opened);

    // Nothing is written before the file has been found sound and ours.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity();
    if (CheckLayout()) {
        ReadAll(stored, unreadable);
    }
    Execute(
        fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {}; "
                    "PRAGMA journal_size_limit = {}",
                    kLogPages, kLogBytes)
            .c_str());
    Execute(fmt::format("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS {}; COMMIT", kTableDefinition).c_str());
    upsert_ = Prepare(kUpsert);
}

void PreferenceFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check.get()) || ColumnText(check.get(), 0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "it fails the integrity check");
    }
}

bool PreferenceFile::CheckLayout() {
    // Everything the file holds but what SQLite keeps for itself.
    const Statement objects = Prepare(
        "SELECT type, name, ifnull(sql, '') FROM sqlite_master WHERE substr(name, 1, 7) != "
        "'sqlite_'");
    std::optional<std::string> table;
    std::vector<std::string> others;
    while (Step(objects.get())) {
        const std::string type = ColumnText(objects.get(), 0);
        const std::string name = ColumnText(objects.get(), 1);
        if (type == "table" && name == kTable) {
            table = ColumnText(objects.get(), 2);
        } else {
            others.push_back(fmt::format("{} {}", type, Quote(name)));
        }
    }
    // A file may hold any number of them; a few name it well enough.
    constexpr std::size_t kNamed = 5;
    if (others.size() > kNamed) {
        const std::size_t unnamed = others.size() - kNamed;
        others.resize(kNamed);
        others.push_back(fmt::format("{} more", unnamed));
    }
    if (!table && others.empty()) {
        // A new file, or one that SQLite made empty.
        return false;
    }
    if (!table) {
        throw DatabaseError(
            kLaidOutOtherwise,
            fmt::format("it holds {} of another program, and no table \"prefs\"", fmt::join(others, ", ")));
    }
    if (!others.empty()) {
        throw DatabaseError(kLaidOutOtherwise,
                            fmt::format("it holds {} beside the table \"prefs\"", fmt::join(others, ", ")));
    }
    // The columns' names, types, constraints, collations and the table's options all stand in its
    // definition, which SQLite keeps as it was given, without "IF NOT EXISTS".
    const std::string ours = fmt::format("CREATE TABLE {}", kTableDefinition);
    if (Tokens(*table) != Tokens(ours)) {
        throw DatabaseError(kLaidOutOtherwise, fmt::format("its table \"prefs\" is defined as {}, not as {}",
                                                           Quote(*table), Quote(ours)));
    }
    return true;
}

void PreferenceFile::ReadAll(Preferences::Values& stored, Preferences::Unreadable& unreadable) {
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows.get())) {
        ReadValue(rows.get(), 1, ColumnText(rows.get(), 0), stored, unreadable);
    }
}

void PreferenceFile::Write(const Preferences::Values& changes) {
    try {
        Commit(changes);
        return;
    } catch (const DatabaseError& error) {
        Abandon();
        // On a full disk the log may have reached the end of the room it takes. Folded into the file, it is
        // written from its start again, so the same commit fits.
        int logged = 0;
        int folded = 0;
        const int result =
            sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
        if (result != SQLITE_OK || folded != logged) {
            throw std::runtime_error(fmt::format("could not save to {}: {}", path_, error.what()));
        }
    }
    try {
        Commit(changes);
    } catch (const DatabaseError& error) {
        Abandon();
        throw std::runtime_error(fmt::format("could not save to {}: {}", path_, error.what()));
    }
}

void PreferenceFile::Commit(const Preferences::Values& changes) {
    // One statement is a commit by itself, and that is nearly every save.
    const bool several = changes.size() > 1;
    if (several) {
        Execute("BEGIN");
    }
    for (const auto& [key, value] : changes) {
        WriteOne(key, value);
    }
    if (several) {
        Execute("COMMIT");
    }
}

void PreferenceFile::Abandon() {
    sqlite3_reset(upsert_.get());
    if (sqlite3_get_autocommit(database_.get()) == 0) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void PreferenceFile::WriteOne(const std::string& key, const Preferences::Value& value) {
    sqlite3_stmt* upsert = upsert_.get();
    Check(Bind(upsert, 1, key));
    Check(std::visit([upsert](const auto& content) { return Bind(upsert, 2, content); }, value));
    Step(upsert);
    Check(sqlite3_reset(upsert));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

bool PreferenceFile::Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Check(result);
    }
    return result == SQLITE_ROW;
}

void PreferenceFile::Check(int result) const {
    if (result != SQLITE_OK) {
        throw DatabaseError(result, sqlite3_errmsg(database_.get()));
    }
}

}  // namespace engine
