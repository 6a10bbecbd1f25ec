#include "engine/device/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr const char* kFileName = "save.db";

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

Preferences::Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, column));
        default:
            return ColumnText(row, column);
    }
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

PreferenceFile::PreferenceFile(const std::string& folder, Preferences::Values& stored)
    : path_((std::filesystem::path(folder) / kFileName).string()) {
    // A folder that cannot be made shows as a file that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    try {
        Open(stored);
    } catch (const DatabaseError& error) {
        if (database_) {
            // Closing would otherwise fold the journal into a file that we must leave alone.
            sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        throw StartupError(ExplainToPlayer(error, path_));
    }
}

void PreferenceFile::Open(Preferences::Values& stored) {
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    Check(opened);

    Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity();
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); COMMIT");
    ReadAll(stored);
    upsert_ = Prepare("INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
}

void PreferenceFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check.get()) || ColumnText(check.get(), 0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "it fails the integrity check");
    }
}

void PreferenceFile::ReadAll(Preferences::Values& stored) {
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows.get())) {
        stored.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    }
}

void PreferenceFile::Write(const Preferences::Values& changes) {
    // One statement is a commit by itself, and that is nearly every save.
    const bool several = changes.size() > 1;
    try {
        if (several) {
            Execute("BEGIN");
        }
        for (const auto& [key, value] : changes) {
            WriteOne(key, value);
        }
        if (several) {
            Execute("COMMIT");
        }
    } catch (const DatabaseError& error) {
        sqlite3_reset(upsert_.get());
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw std::runtime_error(fmt::format("could not save to {}: {}", path_, error.what()));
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
