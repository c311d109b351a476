#pragma once
// A fixture for the advertisements' tests: the SDK core fixture plus a fresh ad-mediation stand-in, settings
// with three ad unit ids, the game-config defaults with app-services overrides a test can set, the ads'
// UTC clock following the manual clock, and every AdsLinks call recorded as one line.
//
//   SetRemote({{"veko_rewarded_grace", "0"}, ...})   app-services override values (the pacing keys' layer)
//   Step(seconds)                                     one frame after that much manual time
//   calls                                             "impression requested Interstitial", ...
//   facade                                            the SDK's facade, made first (its command journal)

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/admediation/AdMediationSdk.h"
#include "platform/appservices/AppServices.h"
#include "sdk/ads/AdsClock.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Settings.h"
#include "sdk/core/Veko.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace sdk_test {

inline std::string AdTypeName(veko::AdUnitType type) {
    switch (type) {
        case veko::AdUnitType::Banner:
            return "Banner";
        case veko::AdUnitType::Interstitial:
            return "Interstitial";
        case veko::AdUnitType::Rewarded:
            return "Rewarded";
    }
    return "?";
}

class AdsTest : public SdkCoreTest {
public:
    static constexpr std::int64_t kUtcStart = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC
    static constexpr const char* kBanner = "banner-unit";
    static constexpr const char* kInter = "inter-unit";
    static constexpr const char* kRewarded = "rewarded-unit";

    AdsTest() {
        platform::admediation::AdMediationSdk::Install(nullptr);
        veko::Settings settings;
        settings.AndroidBannerAdUnitId = kBanner;
        settings.AndroidInterstitialAdUnitId = kInter;
        settings.AndroidRewardedVideoAdUnitId = kRewarded;
        settings.BannerBackgroundColor = engine::Color{0.2f, 0.4f, 0.6f, 1.0f};
        veko::Settings::Use(settings);
        // The facade up front (it initialises the config client), as in the game: the ads record their
        // commands in its journal.
        facade = veko::Veko::Instance();
        world.GetTime().SetMaximumDeltaTime(0.0f);  // a long step is all scaled time, for back-off waits
        veko::AdsClock::Use([c = clock] { return kUtcStart + c->NowNanoseconds() / 1'000'000; });
        RecordLinks();
    }
    ~AdsTest() override {
        veko::AdsLinks::Get() = {};
        veko::AdsClock::Use({});
        veko::Settings::Use(veko::Settings{});
        platform::admediation::AdMediationSdk::Install(nullptr);
    }

    static platform::admediation::AdMediationSdk& Mediation() {
        return platform::admediation::AdMediationSdk::Current();
    }
    static void SetRemote(const std::map<std::string, std::string>& values) {
        platform::appservices::ConfigValues active(values.begin(), values.end());
        platform::appservices::AppServices::Current().Remote().SetActiveValues(std::move(active));
    }
    void Step(double seconds) { world.Step(seconds); }

    void RecordLinks() {
        veko::AdsLinks& links = veko::AdsLinks::Get();
        links = {};
        links.onImpressionRequested = [this](veko::AdUnitType t) {
            calls.push_back("impression requested " + AdTypeName(t));
        };
        links.logMissedOpportunity = [this](veko::AdUnitType t) {
            calls.push_back("missed " + AdTypeName(t));
        };
        links.logImpression = [this](veko::AdUnitType t, const veko::AdsLinks::Text& network,
                                     const veko::AdsLinks::Text& placementId, double revenue,
                                     const veko::AdsLinks::Text& creative, const std::string& place) {
            calls.push_back("impression " + AdTypeName(t) + " " + network.value_or("NULL") + " " +
                            placementId.value_or("NULL") + " " + std::to_string(revenue) + " " +
                            creative.value_or("NULL") + " [" + place + "]");
        };
        links.logAdStatistics = [this](veko::AdUnitType t, double seconds,
                                       const platform::admediation::AdInfo& info) {
            calls.push_back("ad load " + AdTypeName(t) + " " + std::to_string(seconds) + " " +
                            info.adUnitIdentifier);
        };
        links.logGenericEvent = [this](const std::string& name) { calls.push_back("event " + name); };
        links.postInit = [this] { calls.push_back("post init"); };
        links.initAppServices = [this] { calls.push_back("app services"); };
    }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    veko::Veko* facade = nullptr;
    std::vector<std::string> calls;
};

}  // namespace sdk_test
