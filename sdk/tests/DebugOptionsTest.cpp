// The SDK's group in the debug console: its actions found and run through the console's registry, the
// advertisement actions against the facade the game uses, over the mediation stand-in.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/prefs/Prefs.h"
#include "sdk/ads/VekoAds.h"
#include "sdk/tests/AdsTestSupport.h"
#include "sdk/ui/debug/DebugOptions.h"

namespace {

using veko::VekoAds;
using Lines = std::vector<std::string>;

class DebugOptionsTest : public sdk_test::AdsTest {
protected:
    DebugOptionsTest() {
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
        engine::console::DebugConsole::Init();
        veko::DebugOptions::AddToConsole();  // what the consent canvas does when it is created
    }
    ~DebugOptionsTest() override { engine::console::DebugConsole::Shutdown(); }

    // The SDK's group as the console lists it.
    static std::shared_ptr<engine::console::OptionContainer> Group() {
        for (const auto& group : engine::console::DebugConsole::Current()->Options().Containers()) {
            if (group->Name() == veko::DebugOptions::kGroup)
                return group;
        }
        return nullptr;
    }
    static bool Run(const std::string& action) {
        const auto group = Group();
        return group != nullptr && group->Invoke(action);
    }
    // The mediation calls made since the last look.
    Lines NewCalls() {
        const Lines& all = Mediation().Calls();
        Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    static bool Has(const Lines& calls, const std::string& prefix) {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.starts_with(prefix); });
    }

    std::size_t seen_ = 0;
};

TEST_F(DebugOptionsTest, TheGroupListsTheSdkActionsOnce) {
    const auto group = Group();
    ASSERT_NE(group, nullptr);
    Lines names;
    for (const auto& option : group->Options()) {
        EXPECT_EQ(option.kind, engine::console::OptionKind::Action) << option.name;
        names.push_back(option.name);
    }
    EXPECT_EQ(names, (Lines{"ShowGDPRSettings", "Clear", "TryShowInter", "ShowMediationDebugger",
                            "TryShowRewarded", "HideBanner", "DestroyBanner", "ShowBanner"}));
    veko::DebugOptions::AddToConsole();
    EXPECT_EQ(engine::console::DebugConsole::Current()->Options().Count(), 1u)
        << "a second add changes nothing";
}

TEST_F(DebugOptionsTest, ClearDeletesTheOptinAnswer) {
    engine::Prefs::SetInt("IDFAOptinResponse", 1);
    engine::Prefs::SetInt("t_shown", 1);
    ASSERT_TRUE(Run("Clear"));
    EXPECT_FALSE(engine::Prefs::HasKey("IDFAOptinResponse"));
    EXPECT_TRUE(engine::Prefs::HasKey("t_shown")) << "no opt-in controller: its test's keys stay";
}

TEST_F(DebugOptionsTest, TheAdvertisementActionsDriveTheGamesAdsFacade) {
    VekoAds& ads = VekoAds::Instance();
    ads.Init(VekoAds::MediationMode::MoPub);
    Step(0.0);
    // The facade lives for the process and makes its wrappers once: made again here over this test's
    // stand-in, whatever ran before.
    ads.RequestAds();
    ads.HideBanner();
    Step(0.0);
    Step(1.0);
    ASSERT_NE(ads.Banner(), nullptr);
    NewCalls();

    ASSERT_TRUE(Run("ShowMediationDebugger"));
    EXPECT_EQ(Mediation().DebuggerShownCount(), 1);

    // The pacing rules would refuse an interstitial this early; the console's ignores them.
    ASSERT_TRUE(Run("TryShowInter"));
    EXPECT_TRUE(Has(NewCalls(), "ShowInterstitial"));
    Step(1.0);

    ASSERT_TRUE(Run("TryShowRewarded"));
    EXPECT_TRUE(Has(NewCalls(), "ShowRewardedAd"));
    Step(1.0);

    ASSERT_TRUE(Run("ShowBanner"));
    EXPECT_TRUE(ads.IsBannerShowing());
    EXPECT_TRUE(Mediation().BannerOf(kBanner).shown);
    ASSERT_TRUE(Run("HideBanner"));
    EXPECT_FALSE(ads.IsBannerShowing());
    EXPECT_FALSE(Mediation().BannerOf(kBanner).shown);
    ASSERT_TRUE(Run("ShowBanner"));
    ASSERT_TRUE(Mediation().BannerOf(kBanner).shown);
    ASSERT_TRUE(Run("DestroyBanner"));
    EXPECT_EQ(ads.Banner(), nullptr);
    EXPECT_TRUE(Mediation().BannerOf(kBanner).destroyed);
    EXPECT_TRUE(ads.IsBannerShowing()) << "destroying does not change the facade's shown state";
}

}  // namespace
