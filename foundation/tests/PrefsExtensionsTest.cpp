/*
 * Pins the exact text that the preference helpers store for arrays, vectors, colours and strings,
 * and the paired integers they store for longs. Golden forms are checked in both directions from
 * one table, then further tables cover damaged text, size limits and defaults. Each test swaps in
 * an in-memory store and captures the log, since most read failures show up as an empty result
 * plus an error line, not as an exception. Tests mix raw Prefs calls with the helpers to plant or
 * inspect stored values directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "foundation/prefs/PrefsExtensions.h"

namespace {

using engine::Color;
using engine::LogType;
using engine::Prefs;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using HolmGames::Utilities::PrefsExtensions;

class PrefsExtensionsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the keys written here go to memory and not to the preferences
    // of the machine running the tests.
    void SetUp() override { Prefs::Use(engine::PreferenceStore::InMemory()); }

    // Filters the capture down to errors; informational lines, such as those of ShowArrayType, do
    // not appear here.
    std::vector<std::string> Errors() const { return capture.Messages(LogType::Error); }

    engine::ScopedLogCapture capture;
};

// One stored form: how it is written, the exact text it leaves under the key, and what reading it gives.
struct GoldenForm {
    // Used as the trace label, so a failure inside the loop names the form that caused it.
    const char* name;
    // Returns the setter's own success flag, which the write test expects to be true for each
    // form.
    std::function<bool(const std::string&)> write;
    std::string stored;
    std::function<void(const std::string&)> expectRead;
};

// The table is a function-local static, built on the first call and shared by both golden tests.
// Its lambdas therefore outlive that call, which is why those using the local ten capture it by
// value and not by reference.
const std::vector<GoldenForm>& GoldenForms() {
    using P = PrefsExtensions;
    using Bools = std::vector<bool>;
    using Strings = std::vector<std::string>;
    using Quaternions = std::vector<Quaternion>;
    // Ten values need two bytes of bits, so the form crosses a byte boundary. True sits only at
    // indexes 0 and 2, an asymmetric pattern: reversing the bit order within a byte would change
    // the stored text.
    const Bools ten{true, false, true, false, false, false, false, false, false, false};
    // clang-format off
    static const std::vector<GoldenForm> forms = {
        {"ints 1, -2",
         [](auto& k) { return P::SetIntArray(k, {1, -2}); }, "AQEAAAD+////",
         [](auto& k) { EXPECT_EQ(P::GetIntArray(k), (std::vector<int>{1, -2})); }},
        {"int max",
         [](auto& k) { return P::SetIntArray(k, {INT_MAX}); }, "Af///38=",
         [](auto& k) { EXPECT_EQ(P::GetIntArray(k), (std::vector<int>{INT_MAX})); }},
        {"no floats",
         [](auto& k) { return P::SetFloatArray(k, {}); }, "AA==",
         [](auto& k) { EXPECT_TRUE(P::GetFloatArray(k).empty()); }},
        {"float 1",
         [](auto& k) { return P::SetFloatArray(k, {1.0f}); }, "AAAAgD8=",
         [](auto& k) { EXPECT_EQ(P::GetFloatArray(k), (std::vector<float>{1.0f})); }},
        {"vector2 array",
         [](auto& k) { return P::SetVector2Array(k, {Vector2{1.0f, -2.0f}}); }, "BAAAgD8AAADA",
         [](auto& k) { EXPECT_EQ(P::GetVector2Array(k), (std::vector<Vector2>{{1.0f, -2.0f}})); }},
        {"single vector3 as floats",
         [](auto& k) { return P::SetVector3(k, {0.5f, 0.0f, -1.0f}); }, "AAAAAD8AAAAAAACAvw==",
         [](auto& k) { EXPECT_EQ(P::GetVector3(k), (Vector3{0.5f, 0.0f, -1.0f})); }},
        {"single colour as floats",
         [](auto& k) { return P::SetColor(k, Color::Red()); }, "AAAAgD8AAAAAAAAAAAAAgD8=",
         [](auto& k) { EXPECT_EQ(P::GetColor(k), Color::Red()); }},
        {"quaternion array",
         [](auto& k) { return P::SetQuaternionArray(k, {Quaternion::Identity()}); },
         "BgAAAAAAAAAAAAAAAAAAgD8=",
         [](auto& k) { EXPECT_EQ(P::GetQuaternionArray(k), (Quaternions{Quaternion::Identity()})); }},
        {"ten bools",
         [ten](auto& k) { return P::SetBoolArray(k, ten); }, "AgoAAAAFAA==",
         [ten](auto& k) { EXPECT_EQ(P::GetBoolArray(k), ten); }},
        {"no bools",
         [](auto& k) { return P::SetBoolArray(k, {}); }, "AgAAAAA=",
         [](auto& k) { EXPECT_TRUE(P::GetBoolArray(k).empty()); }},
        {"strings with a bar and an empty one",
         [](auto& k) { return P::SetStringArray(k, {"ab", "", "c|d"}); }, "AwIAAw==|abc|d",
         [](auto& k) { EXPECT_EQ(P::GetStringArray(k), (Strings{"ab", "", "c|d"})); }},
        // "é" is one UTF-16 unit in two UTF-8 bytes, the emoji two units in four bytes.
        {"strings counted in UTF-16 units",
         [](auto& k) { return P::SetStringArray(k, {"é", "😀"}); }, "AwEC|é😀",
         [](auto& k) { EXPECT_EQ(P::GetStringArray(k), (Strings{"é", "😀"})); }},
    };
    // clang-format on
    return forms;
}

TEST_F(PrefsExtensionsTest, WritesTheGoldenStoredForms) {
    for (const GoldenForm& form : GoldenForms()) {
        SCOPED_TRACE(form.name);
        EXPECT_TRUE(form.write("k"));
        // Compares the raw text and not a read-back value. A change of layout made alike in setter
        // and getter would still round-trip, yet would break values already stored.
        EXPECT_EQ(Prefs::GetString("k"), form.stored);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsExtensionsTest, ReadsTheGoldenStoredForms) {
    for (const GoldenForm& form : GoldenForms()) {
        SCOPED_TRACE(form.name);
        // Plants the text without calling a setter, so the getters are tested on their own.
        Prefs::SetString("k", form.stored);
        form.expectRead("k");
    }
    EXPECT_TRUE(Errors().empty());
}

// A bool count beyond the stored bytes is not damage: the bits that are not there read false.
TEST_F(PrefsExtensionsTest, BoolCountsBeyondTheStoredBitsReadTheMissingBitsFalse) {
    Prefs::SetString("k", "AgkAAAD/");  // nine bools, one byte of bits
    // The stored byte supplies the first eight values; the ninth has no bit behind it and reads
    // false.
    EXPECT_EQ(PrefsExtensions::GetBoolArray("k"), std::vector<bool>({true, true, true, true, true, true, true,
                                                                     true, false}));
    Prefs::SetString("k", "AgMAAAA=");  // three bools, no byte of bits
    EXPECT_EQ(PrefsExtensions::GetBoolArray("k"), std::vector<bool>(3, false));
    Prefs::SetString("k", "AggAEAD/");  // 2^20 + 8 bools over one stored byte: the largest count taken
    const std::vector<bool> most = PrefsExtensions::GetBoolArray("k");
    // An assertion that stops the test, because the lines below index into the vector and would be
    // out of range if the read had come back empty. The limit applies to bools without a stored
    // bit: one byte backs 8, and 2^20 more may be missing.
    ASSERT_EQ(most.size(), PrefsExtensions::kMaxUnstoredBools + 8);
    // Index 7 is the last value backed by the stored byte; everything after it is filled in as
    // false.
    EXPECT_TRUE(most[7]);
    EXPECT_FALSE(most.back());
    EXPECT_TRUE(Errors().empty());
}

// Stored text that no setter of the kind read back wrote: logged, read as empty, left as it is.
TEST_F(PrefsExtensionsTest, DamagedOrForeignValuesReadEmptyWithTheirErrorLine) {
    using P = PrefsExtensions;
    // Each lambda reduces a getter to "did it read empty", so getters with different element types
    // fit in one table.
    const auto ints = [](auto& k) { return P::GetIntArray(k).empty(); };
    const auto floats = [](auto& k) { return P::GetFloatArray(k).empty(); };
    const auto bools = [](auto& k) { return P::GetBoolArray(k).empty(); };
    const auto strings = [](auto& k) { return P::GetStringArray(k).empty(); };
    const std::string corrupt = "Corrupt preference file for k";
    struct Case {
        const char* name;
        std::string stored;
        std::function<bool(const std::string&)> readsEmpty;
        std::string error;
    };
    // Two kinds of error are told apart. A value carrying another kind's tag gets a message naming
    // the expected type, while text that cannot be decoded, is too short or has an impossible
    // count is reported as corrupt. The surrogate case asks for one unit, but the emoji takes two,
    // so the string would end halfway through a character.
    const std::vector<Case> cases = {
        {"vector2 read as ints", "BAAAgD8AAADA", ints, "k is not a Int32 array"},
        {"6 bytes: no whole word", "AQAAAAAA", ints, corrupt},
        {"empty text: no tag", "", ints, corrupt},
        {"not base64", "not base64!", ints, corrupt},
        {"base64 without padding", "AQ", floats, corrupt},
        {"bools: under 5 bytes", "AgoAAA==", bools, corrupt},
        {"bools: an int array", "AQEAAAD+////", bools, "k is not a boolean array"},
        {"bools: negative count", "Av////8=", bools, corrupt},
        {"bools: absurd count", "Av///38A", bools, corrupt},
        {"bools: one past the largest count", "AgkAEAD/", bools, corrupt},
        {"bools: not base64", "Ag*AAAA=", bools, corrupt},
        {"strings: no separator", "AwIAAw==", strings, corrupt},
        {"strings: header too short", "Aw=|ab", strings, corrupt},
        {"strings: header not base64", "A!IA|ab", strings, corrupt},
        {"strings: an int header", "AQEA|ab", strings, "k is not a string array"},
        {"strings: runs past the end", "AwM=|ab", strings, corrupt},
        {"strings: ends inside a surrogate pair", "AwE=|😀", strings, corrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's line, so the comparison below sees just this read's output.
        capture.Clear();
        Prefs::SetString("k", c.stored);
        EXPECT_TRUE(c.readsEmpty("k"));
        // Compares the whole list, so a second error line for the same read would fail as well as
        // a missing one.
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        // A failed read must not erase or rewrite the value.
        EXPECT_EQ(Prefs::GetString("k"), c.stored);
    }
}

TEST_F(PrefsExtensionsTest, MissingKeysReadEmptyOrTheDefaultsSilently) {
    EXPECT_TRUE(PrefsExtensions::GetIntArray("none").empty());
    EXPECT_TRUE(PrefsExtensions::GetBoolArray("none").empty());
    EXPECT_TRUE(PrefsExtensions::GetStringArray("none").empty());
    // The second argument is the fill value and the third the length: 7 and 3 give three sevens.
    EXPECT_EQ(PrefsExtensions::GetIntArray("none", 7, 3), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(PrefsExtensions::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(PrefsExtensions::GetBoolArray("none", true, 1), std::vector<bool>{true});
    // A negative default length gives an empty array and no error.
    EXPECT_TRUE(PrefsExtensions::GetFloatArray("none", 1.0f, -4).empty());
    // Without an explicit default a missing quaternion reads as the identity, and a missing colour
    // as clear.
    EXPECT_EQ(PrefsExtensions::GetQuaternion("none"), Quaternion::Identity());
    EXPECT_EQ(PrefsExtensions::GetColor("none"), Color::Clear());
    EXPECT_EQ(PrefsExtensions::GetColor("none", Color::Red()), Color::Red());
    EXPECT_EQ(PrefsExtensions::GetVector2("none", {3.0f, 4.0f}), (Vector2{3.0f, 4.0f}));
    // None of the reads above may have created the key as a side effect.
    EXPECT_FALSE(PrefsExtensions::HasKey("none"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsExtensionsTest, DefaultsApplyOnlyToMissingKeys) {
    Prefs::SetString("bad", "AQAAAAAA");
    // The key exists but is damaged, so the result is empty and not three sevens. The colour below
    // likewise reads as clear although red was offered.
    EXPECT_TRUE(PrefsExtensions::GetIntArray("bad", 7, 3).empty());
    EXPECT_EQ(PrefsExtensions::GetColor("bad", Color::Red()), Color::Clear());
    // One error line for each of the two failed reads.
    EXPECT_EQ(Errors().size(), 2u);

    PrefsExtensions::SetFloatArray("two", {1.0f, 2.0f});
    // Two stored floats are too few for a Vector3, so it reads as zero, even when a default of one
    // is passed. The same two floats are enough for a Vector2.
    EXPECT_EQ(PrefsExtensions::GetVector3("two"), Vector3::Zero());
    EXPECT_EQ(PrefsExtensions::GetVector3("two", Vector3::One()), Vector3::Zero());
    EXPECT_EQ(PrefsExtensions::GetVector2("two"), (Vector2{1.0f, 2.0f}));
}

// The limit counts UTF-16 units, not bytes or characters, so the cases sit on both sides of 255
// with one-, two- and four-byte characters.
TEST_F(PrefsExtensionsTest, StringsBeyond255UnitsAreRefusedAndNothingIsStored) {
    struct Case {
        const char* name;
        std::string text;
        bool fits;
    };
    // 127 emoji are 254 units in 508 bytes. One "a" brings that to 255, which fits; one more emoji
    // brings it to 256, which does not.
    std::string emoji127;
    for (int i = 0; i < 127; ++i)
        emoji127 += "😀";
    const std::vector<Case> cases = {
        {"255 ASCII", std::string(255, 'a'), true},
        {"256 ASCII", std::string(256, 'a'), false},
        {"254 units of emoji and one more", emoji127 + "a", true},  // 509 bytes, still 255 units
        {"256 units of emoji", emoji127 + "😀", false},
        {"255 two-byte letters",
         [] {
             // 255 letters of two bytes each: 510 bytes but 255 units, so this fits.
             std::string s;
             for (int i = 0; i < 255; ++i)
                 s += "é";
             return s;
         }(),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture.Clear();
        // Without this, the key left by an earlier fitting case would still be there when a
        // refused case checks that nothing was stored.
        Prefs::DeleteAll();
        // The first string fits by itself, so a refusal here shows that one long string rejects
        // the whole array and no part of it is written.
        EXPECT_EQ(PrefsExtensions::SetStringArray("k", {"first", c.text}), c.fits);
        if (c.fits) {
            EXPECT_EQ(PrefsExtensions::GetStringArray("k"), (std::vector<std::string>{"first", c.text}));
            EXPECT_TRUE(Errors().empty());
        } else {
            EXPECT_FALSE(Prefs::HasKey("k"));
            EXPECT_EQ(Errors(),
                      std::vector<std::string>{
                          "Can't save strings longer than 255 UTF-16 units in the string array when "
                          "setting k"});
        }
    }
}

TEST_F(PrefsExtensionsTest, StringsThatAreNotUtf8RoundTripByteForByte) {
    // A pair of bytes that never occur in UTF-8, a lead byte cut off from its continuation, and a
    // surrogate encoded as three bytes. Each must come back with the same bytes, not replaced by a
    // substitute character.
    const std::vector<std::string> strings = {std::string("\xff\xfe", 2), std::string("a\xc3", 2),
                                              "\xed\xa0\x80"};
    ASSERT_TRUE(PrefsExtensions::SetStringArray("k", strings));
    EXPECT_EQ(PrefsExtensions::GetStringArray("k"), strings);
}

TEST_F(PrefsExtensionsTest, TextAfterTheLastStringIsIgnored) {
    // The header asks for one unit, so "a" is taken and "bc" is left over without making the value
    // damaged.
    Prefs::SetString("k", "AwE=|abc");  // one string of one unit
    EXPECT_EQ(PrefsExtensions::GetStringArray("k"), std::vector<std::string>{"a"});
}

TEST_F(PrefsExtensionsTest, LongsTakeTwoIntEntries) {
    struct Case {
        std::int64_t value;
        int low;
        int high;
    };
    // 0x123456789 splits into low 0x23456789 and high 1. For 0x80000000 the low half is stored as
    // INT_MIN with high 0, so joining must treat the low half as unsigned; sign extension would
    // fill the high half with ones.
    const std::vector<Case> cases = {
        {0, 0, 0},
        {-1, -1, -1},
        {0x123456789LL, 0x23456789, 1},
        {0x80000000LL, INT_MIN, 0},
        {INT64_MIN, 0, INT_MIN},
        {INT64_MAX, -1, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        PrefsExtensions::SetLong("n", c.value);
        EXPECT_EQ(Prefs::GetInt("n_lowBits"), c.low);
        EXPECT_EQ(Prefs::GetInt("n_highBits"), c.high);
        EXPECT_EQ(PrefsExtensions::GetLong("n"), c.value);
        // A default of 42 must not leak in when both halves are stored.
        EXPECT_EQ(PrefsExtensions::GetLong("n", 42), c.value);
    }
}

TEST_F(PrefsExtensionsTest, AMissingHalfOfALongTakesThatHalfOfTheDefault) {
    Prefs::SetInt("n_lowBits", 5);
    // The default -1 has all bits set. The stored low half gives 00000005 and the default supplies
    // FFFFFFFF above it.
    EXPECT_EQ(PrefsExtensions::GetLong("n", -1), static_cast<std::int64_t>(0xFFFFFFFF00000005ULL));
    EXPECT_EQ(PrefsExtensions::GetLong("n"), 5);
    // Removes the low half stored above, so that the next read has only a high half to work with.
    Prefs::DeleteAll();
    Prefs::SetInt("n_highBits", 2);
    // The default has high 1 and low FFFFFFFF. The stored 2 replaces the high half, giving
    // 0x2FFFFFFFF.
    EXPECT_EQ(PrefsExtensions::GetLong("n", 0x1FFFFFFFFLL), 0x2FFFFFFFFLL);
    EXPECT_EQ(PrefsExtensions::GetLong("missing", INT64_MIN), INT64_MIN);
}

TEST_F(PrefsExtensionsTest, BoolsReadTrueOnlyForAStoredOne) {
    EXPECT_TRUE(PrefsExtensions::SetBool("b", true));
    EXPECT_EQ(Prefs::GetInt("b"), 1);
    EXPECT_TRUE(PrefsExtensions::GetBool("b"));
    PrefsExtensions::SetBool("b", false);
    EXPECT_EQ(Prefs::GetInt("b"), 0);
    // A stored 2 counts as present, so the default is not used, and as it is not 1 it reads false.
    Prefs::SetInt("b", 2);
    EXPECT_FALSE(PrefsExtensions::GetBool("b"));
    EXPECT_FALSE(PrefsExtensions::GetBool("b", true));
    EXPECT_FALSE(PrefsExtensions::GetBool("missing"));
    EXPECT_TRUE(PrefsExtensions::GetBool("missing", true));
    // Reading with a default does not store that default.
    EXPECT_FALSE(Prefs::HasKey("missing"));
}

TEST_F(PrefsExtensionsTest, ShowArrayTypeNamesTheStoredTag) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<std::string> info;
        std::vector<std::string> errors;
    };
    // An unknown tag is printed as its number instead of being an error. Empty text logs nothing
    // here, although the array getters report it as corrupt.
    const std::vector<Case> cases = {
        {"int array", "AQEAAAD+////", {"k is a Int32 array"}, {}},
        {"string array: only the header is decoded", "AwIAAw==|abc|d", {"k is a String array"}, {}},
        {"unknown tag", "CQ==", {"k is a 9 array"}, {}},
        {"empty", "", {}, {}},
        {"not base64", "#", {}, {"Corrupt preference file for k"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture.Clear();
        Prefs::SetString("k", c.stored);
        PrefsExtensions::ShowArrayType("k");
        EXPECT_EQ(capture.Messages(LogType::Log), c.info);
        EXPECT_EQ(Errors(), c.errors);
    }
    // Removes the last case's error, so the check below covers the missing key alone.
    capture.Clear();
    PrefsExtensions::ShowArrayType("missing");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PrefsExtensionsTest, DeleteAllRemovesEveryKey) {
    Prefs::SetInt("plain", 1);
    PrefsExtensions::SetIntArray("packed", {1});
    PrefsExtensions::DeleteAll();
    // The key was written straight through Prefs, so deletion is not limited to keys the helpers
    // wrote.
    EXPECT_FALSE(Prefs::HasKey("plain"));
    EXPECT_FALSE(PrefsExtensions::HasKey("packed"));
}

}  // namespace
