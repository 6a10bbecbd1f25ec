#pragma once

#include <memory>
#include <string>

#include "engine/device/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite database behind `Preferences`, which owns it.
class PreferenceFile {
public:
    /// Opens and locks `save.db` in `folder` and reads all of it into `stored`. Throws `StartupError`.
    PreferenceFile(const std::string& folder, Preferences::Values& stored);

    /// Stores all of `changes` or, throwing, none.
    void Write(const Preferences::Values& changes);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void Open(Preferences::Values& stored);
    void CheckIntegrity();
    void ReadAll(Preferences::Values& stored);
    void WriteOne(const std::string& key, const Preferences::Value& value);

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    /// Whether the statement has produced a row.
    bool Step(sqlite3_stmt* statement);
    void Check(int result) const;

    std::string path_;
    std::unique_ptr<sqlite3, Release> database_;
    Statement upsert_;
};

}  // namespace engine
