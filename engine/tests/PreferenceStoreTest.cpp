/*
 * Checks that preferences survive on disk exactly as saved, and that a damaged or locked file
 * still leaves the caller with a working store. The file tests get a temporary directory each and
 * usually close one store before opening another on the same path, so that values must come from
 * the file and not from memory. One test kills a child process to prove durability, and others use
 * SQLite directly to prepare files or hold a lock. The remaining tests cover typed reads,
 * deletion, the process-wide Prefs front end and the default path.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;
using engine::LogType;
using engine::PreferenceStore;
using engine::Prefs;
using engine::ScopedLogCapture;

namespace {

// A fresh directory per test, removed afterwards.
class PreferenceFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so it needs a mutable string, and
        // the path can be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.sqlite";
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing out of the
        // teardown.
        fs::remove_all(dir_, ec);
    }

    static void WriteBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // The buffer is sized from the file, so the file must exist; file_size throws otherwise.
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    // The prefix ends in "corrupt-", so the live database and SQLite's companion files such as
    // "-wal" are not counted.
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(PreferenceFileTest, SavedValuesSurviveSigkillAndLaterSetsDoNot) {
    // The child sends one byte when its save and its later unsaved changes are done; the parent
    // kills it only after that byte, so the moment of death is fixed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never returns into the test framework.
        close(ready[0]);
        // Opened after the fork, because an SQLite connection must not be carried into a child
        // process.
        auto store = PreferenceStore::OpenFile(file_);
        store->SetInt("A", 1);
        store->SetString("name", "saved");
        store->Save();
        // From here on nothing is saved: neither the new key, the overwrite nor the deletion may
        // show up after the kill.
        store->SetInt("B", 2);
        store->SetInt("A", 99);
        store->DeleteKey("name");
        const char signal = 'r';
        if (write(ready[1], &signal, 1) != 1) {
            _exit(2);
        }
        // Waiting here keeps the store's destructor from running, so no orderly close can help the
        // data reach the file.
        for (;;) {
            pause();
        }
    }
    // The parent must drop its own write end. If the child dies early, read then returns 0 and the
    // assertion fails, where an open end would leave it blocked for good.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Reaping the child makes sure that it is gone, along with its file locks, before the store is
    // reopened.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The commit still sits in the write-ahead log: reopening must recover it from there.
    EXPECT_TRUE(fs::exists(file_.string() + "-wal"));
    auto store = PreferenceStore::OpenFile(file_);
    EXPECT_EQ(store->GetInt("A"), 1);
    EXPECT_EQ(store->GetString("name"), "saved");
    EXPECT_FALSE(store->HasKey("B"));
}

TEST_F(PreferenceFileTest, DeletesBecomeDurableAtTheNextSave) {
    {
        auto store = PreferenceStore::OpenFile(file_);
        store->SetInt("keep", 1);
        store->SetInt("drop", 2);
        store->SetFloat("old", 0.5f);
        store->Save();
        // The deletion is the only change since the last save, so the second Save has to write it
        // even though no value was set.
        store->DeleteKey("drop");
        store->Save();
    }
    {
        auto store = PreferenceStore::OpenFile(file_);
        EXPECT_EQ(store->GetInt("keep"), 1);
        EXPECT_FALSE(store->HasKey("drop"));
        // DeleteAll and the new key go into one save. The order must hold on disk too: the old
        // rows vanish, but the key set afterwards stays.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("keep"));
        store->SetString("fresh", "after delete-all");
        store->Save();
    }
    auto store = PreferenceStore::OpenFile(file_);
    EXPECT_FALSE(store->HasKey("keep"));
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->GetString("fresh"), "after delete-all");
}

TEST_F(PreferenceFileTest, ValuesComeBackExactlyAsStored) {
    // The explicit length keeps the embedded NUL; built from the literal alone, the string would
    // end after "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = PreferenceStore::OpenFile(file_);
        store->SetString("", "empty key");
        store->SetString("empty", "");
        store->SetString("皮肤.当前", "海边 🏖️");
        store->SetString("nul", withNul);
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetFloat("third", 1.0f / 3.0f);
        // The smallest positive float is lost by any rounding or flush to zero, which is why the
        // reads below compare exactly and not within a tolerance.
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a double into NULL, so a plain REAL value would not bring it
        // back. The check below uses isnan because NaN is unequal even to itself.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->Save();
    }
    auto store = PreferenceStore::OpenFile(file_);
    EXPECT_EQ(store->GetString(""), "empty key");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("皮肤.当前"), "海边 🏖️");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
}

TEST_F(PreferenceFileTest, AnUnreadableFileIsMovedAsideAndAFreshStoreWorks) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they can still
        // call WriteBytes, which is static.
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& f) {
             WriteBytes(f, std::string("\x00\xff\x13\x37 not a database \x01\x02", 23));
         }},
        {"a text file", [](const fs::path& f) { WriteBytes(f, "level=3\nsound=on\n"); }},
        {"a database header on garbage pages",
         [](const fs::path& f) {
             // The 16-byte signature plus 4080 filler bytes make 4096. The file starts like a
             // database, so the damage lies in what follows the signature.
             WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, 'x'));
         }},
        {"a database with another table shape",
         [](const fs::path& f) {
             // This file is valid to SQLite itself; only the columns of its table differ from what
             // the store needs, so it must be caught by more than a corruption error.
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE preferences (name TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty directory, otherwise files set aside by earlier cases
        // would break the count of one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(file_);
        // Read before OpenFile, which moves the file away from this path.
        const std::string original = ReadBytes(file_);

        ScopedLogCapture capture;
        auto store = PreferenceStore::OpenFile(file_);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(capture.Contains(LogType::Error, "moved it to")) << c.name;
        const std::vector<fs::path> aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the set-aside file keeps the original bytes";

        store->SetInt("level", 4);
        store->Save();
        // Closes the store first, so the value read next comes from the replacement file.
        store.reset();
        EXPECT_EQ(PreferenceStore::OpenFile(file_)->GetInt("level"), 4);
    }
}

TEST_F(PreferenceFileTest, AFileLockedByAnotherConnectionIsLeftAlone) {
    {
        auto store = PreferenceStore::OpenFile(file_);
        store->SetInt("progress", 7);
        store->Save();
    }
    // Another process holding an exclusive lock on a rollback-journal database: nothing is wrong with the
    // file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // In write-ahead mode readers can get past an exclusive transaction. Switching to a rollback
    // journal makes the lock shut out reads as well, and the switch itself needs the first store
    // to be closed already.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    ScopedLogCapture capture;
    auto store = PreferenceStore::OpenFile(file_);
    EXPECT_TRUE(capture.Contains(LogType::Error, "left as it is"));
    EXPECT_TRUE(SetAsideFiles().empty());
    EXPECT_TRUE(store->File().empty());  // working in memory
    // The fallback store accepts changes, but they never reach the locked file: it still holds 7
    // when it is opened again below.
    store->SetInt("progress", 8);
    EXPECT_EQ(store->GetInt("progress"), 8);

    // Ends the transaction and with it the lock, so that the next open can read the file.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(PreferenceStore::OpenFile(file_)->GetInt("progress"), 7);
}

TEST_F(PreferenceFileTest, UseSavesThePreviousStore) {
    Prefs::Use(PreferenceStore::OpenFile(file_));
    Prefs::SetInt("level", 12);
    Prefs::SetString("skin", "Poolside");
    // No Save is called here: replacing the store is what writes the two values. The static calls
    // go to the new store from now on, so the key is missing there.
    Prefs::Use(PreferenceStore::InMemory());
    EXPECT_FALSE(Prefs::HasKey("level"));

    auto reopened = PreferenceStore::OpenFile(file_);
    EXPECT_EQ(reopened->GetInt("level"), 12);
    EXPECT_EQ(reopened->GetString("skin"), "Poolside");
}

// Reads do not convert between types: the string "7" read as an int gives the default. Passing -1
// tells that default apart from the 0 returned when none is given.
TEST(PreferenceStore, TypedReadsGiveTheDefaultForMissingKeysAndOtherTypes) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "7");

    EXPECT_EQ(store->GetInt("int", -1), 5);
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetInt("missing", -1), -1);
    EXPECT_EQ(store->GetInt("missing"), 0);

    EXPECT_EQ(store->GetFloat("float", -1.0f), 2.5f);
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);

    EXPECT_EQ(store->GetString("string", "d"), "7");
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetString("missing"), "");

    // A set replaces the value and its type at once.
    store->SetString("int", "now text");
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_EQ(store->GetString("int"), "now text");
}

TEST(PreferenceStore, DeleteKeyAndDeleteAllRemoveAtOnce) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that does not exist does nothing and leaves the others alone.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("c", 3);
    store->Save();  // nothing to write for a store in memory
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST(PreferenceStore, StoreDefaultsToMemoryAndUseNullGivesAFreshOne) {
    // Prefs keeps its store for the whole process, so the test first installs an empty one rather
    // than rely on what ran before.
    Prefs::Use(PreferenceStore::InMemory());
    Prefs::SetInt("k", 1);
    EXPECT_EQ(Prefs::Store().GetInt("k"), 1);
    // Null does not leave Prefs without a store: a new one in memory takes over, seen by the
    // missing key and the empty file path.
    Prefs::Use(nullptr);
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_TRUE(Prefs::Store().File().empty());
}

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        old_ = had_ ? old : "";
        setenv(name, value, 1);
    }
    // A variable that was unset before is removed again, since setting it to an empty value would
    // not be the same state.
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(PreferenceStore, DefaultPathFollowsTheDataHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(engine::DefaultPrefsPath("Band Sponge"), fs::path("/data/home/Band Sponge/prefs.sqlite"));
    }
    {
        // A relative data home does not count, so the path falls back to .local/share under HOME,
        // which the outer scope has set to a known value.
        ScopedEnv data("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(engine::DefaultPrefsPath("Band Sponge"),
                  fs::path("/home/player/.local/share/Band Sponge/prefs.sqlite"));
    }
}

}  // namespace
