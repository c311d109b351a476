// The stepback configuration built from configuration answers: defaults, thresholds, the limited-tracking
// lists, unreadable parts, the sampling mark and its effect on the next request, and the JSON records.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "platform/appservices/AppServices.h"
#include "sdk/config/StepbackConfig.h"
#include "sdk/config/StepbackRecords.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Constants.h"
#include "sdk/tests/GameConfigTestSupport.h"

namespace {

using veko::StepbackConfig;
using veko::StepbackConfigThreshold;
using veko::VekoGameConfig;

constexpr const char* kZeroGuid = "00000000-0000-0000-0000-000000000000";

class StepbackConfigTest : public sdk_test::GameConfigTest {
protected:
    // The configuration object is shared by the whole process, so a link left behind would give
    // later tests this test's advertising identifier.
    ~StepbackConfigTest() override { Config().SetAnalyticsLink({}); }

    static VekoGameConfig& Config() { return VekoGameConfig::Instance(); }

    static void LinkAdvertisingId(const std::string& id) {
        VekoGameConfig::AnalyticsLink link;
        // Captures a copy, because the link is kept by the configuration and called after this
        // function has returned and `id` may be gone.
        link.advertisingIdentifier = [id] { return id; };
        Config().SetAnalyticsLink(std::move(link));
    }

    // An answer with these values and a stepback part.
    static sdk_test::Config Answer(const std::map<std::string, std::string>& values,
                                   const std::vector<std::pair<std::int64_t, std::string>>& banner = {},
                                   bool sampled = false) {
        // Written before the caller's values, so a test that passes its own log_level replaces
        // this one.
        sdk_test::Config answer;
        (*answer.mutable_game()->mutable_values())["log_level"] = "0";
        for (const auto& [key, value] : values)
            (*answer.mutable_game()->mutable_values())[key] = value;
        // Asking for the mutable part creates it, so the answer carries a stepback part even when
        // there are no thresholds and `sampled` is false. An answer given as a plain map of values
        // has no such part and leads to the default configuration.
        auto* stepback = answer.mutable_stepback();
        for (const auto& [number, cpm] : banner) {
            auto* threshold = stepback->add_banner_cpm_thresholds();
            threshold->set_stepback(number);
            threshold->set_cpm(cpm);
        }
        stepback->set_sampled(sampled);
        return answer;
    }

    // Needs a fetch that has received an answer; before that the cached pointer is null. Tests
    // call it again after each Fetch() instead of keeping the reference from an earlier one.
    const StepbackConfig& Cached() const {
        EXPECT_NE(Config().CachedStepbackConfig(), nullptr);
        return *Config().CachedStepbackConfig();
    }
};

TEST_F(StepbackConfigTest, AbsentBeforeAnyAnswerAndDefaultWithoutAStepbackPart) {
    config.Fail(grpc::StatusCode::UNAVAILABLE, "down");
    // Fetch() is true although the service failed, so it says that the fetch came to an end and
    // not that an answer arrived.
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(Config().CachedStepbackConfig(), nullptr);

    config.Answer(std::map<std::string, std::string>{{"stepback_ad_timeout", "45"}});
    ASSERT_TRUE(Fetch());
    const StepbackConfig& cached = Cached();
    EXPECT_EQ(cached, VekoGameConfig::GetDefaultStepbackConfig());
    // The answer's 45 is not used: without a stepback part the default is taken whole, and remote
    // values do not adjust it.
    EXPECT_EQ(cached.AdTimeout, 30);
    EXPECT_EQ(cached.ExcludeNetworks, std::vector<std::string>{});
    // The default holds empty lists, not absent ones, so a comparison with std::nullopt would fail
    // here.
    EXPECT_EQ(cached.BannerCPMThresholds, std::vector<StepbackConfigThreshold>{});
    EXPECT_EQ(cached.RewardedCPMThresholds, std::vector<StepbackConfigThreshold>{});
    EXPECT_FALSE(cached.EnableLogging);
    EXPECT_FALSE(cached.IsUserLat);
}

TEST_F(StepbackConfigTest, ThresholdsAndRemoteValuesFillTheRecord) {
    sdk_test::Config answer = Answer({{"stepback_ad_timeout", "45"},
                                      {"stepback_exclude_networks", R"(["net-a","net-b"])"},
                                      {"force_log_level", "1"},
                                      {"stepback_banner_lat_restricted_networks", R"(["lat-b"])"}},
                                     {{3, "0.35"}, {7, ""}, {9, "1,000.5"}});
    auto* interstitial = answer.mutable_stepback()->add_interstitial_cpm_thresholds();
    interstitial->set_stepback(2);
    interstitial->set_cpm("12");
    config.Answer(answer);

    ASSERT_TRUE(Fetch());

    const StepbackConfig& cached = Cached();
    EXPECT_EQ(cached.AdTimeout, 45);
    // Logging follows force_log_level, which is "1" in this answer.
    EXPECT_TRUE(cached.EnableLogging);
    EXPECT_EQ(cached.ExcludeNetworks, (std::vector<std::string>{"net-a", "net-b"}));
    // The order turns round: Answer() takes the stepback number first, while the record starts
    // with the cpm, so {3, "0.35"} becomes {0.35, 3}. An empty cpm reads as 0.0 and keeps its
    // entry, and the comma in "1,000.5" is taken as a group separator.
    EXPECT_EQ(cached.BannerCPMThresholds,
              (std::vector<StepbackConfigThreshold>{{0.35, 3}, {0.0, 7}, {1000.5, 9}}));
    EXPECT_EQ(cached.InterstitialCPMThresholds, (std::vector<StepbackConfigThreshold>{{12.0, 2}}));
    EXPECT_EQ(cached.RewardedCPMThresholds, std::vector<StepbackConfigThreshold>{});
    // Not a limited-tracking user: no restricted lists, whatever the remote values say.
    EXPECT_FALSE(cached.IsUserLat);
    EXPECT_EQ(cached.BannerLatRestrictedNetworks, std::vector<std::string>{});
}

TEST_F(StepbackConfigTest, RestrictedListsFollowOnlyTheAllZeroAdvertisingIdentifier) {
    struct Case {
        const char* name;
        bool linked;
        std::string advertisingId;
        bool lat;
    };
    // A missing user record is not taken as limited tracking. The flag depends on an identifier
    // that is there and has the all-zero form.
    const std::vector<Case> cases = {
        {"no user record", false, "", false},
        {"known identifier", true, "ad-id-1", false},
        {"limited tracking", true, kZeroGuid, true},
    };
    // Set once for all three cases, so the differences between them come from the identifier
    // alone.
    config.Answer(Answer({{"stepback_banner_lat_restricted_networks", R"(["b1"])"},
                          {"stepback_interstitial_lat_restricted_networks", R"(["i1","i2"])"},
                          {"stepback_rewarded_lat_restricted_networks", "null"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link of the case before, so that the unlinked case gives the same result
        // wherever it stands in the list.
        Config().SetAnalyticsLink({});
        if (c.linked)
            LinkAdvertisingId(c.advertisingId);

        ASSERT_TRUE(Fetch());

        const StepbackConfig& cached = Cached();
        EXPECT_EQ(cached.IsUserLat, c.lat);
        if (c.lat) {
            EXPECT_EQ(cached.BannerLatRestrictedNetworks, std::vector<std::string>{"b1"});
            EXPECT_EQ(cached.InterstitialLatRestrictedNetworks, (std::vector<std::string>{"i1", "i2"}));
            EXPECT_EQ(cached.RewardedLatRestrictedNetworks, std::nullopt);  // JSON null: absent
        } else {
            EXPECT_EQ(cached.BannerLatRestrictedNetworks, std::vector<std::string>{});
            EXPECT_EQ(cached.InterstitialLatRestrictedNetworks, std::vector<std::string>{});
            // Empty, although the remote value is JSON null: for a user without limited tracking
            // the remote lists have no effect, and the result is an empty list and not an absent
            // one.
            EXPECT_EQ(cached.RewardedLatRestrictedNetworks, std::vector<std::string>{});
        }
    }
}

TEST_F(StepbackConfigTest, AnUnreadablePartGivesTheDefaultAndLeavesTheSamplingMarkAlone) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        std::vector<std::pair<std::int64_t, std::string>> banner;
        bool lat;
    };
    // Each case spoils one part, and nothing of the rest is kept: the valid threshold {1, "0.5"}
    // is lost along with "cheap". Text that is no number is an error, unlike an empty cpm, which
    // reads as zero. The restricted list is paired with limited tracking because it has no effect
    // for other users.
    const std::vector<Case> cases = {
        {"cpm not a number", {}, {{1, "0.5"}, {2, "cheap"}}, false},
        {"exclude list not JSON", {{"stepback_exclude_networks", "net-a,net-b"}}, {}, false},
        {"exclude list of numbers", {{"stepback_exclude_networks", "[1,2]"}}, {}, false},
        {"exclude list an object", {{"stepback_exclude_networks", R"({"a":"b"})"}}, {}, false},
        {"restricted list unreadable", {{"stepback_rewarded_lat_restricted_networks", "["}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().SetAnalyticsLink({});
        if (c.lat)
            LinkAdvertisingId(kZeroGuid);
        // Marked as sampled on purpose: a readable answer would store the sampling mark, so its
        // absence below shows that the mark is written only after the whole configuration has been
        // built.
        config.Answer(Answer(c.values, c.banner, /*sampled=*/true));

        ASSERT_TRUE(Fetch());

        EXPECT_EQ(Cached(), VekoGameConfig::GetDefaultStepbackConfig());
        EXPECT_FALSE(engine::Prefs::HasKey(veko::Constants::WasStepbackSamplingUser));
        // An unreadable stepback part does not fail the answer as a whole; the game configuration
        // still counts as initialised.
        EXPECT_TRUE(Config().GameConfigInitialized());
    }
}

TEST_F(StepbackConfigTest, SampledAnswerMarksTheUserAndTheNextRequestAsksForConfigNinetyNine) {
    config.Answer(Answer({}, {}, /*sampled=*/true));
    ASSERT_TRUE(Fetch());
    // The mark goes into the preferences, which is how it reaches the next request; the in-memory
    // store of the fixture is fresh for each test.
    EXPECT_EQ(engine::Prefs::GetInt(veko::Constants::WasStepbackSamplingUser), 1);

    ASSERT_TRUE(Fetch());
    const auto requests = config.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The first request was built before the mark existed and so carries 0. The second finds the
    // mark, carries 99 and does not offer the user for sampling again.
    EXPECT_EQ(requests[0].stepback_config_id(), 0);
    EXPECT_EQ(requests[1].stepback_config_id(), 99);
    EXPECT_FALSE(requests[1].eligible_for_stepback_sampling());

    // An unsampled answer does not take the mark away.
    config.Answer(Answer({}, {}, /*sampled=*/false));
    ASSERT_TRUE(Fetch());
    EXPECT_TRUE(engine::Prefs::HasKey(veko::Constants::WasStepbackSamplingUser));
}

TEST_F(StepbackConfigTest, AdTimeoutOverrideWinsAndAnUnreadableOneFallsBackToTheAnswer) {
    struct Case {
        const char* overrideText;
        int adTimeout;
    };
    // "60" beats the answer's 45. The empty and the unreadable text both give 45, so the fallback
    // is the answer's value and not the default of 30.
    for (const Case& c : {Case{"60", 60}, Case{"", 45}, Case{"soon", 45}}) {
        SCOPED_TRACE(c.overrideText);
        // The override is in place before the fetch because the timeout is settled while the
        // answer is turned into the cached record; the test does not rely on a later change being
        // picked up.
        platform::appservices::AppServices::Current().Remote().SetActiveValues(
            {{"stepback_ad_timeout", c.overrideText}});
        config.Answer(Answer({{"stepback_ad_timeout", "45"}}));
        ASSERT_TRUE(Fetch());
        EXPECT_EQ(Cached().AdTimeout, c.adTimeout);
    }
}

TEST_F(StepbackConfigTest, RecordsReadAndWriteTheirJsonNames) {
    const auto fill = nlohmann::json::parse(R"({"ad_type":"banner","stepback":4,"fill_index":2,
        "previous_fill_index":1,"is_lat":true,"network":"net-x","line":"li-9","current_floor":"0.5",
        "previous_floor":"0.7","duration":1234,"total_duration":99})")
                          .get<veko::StepbackFillEvent>();
    // The 1234 comes from "duration". This record has no field for "total_duration", so the 99 is
    // passed over without an error.
    EXPECT_EQ(fill, (veko::StepbackFillEvent{"banner", 4, 2, 1, true, "net-x", "li-9", "0.5", "0.7", 1234}));

    // Numbers an integer field cannot hold are refused; a fraction in range is cut as before.
    struct Case {
        const char* json;
        bool readable;
    };
    // 2147483648 is one above the largest 32-bit int and is refused, while -2147483648 is the
    // smallest and is accepted. 1e19 is more than even a signed 64-bit integer holds, which ends
    // near 9.22e18. Converting such a double straight to an integer is undefined in C++, so the
    // range has to be checked before the cast.
    const Case numbers[] = {
        {R"({"stepback": 2.2e85})", false},       {R"({"stepback": -2.2e85})", false},
        {R"({"fill_index": 2147483648})", false}, {R"({"duration": 1e19})", false},
        {R"({"stepback": 2.9})", true},           {R"({"stepback": -2147483648})", true},
    };
    for (const Case& c : numbers) {
        SCOPED_TRACE(c.json);
        const nlohmann::json json = nlohmann::json::parse(c.json);
        if (c.readable)
            EXPECT_NO_THROW(json.get<veko::StepbackFillEvent>());
        else
            EXPECT_THROW(json.get<veko::StepbackFillEvent>(), nlohmann::json::out_of_range);
    }
    // The fraction is dropped and not rounded, so 2.9 gives 2.
    EXPECT_EQ(nlohmann::json::parse(R"({"stepback": 2.9})").get<veko::StepbackFillEvent>().Stepback, 2);
    // The same range rule holds for the other records, so a huge number cannot slip in through the
    // configuration or a threshold.
    EXPECT_THROW(nlohmann::json::parse(R"({"ad_timeout": 1e300})").get<StepbackConfig>(),
                 nlohmann::json::out_of_range);
    EXPECT_THROW(nlohmann::json::parse(R"({"stepback": 1e300})").get<veko::StepbackConfigThreshold>(),
                 nlohmann::json::out_of_range);

    // The ad-load record names its duration differently.
    const auto load = nlohmann::json::parse(R"({"duration":1234,"total_duration":99,"line":"li-9"})")
                          .get<veko::StepbackAdLoad>();
    // Here Duration is read from "total_duration" and "duration" is ignored, the reverse of the
    // fill event. The two counts below check that writing uses the same name, so a shared helper
    // for both records would break one of them.
    EXPECT_EQ(load.Duration, 99);
    EXPECT_EQ(load.LineItemName, "li-9");
    EXPECT_EQ(nlohmann::json(load).count("total_duration"), 1u);
    EXPECT_EQ(nlohmann::json(load).count("duration"), 0u);

    const nlohmann::json request =
        veko::GetStepbackRequest{"idfa-1", "com.x", "android", "1.0", "4.2.2", "d-1", "2", 7};
    // JSON objects compare by member and value, so the order in which the fields are written does
    // not matter.
    EXPECT_EQ(request, nlohmann::json::parse(R"({"idfa":"idfa-1","bundle_id":"com.x","os":"android",
        "app_version":"1.0","sdk_version":"4.2.2","device_id":"d-1","version":"2","config_id":7})"));

    // A new configuration: absent threshold lists travel as null, and read back as absent.
    const nlohmann::json fresh = StepbackConfig{};
    // A new StepbackConfig has absent threshold lists, while GetDefaultStepbackConfig() has empty
    // ones. Null and [] must stay distinct in the JSON, or one of the two round trips below would
    // come back unequal.
    EXPECT_TRUE(fresh.at("banner_cpm_thresholds").is_null());
    EXPECT_EQ(fresh.at("exclude_networks"), nlohmann::json::array());
    EXPECT_EQ(fresh.at("ad_timeout"), 30);
    EXPECT_EQ(fresh.get<StepbackConfig>(), StepbackConfig{});
    const StepbackConfig built = VekoGameConfig::GetDefaultStepbackConfig();
    EXPECT_EQ(nlohmann::json(built).get<StepbackConfig>(), built);
}

}  // namespace
