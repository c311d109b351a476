#pragma once
// The key-value preference store: string keys holding an int, a float or a string.
//
//   OpenFile(path) / InMemory()       make a store
//   HasKey, GetInt/GetFloat/GetString typed reads (the default when missing or of another type)
//   SetInt/SetFloat/SetString         visible to every later read at once
//   DeleteKey, DeleteAll
//   Save                              the only durable point: one commit of everything changed since the last
//   DefaultPrefsPath(product)         where the game keeps its store
//
// Reads never touch the disk: the file store loads every row at open and keeps the values in memory; Save
// writes the changed rows in one SQLite transaction (WAL, synchronous=FULL). A process killed after Save
// keeps what was saved, and loses what was set after it. Destroying a store does not save it.
// Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"

namespace engine {

class SqlitePrefsFile;

class PreferenceStore {
public:
    // File store: SQLite, one table (key TEXT PRIMARY KEY, type INTEGER, value), WAL. A file that cannot be
    // opened or is corrupt is moved aside (renamed with ".corrupt-<UTC timestamp>") with an error line
    // through Logger, and a fresh store is used; never a crash. A file locked by another process or read-only
    // is left untouched and an in-memory store is used instead, with an error line.
    static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file);
    static std::unique_ptr<PreferenceStore> InMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;  // default when missing or not an int
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;  // default unless a float
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);  // visible to every later get at once
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // One durable commit of everything set since the last save. A failed commit is logged and its changes
    // stay pending for the next Save. Does nothing for an in-memory store.
    void Save();

    // The file behind the store; empty for an in-memory one.
    const std::filesystem::path& File() const { return file_; }

private:
    PreferenceStore(std::filesystem::path file, std::unique_ptr<SqlitePrefsFile> sqlite);
    void Set(const std::string& key, PrefValue value);

    std::filesystem::path file_;
    std::unique_ptr<SqlitePrefsFile> sqlite_;
    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> changedKeys_;  // set or deleted since the last save
    bool clearedAll_ = false;                         // DeleteAll since the last save
};

// $XDG_DATA_HOME (or ~/.local/share) / productName / "prefs.sqlite".
std::filesystem::path DefaultPrefsPath(std::string_view productName);

}  // namespace engine
