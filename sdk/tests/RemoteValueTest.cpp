// Remote values without a network: the default table, the typed getters' readings of odd texts, the
// missing-key warnings, and the override rules.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/appservices/AppServices.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/RemoteValueDefaults.h"
#include "sdk/config/RemoteValues.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using veko::RemoteValues;

class RemoteValueTest : public sdk_test::SdkCoreTest {
protected:
    RemoteValueTest() {
        values.Reset();
        values.AddDefaults();
        values.SetOverrideSource([](std::string_view key) {
            return platform::appservices::AppServices::Current().Remote().GetValue(key);
        });
    }

    // Hands the whole set to the same service that the override source reads. Each call replaces
    // the set before it, so a test that needs two overrides at once must pass both together.
    static void SetOverrides(platform::appservices::ConfigValues overrides) {
        platform::appservices::AppServices::Current().Remote().SetActiveValues(std::move(overrides));
    }

    // The exception lines of one getter's tag.
    int ExceptionLines() const { return static_cast<int>(log.Messages(engine::LogType::Exception).size()); }

    RemoteValues values;
};

TEST(RemoteValueDefaultsTest, FortyTwoKeysEachOnceWithTheirDefaults) {
    std::set<std::string_view> keys;
    // insert() gives false for a key that is already in the set, so a duplicate is reported by
    // name here, while the size check below catches a key added or dropped.
    for (const auto& entry : veko::RemoteValueDefaults())
        EXPECT_TRUE(keys.insert(entry.key).second) << "twice: " << entry.key;
    EXPECT_EQ(keys.size(), 42u);

    // A separate object with no override source, so what it returns comes from the default table
    // alone.
    RemoteValues values;
    values.Reset();
    values.AddDefaults();
    using K = veko::GlobalConfigKeys;
    EXPECT_EQ(values.GetValue(K::RateUsTitleText()), "喜欢这个游戏吗？");
    EXPECT_EQ(values.GetValue(K::AdIntervalDaysConfig()), "[30]");
    EXPECT_EQ(values.GetValue(K::OptinConfigIDExisting()), "");
    // The same -1 is what GetIntValue returns for a missing or unreadable value, so a caller
    // cannot tell these cases apart by the number.
    EXPECT_EQ(values.GetIntValue(K::RateUsShowLevel()), -1);
    EXPECT_EQ(values.GetIntValue(K::LTVPredictionFirstNSeconds()), 3600);
    EXPECT_EQ(values.GetIntValue("stepback_ad_timeout"), 30);
    EXPECT_EQ(values.GetValue("stepback_rewarded_lat_restricted_networks"), "[]");
    EXPECT_FALSE(values.GetBoolValue(K::EnableDebugConsole()));
}

// Each text is read through all four typed getters under the same key. Failure is shown by the
// value -1 (false for the bool) and, unless the text is empty, by an exception line.
TEST_F(RemoteValueTest, TypedGettersReadOddTexts) {
    struct Case {
        const char* text;
        int asInt;
        bool asBool;
        double asDouble;
        bool intLogs;     // GetIntValue and GetBoolValue report the text
        bool doubleLogs;  // GetDoubleValue and GetFloatValue report the text
    };
    // The integer reading takes outer spaces and a sign directly before the digits, but no point,
    // comma or exponent. The double reading takes those too, so "1,000.5" is -1 as an integer and
    // 1000.5 as a double. 2147483648 is one more than a 32-bit int holds, so it fails as an
    // integer and reads whole as a double. The bool is true for the integer 1 alone: "2" is false
    // without a report, "true" is false with one. Empty text fails silently in every getter.
    const Case cases[] = {
        {"30", 30, false, 30.0, false, false},
        {"1", 1, true, 1.0, false, false},
        {" 1 ", 1, true, 1.0, false, false},
        {"+1", 1, true, 1.0, false, false},
        {"2", 2, false, 2.0, false, false},
        {"-7", -7, false, -7.0, false, false},
        {"3.5", -1, false, 3.5, true, false},
        {"1,000.5", -1, false, 1000.5, true, false},
        {"1e3", -1, false, 1000.0, true, false},
        {"true", -1, false, -1.0, true, true},
        {"abc", -1, false, -1.0, true, true},
        {"- 5", -1, false, -1.0, true, true},
        {"2147483648", -1, false, 2147483648.0, true, false},
        {"", -1, false, -1.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        values.SetRemote("odd", c.text);
        log.Clear();
        EXPECT_EQ(values.GetIntValue("odd"), c.asInt);
        EXPECT_EQ(values.GetBoolValue("odd"), c.asBool);
        // Both getters report the same unreadable text, hence two lines: the bool goes by the
        // integer reading, so a text such as "3.5" is an error for it as well.
        EXPECT_EQ(ExceptionLines(), c.intLogs ? 2 : 0);
        log.Clear();
        EXPECT_DOUBLE_EQ(values.GetDoubleValue("odd"), c.asDouble);
        EXPECT_FLOAT_EQ(values.GetFloatValue("odd"), static_cast<float>(c.asDouble));
        EXPECT_EQ(ExceptionLines(), c.doubleLogs ? 2 : 0);
        EXPECT_TRUE(log.Messages(engine::LogType::Warning).empty());
    }
}

TEST_F(RemoteValueTest, UnreadableValueReportsWithTheGettersNameEveryTime) {
    values.SetRemote("level", "3.5");
    EXPECT_EQ(values.GetIntValue("level"), -1);
    EXPECT_EQ(values.GetIntValue("level"), -1);
    const auto lines = log.Messages(engine::LogType::Exception);
    ASSERT_EQ(lines.size(), 2u);  // nothing is cached
    EXPECT_NE(lines[0].find("\"3.5\""), std::string::npos);
    EXPECT_NE(lines[0].find("level"), std::string::npos);

    // A huge value is quoted by its start only.
    log.Clear();
    // 400 * 1024 is 409600 nines, and the "x" makes 409601 bytes, the size expected in the
    // message. The "x" also makes the text no number at all, so the failure does not hang on
    // overflow alone.
    values.SetRemote("level", std::string(400 * 1024, '9') + "x");
    EXPECT_EQ(values.GetIntValue("level"), -1);
    ASSERT_EQ(log.Messages(engine::LogType::Exception).size(), 1u);
    const std::string line = log.Messages(engine::LogType::Exception)[0];
    // The line has to stay short while still giving the full size, so that one bad value cannot
    // flood the log.
    EXPECT_LT(line.size(), 600u);
    EXPECT_NE(line.find("(409601 bytes)"), std::string::npos) << line;

    // Below level Error even the exception line stays quiet.
    veko::Log::SetLogLevel(static_cast<veko::LogLevel>(-1));
    // The unreadable value is still in place, so the -1 below shows that the level silences the
    // report and leaves the result as it was. The fixture's destructor puts the level back to
    // Error for the next test.
    log.Clear();
    EXPECT_EQ(values.GetIntValue("level"), -1);
    EXPECT_TRUE(log.Lines().empty());
}

// Four different conditions end in nullopt, but they are not reported alike: JSON null and empty
// text count as "no value" and stay silent, while broken JSON and JSON of another shape each log
// an exception line.
TEST_F(RemoteValueTest, JsonValuesReadIntoTheirTypeOrNothing) {
    values.SetRemote("list", "[1, 2, 3]");
    values.SetRemote("null", "null");
    values.SetRemote("broken", "[1, 2");
    values.SetRemote("wrong type", "{\"a\": 1}");
    values.SetRemote("empty", "");
    EXPECT_EQ(values.GetJsonObject<std::vector<int>>("list"), (std::vector<int>{1, 2, 3}));
    // This key was not set remotely, so the "[30]" of the default table goes through the same JSON
    // reading.
    EXPECT_EQ(values.GetJsonObject<std::vector<int>>("ad_interval_days_config"), std::vector<int>{30});
    EXPECT_EQ(values.GetJsonObject<std::vector<int>>("null"), std::nullopt);
    EXPECT_EQ(values.GetJsonObject<std::vector<int>>("empty"), std::nullopt);
    EXPECT_TRUE(log.Messages(engine::LogType::Exception).empty());
    EXPECT_EQ(values.GetJsonObject<std::vector<int>>("broken"), std::nullopt);
    EXPECT_EQ(values.GetJsonObject<std::vector<int>>("wrong type"), std::nullopt);
    // The log has not been cleared since the start, so the two lines belong to "broken" and "wrong
    // type", one for each read.
    EXPECT_EQ(log.Messages(engine::LogType::Exception).size(), 2u);
}

TEST_F(RemoteValueTest, KeyInNeitherLayerWarnsAndReadsAsMissing) {
    // The fixture leaves the logger at Error, where warnings are not captured, so the level has to
    // be raised before the reads.
    veko::Log::SetLogLevel(veko::LogLevel::Warning);
    EXPECT_EQ(values.GetValue("nowhere"), "");
    EXPECT_EQ(values.GetIntValue("nowhere"), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[WARN]Veko/GetValue: Requested key nowhere was neither in Remote or defaults"));

    // Neither Reset() nor AddDefaults() has run on this object. Its warning has another wording,
    // which lets a reader of the log tell a read made too early from a key that does not exist.
    RemoteValues uninitialised;
    log.Clear();
    EXPECT_FALSE(uninitialised.GetBoolValue("force_log_level"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning,
                     "[WARN]Veko/GetValue: Remote Data was null and requested key force_log_level was "
                     "not found in defaults"));
}

TEST_F(RemoteValueTest, OverrideRules) {
    values.SetRemote("rewarded_grace_seconds", "8");
    // An override with empty text counts as no override, so the remote 8 is read.
    SetOverrides({{"veko_rewarded_grace", ""}});
    EXPECT_FALSE(values.HasOverride("veko_rewarded_grace"));
    EXPECT_EQ(values.GetIntValueWithOverride("rewarded_grace_seconds", "veko_rewarded_grace"), 8);

    SetOverrides({{"veko_rewarded_grace", "5"}, {"rate_us_text", "Rate!"}});
    EXPECT_TRUE(values.HasOverride("veko_rewarded_grace"));
    EXPECT_EQ(values.GetIntValueWithOverride("rewarded_grace_seconds", "veko_rewarded_grace"), 5);
    EXPECT_EQ(values.GetStringValueWithOverride("rate_us_text", "rate_us_text"), "Rate!");

    // An override that is no integer falls back to the value without it, reported, never thrown.
    SetOverrides({{"veko_rewarded_grace", "five"}});
    log.Clear();
    EXPECT_EQ(values.GetIntValueWithOverride("rewarded_grace_seconds", "veko_rewarded_grace"), 8);
    const auto lines = log.Messages(engine::LogType::Exception);
    // One line, because the fallback value "8" reads without trouble; the line quotes the
    // override's text and not the value that was returned.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"five\""), std::string::npos);

    // An app-services SDK that cannot answer overrides nothing.
    platform::appservices::AppServices::Current().Remote().SetUnavailable(true);
    // The override "five" is still set, so the answer is false because the service cannot be
    // asked, and not because the entry is gone.
    EXPECT_FALSE(values.HasOverride("veko_rewarded_grace"));
    EXPECT_EQ(values.GetIntValueWithOverride("rewarded_grace_seconds", "veko_rewarded_grace"), 8);
    // No remote value was set for this key in this test, so the text comes from the default table.
    EXPECT_EQ(values.GetStringValueWithOverride("rate_us_text", "rate_us_text"), "Please rate us");
    EXPECT_FALSE(values.HasStepbackRemoteConfigOverride());
}

TEST_F(RemoteValueTest, StepbackOverrideIsAnyIntegerButMinusOne) {
    // Unreadable and empty texts count like "-1", so they do not switch the override on. Zero does
    // count as an override, so the check must not be reduced to "greater than zero" or "not zero".
    const std::pair<const char*, bool> cases[] = {
        {"-1", false}, {"0", true}, {"12", true}, {" 3 ", true}, {"", false}, {"x", false}, {"1.5", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        SetOverrides({{"sb", text}});
        EXPECT_EQ(values.HasStepbackRemoteConfigOverride(), expected);
    }
}

}  // namespace
