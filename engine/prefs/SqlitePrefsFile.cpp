/*
 * Loads a preference table from SQLite into a map and later writes changes back in single
 * transactions. Open runs in a fixed order: connect, check integrity, read the rows, and only then
 * switch to WAL, create the table and prepare the statements Commit reuses. Its failures share one
 * exit that closes the handle, empties the map and sorts the error into InUse or Unusable, which
 * the caller uses to decide whether the file may be moved. A successful Open hands the connection
 * to the returned object, whose destructor closes it.
 */
#include "engine/prefs/SqlitePrefsFile.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/log/Logger.h"

namespace engine {

namespace {

// These codes are stored in the type column of the rows, so changing one makes existing files read
// wrongly.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// How long a write waits for another connection's lock before giving up.
constexpr int kBusyTimeoutMs = 2000;

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errstr(rc);
    }
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Extended codes carry the primary one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
SqlitePrefsFile::Failure Classify(int rc) {
    switch (rc & 0xff) {  // primary result code
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
            return SqlitePrefsFile::Failure::InUse;
        default:
            return SqlitePrefsFile::Failure::Unusable;
    }
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* detail = sqlite3_errmsg(db);
        if (detail != nullptr && text != detail) {
            text += ": ";
            text += detail;
        }
    }
    return text;
}

// Reads every row; rows of an unknown type or a value that does not fit are skipped with one warning.
int LoadRows(sqlite3* db, std::map<std::string, PrefValue, std::less<>>& values) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM preferences", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        return rc;  // a table of another shape
    }
    int skipped = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // Pointer plus byte count keeps keys with embedded zero bytes whole. SQLite returns a null
        // pointer for a zero-length blob, hence the empty-string fallback.
        const auto* keyText = static_cast<const char*>(sqlite3_column_blob(select, 0));
        std::string key(keyText != nullptr ? keyText : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const int type = sqlite3_column_int(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        if (type == kTypeInt && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // A value outside int, such as 3000000000, falls through to the skip count instead of
            // being truncated.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                values[key] = static_cast<int>(v);
                continue;
            }
        } else if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            values[key] = static_cast<float>(sqlite3_column_double(select, 2));
            continue;
        } else if (type == kTypeFloat && storage == SQLITE_NULL) {
            // SQLite stores a NaN as NULL; a float row without a value can only have been one.
            values[key] = std::numeric_limits<float>::quiet_NaN();
            continue;
        } else if (type == kTypeString && storage != SQLITE_NULL) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
            values[key] = std::string(text != nullptr ? text : "",
                                      static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            continue;
        }
        ++skipped;
    }
    sqlite3_finalize(select);
    if (skipped > 0) {
        Logger::Warning("Preference store: skipped " + std::to_string(skipped) + " unreadable row(s)");
    }
    // The loop also ends on a read error, which must reach Open as a failure and not pass for the
    // end of the table.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqlitePrefsFile::OpenResult SqlitePrefsFile::Open(const std::filesystem::path& path,
                                                  std::map<std::string, PrefValue, std::less<>>& values) {
    OpenResult result;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // values is cleared because LoadRows may have filled part of it before failing. The result is
    // moved out, so a call to fail must be returned at once.
    auto fail = [&](int code, std::string message) {
        result.failure = Classify(code);
        result.message = std::move(message);
        sqlite3_close(db);
        values.clear();
        return std::move(result);
    };
    if (rc != SQLITE_OK) {
        return fail(rc, Describe(db, rc));
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    // SQLite may open a write-protected file read-only even though read-write was requested, so
    // the mode is asked for explicitly.
    if (sqlite3_db_readonly(db, "main") == 1) {
        return fail(SQLITE_READONLY, "the file is read-only");
    }

    // Read-only checks first: a file that turns out to be unusable is set aside exactly as it was found.
    std::string error;
    sqlite3_stmt* check = nullptr;
    // Opening does not read the file's content, so a file that is no database is first noticed
    // here.
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (verdict == nullptr || std::string_view(verdict) != "ok") {
                error = std::string("integrity check failed: ") + (verdict != nullptr ? verdict : "");
                sqlite3_finalize(check);
                return fail(SQLITE_CORRUPT, error);
            }
            rc = SQLITE_OK;
        }
    }
    // Statements must be finalized before fail runs, since sqlite3_close refuses a connection that
    // still has any.
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) {
        return fail(rc, Describe(db, rc));
    }
    sqlite3_stmt* exists = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'",
                            -1, &exists, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(exists);
    }
    sqlite3_finalize(exists);
    // SQLITE_DONE means there is no such table yet, as in a newly created file; that is no error.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        return fail(rc, Describe(db, rc));
    }
    if (rc == SQLITE_ROW) {  // the table exists: its rows must read, or the file is not ours
        rc = LoadRows(db, values);
        if (rc != SQLITE_OK) {
            return fail(rc, Describe(db, rc));
        }
    }

    if (!Exec(db, "PRAGMA journal_mode=WAL", error)) {
        return fail(sqlite3_errcode(db), error);
    }
    // FULL: a commit is on the disk when Save returns, not only safe from a crash of this process.
    if (!Exec(db, "PRAGMA synchronous=FULL", error)) {
        return fail(sqlite3_errcode(db), error);
    }
    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS preferences "
              "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
              error)) {
        return fail(sqlite3_errcode(db), error);
    }

    std::unique_ptr<SqlitePrefsFile> file(new SqlitePrefsFile(db));
    if (!file->Prepare()) {
        // The code and text must be read while the connection is open, and db is nulled so that
        // fail does not close it a second time.
        rc = sqlite3_errcode(db);
        error = Describe(db, rc);
        file.reset();  // closes db
        db = nullptr;
        return fail(rc, error);
    }
    result.file = std::move(file);
    return result;
}

bool SqlitePrefsFile::Prepare() {
    return sqlite3_prepare_v2(db_,
                              "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", -1,
                              &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM preferences WHERE key = ?1", -1, &remove_, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM preferences", -1, &clear_, nullptr) == SQLITE_OK;
}

// Finalizing a null statement does nothing, so a Prepare that stopped at its first failure is
// cleaned up as well. The connection closes last, after its statements.
SqlitePrefsFile::~SqlitePrefsFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(clear_);
    sqlite3_close(db_);
}

bool SqlitePrefsFile::Commit(bool clearAll,
                             const std::vector<std::pair<std::string, const PrefValue*>>& changes,
                             std::string& error) {
    // IMMEDIATE takes the write lock up front, so waiting for another writer, up to the busy
    // timeout, happens before any row is touched.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) {
        return false;
    }
    auto run = [&](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        // The reset makes the statement usable for the next change, and clearing the bindings
        // drops pointers to text owned by the caller.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc != SQLITE_DONE) {
            error = Describe(db_, rc);
            return false;
        }
        return true;
    };
    // The clear goes first because changes holds keys set after it; the other order would delete
    // them again.
    bool ok = !clearAll || run(clear_);
    for (std::size_t i = 0; ok && i < changes.size(); ++i) {
        const std::string& key = changes[i].first;
        const PrefValue* value = changes[i].second;
        sqlite3_stmt* statement = value != nullptr ? upsert_ : remove_;
        // SQLITE_STATIC makes no copy; key and value text belong to the caller and outlive the
        // step in run below.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value != nullptr) {
            if (const int* i32 = std::get_if<int>(value)) {
                sqlite3_bind_int(statement, 2, kTypeInt);
                sqlite3_bind_int(statement, 3, *i32);
            } else if (const float* f32 = std::get_if<float>(value)) {
                sqlite3_bind_int(statement, 2, kTypeFloat);
                // Widening to double is exact, so LoadRows gets the same float back.
                sqlite3_bind_double(statement, 3, static_cast<double>(*f32));
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_int(statement, 2, kTypeString);
                sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        ok = run(statement);
    }
    if (ok && Exec(db_, "COMMIT", error)) {
        return true;
    }
    // The rollback's own error is dropped so that the caller sees the first cause.
    std::string ignored;
    Exec(db_, "ROLLBACK", ignored);
    return false;
}

}  // namespace engine
