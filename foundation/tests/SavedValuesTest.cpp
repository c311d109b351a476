/*
 * Checks how the int, bool and string wrappers divide their work between the current preferences
 * and the file behind them. A test acts through a wrapper, then asks Prefs for the current value
 * and Durable() for what has been committed. First reads of a missing int or bool store the
 * default unsaved, int and bool writes commit the whole store, and string writes wait for such a
 * commit. Wrappers on one key share one value, because the value lives in the store and not in the
 * wrapper. A last test covers the read-only value types.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "foundation/prefs/ReadOnly.h"
#include "foundation/prefs/SavedBool.h"
#include "foundation/prefs/SavedInt.h"
#include "foundation/prefs/SavedString.h"

namespace {

using Core::Helper::SavedBool;
using Core::Helper::Utility::SavedString;
using engine::Prefs;
using Helper::Variables::SavedInt;

// A file store, so that "saved" can be told from "only set": a second store opened on the same file sees
// exactly what the last Save() committed.
class SavedValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("saved-values-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));  // another run of the suite may be going on beside this one
        // A run that ended before TearDown may have left this directory behind under a process id
        // that is now reused, so it is emptied before the store opens.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Prefs::Use(engine::PreferenceStore::OpenFile(dir_ / "prefs.sqlite"));
    }
    void TearDown() override {
        // Prefs moves to another store before the directory goes, so it is no longer using the
        // file being deleted and later tests start without it.
        Prefs::Use(engine::PreferenceStore::InMemory());
        std::filesystem::remove_all(dir_);
    }

    // Opens the file anew at each call, so the answer reflects what is committed at that moment.
    // The caller owns the store; in these tests it is gone by the end of the expression.
    std::unique_ptr<engine::PreferenceStore> Durable() const {
        return engine::PreferenceStore::OpenFile(dir_ / "prefs.sqlite");
    }

private:
    std::filesystem::path dir_;
};

TEST_F(SavedValuesTest, FirstIntReadStoresTheDefaultWithoutSavingAndIncrementSaves) {
    SavedInt level("k", 5);
    EXPECT_EQ(level.Value(), 5);
    EXPECT_EQ(Prefs::GetInt("k"), 5);
    EXPECT_FALSE(Durable()->HasKey("k"));

    ++level;
    EXPECT_EQ(Prefs::GetInt("k"), 6);
    EXPECT_EQ(Durable()->GetInt("k"), 6);
}

TEST_F(SavedValuesTest, BoolReadsTrueOnlyForAStoredOneAndWritesSave) {
    // Bools are stored as ints and 1 is the value read as true, so 2 reads as false. The default
    // of true plays no part because the key exists.
    Prefs::SetInt("b", 2);
    SavedBool flag("b", true);
    EXPECT_FALSE(flag.Value());
    flag.SetValue(true);
    EXPECT_EQ(Prefs::GetInt("b"), 1);
    EXPECT_EQ(Durable()->GetInt("b"), 1);
    EXPECT_TRUE(static_cast<bool>(flag));
    EXPECT_EQ(flag.ToString(), "True");
    flag.SetValue(false);
    // The fallback of -1 tells a committed 0 from a missing key.
    EXPECT_EQ(Durable()->GetInt("b", -1), 0);
    EXPECT_EQ(flag.ToString(), "False");
}

TEST_F(SavedValuesTest, FirstBoolReadStoresTheDefaultWithoutSaving) {
    SavedBool flag("b", true);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(Prefs::GetInt("b"), 1);
    EXPECT_FALSE(Durable()->HasKey("b"));
}

TEST_F(SavedValuesTest, StringReadsNeverWriteAndWritesWaitForTheNextSave) {
    SavedString name("s", "fallback");
    EXPECT_EQ(name.Value(), "fallback");
    EXPECT_FALSE(Prefs::HasKey("s"));

    name.SetValue("stored");
    EXPECT_EQ(name.Value(), "stored");
    EXPECT_EQ(static_cast<std::string>(name), "stored");
    EXPECT_FALSE(Durable()->HasKey("s"));

    SavedBool("other", false).SetValue(true);  // any bool or int write saves the whole store
    EXPECT_EQ(Durable()->GetString("s"), "stored");

    name.SetValue("");
    EXPECT_EQ(name.Value(), "");  // an empty stored string is still a stored value
}

TEST_F(SavedValuesTest, WhicheverWrapperReadsFirstFixesTheStoredValue) {
    SavedInt one("k", 1);
    SavedInt two("k", 2);
    // This read finds no key and stores its own default, 2. The next read, through the other
    // wrapper, finds that 2 and ignores its default of 1.
    EXPECT_EQ(two.Value(), 2);
    EXPECT_EQ(one.Value(), 2);
    // Copying a wrapper copies the link to the key, not a snapshot, so the 9 written through the
    // copy shows in both others.
    SavedInt copy = one;
    copy.SetValue(9);
    EXPECT_EQ(one.Value(), 9);
    EXPECT_EQ(two.Value(), 9);
}

TEST_F(SavedValuesTest, DeleteIsNotSavedAndTheNextReadStoresTheDefaultAgain) {
    SavedInt count("i", 3);
    SavedBool flag("b", true);
    count.SetValue(8);
    flag.SetValue(false);

    // Deleting removes the key from the current preferences while the file keeps the committed 8.
    // The reads below therefore give the defaults, 3 and true, rather than the last values, 8 and
    // false.
    count.Delete();
    flag.Delete();
    EXPECT_FALSE(Prefs::HasKey("i"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Durable()->GetInt("i"), 8);

    EXPECT_EQ(count.Value(), 3);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(Prefs::GetInt("i"), 3);
    EXPECT_EQ(Prefs::GetInt("b"), 1);
}

TEST_F(SavedValuesTest, IntOperatorsStoreSaveAndStayOnTheirKey) {
    struct Case {
        const char* name;
        int start;
        std::function<SavedInt(SavedInt&)> apply;
        int expected;
    };
    // Even a + 5 and a - 5 write back to the key. The postfix forms give the new value, 11 for a++
    // from 10, because the returned wrapper reads the same key after the change. Signed overflow
    // is undefined for a plain int in C++, so the last three rows pin down a wrap: 0 - INT_MIN
    // comes back to INT_MIN, which has no positive counterpart.
    const std::vector<Case> cases = {
        {"a + 5", 10, [](SavedInt& v) { return v + 5; }, 15},
        {"a - 5", 10, [](SavedInt& v) { return v - 5; }, 5},
        {"++a", 10, [](SavedInt& v) { return ++v; }, 11},
        {"a++", 10, [](SavedInt& v) { return v++; }, 11},
        {"--a", 10, [](SavedInt& v) { return --v; }, 9},
        {"a--", 10, [](SavedInt& v) { return v--; }, 9},
        {"a += -3", 10, [](SavedInt& v) { return v += -3; }, 7},
        {"a -= 3", 10, [](SavedInt& v) { return v -= 3; }, 7},
        {"max + 1 wraps", INT_MAX, [](SavedInt& v) { return v + 1; }, INT_MIN},
        {"min - 1 wraps", INT_MIN, [](SavedInt& v) { return v - 1; }, INT_MAX},
        {"0 - min wraps", 0, [](SavedInt& v) { return v - INT_MIN; }, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetInt("k", c.start);
        // The default differs from every start value, so an operator that wrongly began from it
        // would show: 10 + 5 must give 15, not -95.
        SavedInt value("k", -100);
        const SavedInt result = c.apply(value);
        EXPECT_EQ(Prefs::GetInt("k"), c.expected);
        EXPECT_EQ(Durable()->GetInt("k"), c.expected);
        EXPECT_EQ(static_cast<int>(result), c.expected);
        EXPECT_EQ(value.Value(), c.expected);
    }
}

TEST_F(SavedValuesTest, OperatorsOnAMissingKeyStartFromTheDefault) {
    SavedInt value("k", 41);
    // With no stored value the sum starts at the default: 41 + 1 = 42, and that result is
    // committed.
    value += 1;
    EXPECT_EQ(Durable()->GetInt("k"), 42);
    EXPECT_EQ(value.ToString(), "42");
    value.SetValue(-12);
    EXPECT_EQ(value.ToString(), "-12");
}

TEST_F(SavedValuesTest, AKeyOfAnotherKindIsReadAsTheStoreAnswersWithoutTheDefault) {
    // The key exists, so the defaults are not used: the store answers 0 for a text read as an int,
    // and the bool wrapper takes 0 as false. Neither read replaces the text.
    Prefs::SetString("k", "text");
    EXPECT_EQ(SavedInt("k", 5).Value(), 0);
    EXPECT_FALSE(SavedBool("k", true).Value());
    EXPECT_EQ(Prefs::GetString("k"), "text");
    Prefs::SetInt("n", 3);
    EXPECT_EQ(SavedString("n", "fallback").Value(), "");
}

TEST(ReadOnlyTest, HoldsWhatItsOwnersDataGaveIt) {
    using namespace HolmGames::DataStructures::ReadOnlyData;
    // Values come in through the constructor and are read by conversion or Value(); default
    // construction gives 0 and an empty string.
    EXPECT_EQ(static_cast<int>(ReadOnlyInt(7)), 7);
    EXPECT_EQ(static_cast<int>(ReadOnlyInt()), 0);
    EXPECT_EQ(ReadOnlyFloat(0.5f).Value(), 0.5f);
    EXPECT_EQ(static_cast<std::string>(ReadOnlyString("hi")), "hi");
    EXPECT_EQ(ReadOnlyString().Value(), "");
}

}  // namespace
