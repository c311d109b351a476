#pragma once
// The SQLite file behind a PreferenceStore (internal to engine/prefs).
// Table "preferences": key TEXT PRIMARY KEY, type INTEGER (0 int, 1 float, 2 string), value.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsFile {
public:
    enum class Failure {
        None,
        InUse,     // locked by another connection or read-only: the file itself may be fine
        Unusable,  // cannot be opened, not a database, corrupt, or a table of another shape
    };

    struct OpenResult {
        std::unique_ptr<SqlitePrefsFile> file;  // set on success
        Failure failure = Failure::None;
        std::string message;  // SQLite's explanation when it failed
    };

    // Opens or creates the file, checks it and reads every row into `values`.
    static OpenResult Open(const std::filesystem::path& path,
                           std::map<std::string, PrefValue, std::less<>>& values);

    ~SqlitePrefsFile();
    SqlitePrefsFile(const SqlitePrefsFile&) = delete;
    SqlitePrefsFile& operator=(const SqlitePrefsFile&) = delete;

    // One transaction: optionally delete every row, then write each change (a value to store, or nullptr to
    // delete the key). On failure nothing is changed and `error` says why.
    bool Commit(bool clearAll, const std::vector<std::pair<std::string, const PrefValue*>>& changes,
                std::string& error);

private:
    explicit SqlitePrefsFile(sqlite3* db) : db_(db) {}
    bool Prepare();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

}  // namespace engine
