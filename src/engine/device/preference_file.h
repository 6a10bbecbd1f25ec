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
    /// Opens and locks `save.db` in `folder` and reads all of it into `stored`, and the keys whose values
    /// cannot be read into `unreadable`. Throws `StartupError`, and then the folder is as it was.
    PreferenceFile(const std::string& folder, Preferences::Values& stored,
                   Preferences::Unreadable& unreadable);

    /// Stores all of `changes` or, throwing, none.
    void Write(const Preferences::Values& changes);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void Open(Preferences::Values& stored, Preferences::Unreadable& unreadable);
    void CheckIntegrity();
    /// Whether the table of values is there; throws when something else stands in its place.
    bool CheckLayout();
    void ReadAll(Preferences::Values& stored, Preferences::Unreadable& unreadable);
    void Commit(const Preferences::Values& changes);
    /// Leaves no transaction open after a failed commit.
    void Abandon();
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
