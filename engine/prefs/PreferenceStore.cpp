/*
 * Keeps preferences in a map that answers all reads, and records which keys changed so that Save
 * can pass just those to SQLite. OpenFile picks the backing: the file itself, a fresh file after
 * moving a broken one aside, or memory alone when neither works. A null sqlite_ marks the memory
 * case, in which setters track nothing and Save returns at once. Save forgets pending changes only
 * after a successful commit, so a failed one can be repeated.
 */
#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/device/DataPaths.h"
#include "engine/log/Logger.h"
#include "engine/prefs/SqlitePrefsFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames the store and its WAL companions to "<name>.corrupt-<timestamp>[-n]"; returns the new name of the
// main file, or empty when it could not be moved.
fs::path MoveAside(const fs::path& file, std::string& error) {
    // The stamp counts whole seconds, so a second move within the same second finds the name taken
    // and gets "-1" appended.
    const std::string suffix = ".corrupt-" + UtcTimestamp();
    fs::path target;
    std::string chosen;
    for (int attempt = 0; attempt < 100; ++attempt) {
        chosen = attempt == 0 ? suffix : suffix + "-" + std::to_string(attempt);
        target = fs::path(file.native() + chosen);
        std::error_code ec;
        if (!fs::exists(target, ec)) {
            break;
        }
    }
    std::error_code ec;
    // The main file moves first; when that fails, its journal files stay beside it.
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The journal files belong to the broken file; a fresh store must not pick them up.
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from(file.native() + companion);
        if (fs::exists(from, ec)) {
            fs::rename(from, fs::path(from.native() + chosen), ec);
        }
    }
    return target;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, std::unique_ptr<SqlitePrefsFile> sqlite)
    : file_(std::move(file)), sqlite_(std::move(sqlite)) {}

// Defined here because the header only declares SqlitePrefsFile, and unique_ptr needs the complete
// type to delete it.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore({}, nullptr));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(file, nullptr));
    const std::string where = "Preference store " + file.string();

    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);  // a failure shows up as a failed open below
    }
    // Without this test the open would fail as Unusable and MoveAside would rename the whole
    // directory.
    if (fs::is_directory(file, ec)) {
        Logger::Error(where + " is a directory; using a store in memory");
        return InMemory();
    }

    SqlitePrefsFile::OpenResult opened = SqlitePrefsFile::Open(file, store->values_);
    if (opened.file) {
        store->sqlite_ = std::move(opened.file);
        return store;
    }
    if (opened.failure == SqlitePrefsFile::Failure::InUse) {
        // The data may be fine; never move aside a file that another process is using.
        Logger::Error(where + " cannot be used (" + opened.message +
                      "); it is left as it is and a store in memory is used");
        return InMemory();
    }

    // A file that was never created, say because its directory could not be made, has nothing to
    // rename, so it also ends up as a store in memory.
    std::string moveError;
    const fs::path aside = MoveAside(file, moveError);
    if (aside.empty()) {
        Logger::Error(where + " cannot be opened (" + opened.message + ") nor moved aside (" + moveError +
                      "); using a store in memory");
        return InMemory();
    }
    Logger::Error(where + " cannot be opened (" + opened.message + "); moved it to " + aside.string() +
                  " and started a fresh store");
    // The failed open cleared values_, so the fresh store starts empty.
    opened = SqlitePrefsFile::Open(file, store->values_);
    if (!opened.file) {
        Logger::Error(where + " cannot be created (" + opened.message + "); using a store in memory");
        return InMemory();
    }
    store->sqlite_ = std::move(opened.file);
    return store;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

// get_if yields null for another type and nothing is converted: GetFloat on a key holding the int
// 3 returns the default.
int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    const int* value = it != values_.end() ? std::get_if<int>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values_.find(key);
    const float* value = it != values_.end() ? std::get_if<float>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values_.find(key);
    const std::string* value = it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

void PreferenceStore::Set(const std::string& key, PrefValue value) {
    values_[key] = std::move(value);
    if (sqlite_) {
        changedKeys_.insert(key);
    }
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

// The key is recorded even though its value is gone; Save finds it missing from values_ and turns
// it into a row deletion.
void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    if (sqlite_) {
        changedKeys_.insert(key);
    }
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Earlier changes need no record once every row is to go; keys set afterwards are recorded
    // again and written after the clear.
    changedKeys_.clear();
    clearedAll_ = sqlite_ != nullptr;
}

void PreferenceStore::Save() {
    if (!sqlite_ || (!clearedAll_ && changedKeys_.empty())) {
        return;
    }
    // Holds final states, not a history: SetInt("a", 1), SetInt("a", 2) and DeleteKey("a") leave
    // one entry with nullptr. The pointers refer into values_, which must not change until Commit
    // returns.
    std::vector<std::pair<std::string, const PrefValue*>> changes;
    changes.reserve(changedKeys_.size());
    for (const std::string& key : changedKeys_) {
        const auto it = values_.find(key);
        changes.emplace_back(key, it != values_.end() ? &it->second : nullptr);
    }
    std::string error;
    if (!sqlite_->Commit(clearedAll_, changes, error)) {
        Logger::Error("Preference store " + file_.string() + ": save failed (" + error +
                      "); the changes stay pending");
        return;
    }
    changedKeys_.clear();
    clearedAll_ = false;
}

std::filesystem::path DefaultPrefsPath(std::string_view productName) {
    return ProductDataDirectory(productName) / "prefs.sqlite";
}

}  // namespace engine
