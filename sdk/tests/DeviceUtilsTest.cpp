/*
 * Checks the SDK's small device, network, random-number and string helpers. The device tests put
 * chosen facts in place with ScopedDeviceFacts, or set up answers and failures on the current
 * PlatformBridge, and then call the static helpers. Platform failures must come back as plain
 * values such as "unknown" or false, with nothing logged. The string and random-number tests need
 * no fixture.
 */
#include <gtest/gtest.h>

#include "sdk/core/DeviceUtils.h"
#include "sdk/core/InternetConnectionUtils.h"
#include "sdk/core/NetworkUtils.h"
#include "sdk/core/RandomUtils.h"
#include "sdk/core/StringUtils.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using engine::NetworkReachability;
using engine::RuntimePlatform;
using platform::bridge::PlatformBridge;
using veko::DeviceUtils;

class DeviceUtilsTest : public sdk_test::SdkCoreTest {
protected:
    // Starts from the current facts, so a test changes only the fields it is about. The platform
    // is set to Android so that the phone rules apply whatever machine runs the tests.
    static engine::DeviceFacts Phone() {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.platform = RuntimePlatform::Android;
        return facts;
    }
};

TEST_F(DeviceUtilsTest, ATabletHasALongSideOf800AndADiagonalOf6Point5InchesOnAPhonePlatform) {
    struct Case {
        RuntimePlatform platform;
        int width, height;
        float dpi;
        bool tablet;
    };
    // The diagonal in inches is the root of width² + height², divided by the dpi. For 1920x1200
    // the root is about 2264 pixels: 7.07 at 320 dpi, 4.72 at 480. The 799-pixel case has a
    // diagonal of nearly 19 inches, so its long side alone rules it out; 800 is the first length
    // accepted. The desktop case would pass both size limits.
    const Case cases[] = {
        {RuntimePlatform::Android, 1920, 1200, 320.0f, true},       // 7.07"
        {RuntimePlatform::Android, 1920, 1200, 480.0f, false},      // 4.72"
        {RuntimePlatform::IPhonePlayer, 1200, 1920, 320.0f, true},  // portrait, the other phone platform
        {RuntimePlatform::Android, 799, 2000 / 4, 50.0f, false},    // long side 799: never
        {RuntimePlatform::Android, 800, 480, 0.0f, true},           // 0 dpi: an infinite diagonal
        {RuntimePlatform::LinuxPlayer, 1920, 1200, 160.0f, false},  // a desktop never is
        {RuntimePlatform::Android, 1300, 800, 235.0f, false},       // 6.496" just below
        {RuntimePlatform::Android, 1300, 800, 234.0f, true},        // 6.52"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " @" + std::to_string(c.dpi));
        engine::DeviceFacts facts = Phone();
        facts.platform = c.platform;
        facts.screenWidth = c.width;
        facts.screenHeight = c.height;
        facts.dpi = c.dpi;
        // Has to be a named object: a temporary would be destroyed at the end of this statement,
        // before IsTablet asks for the facts.
        engine::ScopedDeviceFacts scope(facts);
        EXPECT_EQ(DeviceUtils::IsTablet(), c.tablet);
    }
}

TEST_F(DeviceUtilsTest, ReachabilityDecidesConnectionAndLinkKind) {
    struct Case {
        NetworkReachability reachability;
        bool connected, wifi, carrier;
    };
    // Either kind of link counts as connected, and a local network is reported as Wi-Fi. The two
    // kinds exclude each other, and both are false without a connection.
    const Case cases[] = {
        {NetworkReachability::NotReachable, false, false, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, false, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::NetworkReachabilityName(c.reachability)));
        engine::DeviceFacts facts = Phone();
        facts.reachability = c.reachability;
        engine::ScopedDeviceFacts scope(facts);
        EXPECT_EQ(veko::InternetConnectionUtils::IsConnected(), c.connected);
        EXPECT_EQ(veko::NetworkUtils::IsConnectedViaWifi(), c.wifi);
        EXPECT_EQ(veko::NetworkUtils::IsConnectedViaCarrier(), c.carrier);
    }
}

TEST_F(DeviceUtilsTest, LocaleAndCarrierComeFromTheBridgeAndFailuresReadUnknown) {
    engine::DeviceFacts facts = Phone();
    facts.cultureName = "zh-CN";
    facts.systemLanguage = engine::SystemLanguage::ChineseSimplified;
    engine::ScopedDeviceFacts chinese(facts);
    PlatformBridge& bridge = PlatformBridge::Current();

    // The culture name zh-CN comes back in the form of Java's Locale.toString, with an underscore.
    EXPECT_EQ(DeviceUtils::GetLocale(), "zh_CN");
    EXPECT_EQ(DeviceUtils::GetCarrier(), "");  // no SIM
    bridge.SetCarrier("China Mobile");
    EXPECT_EQ(DeviceUtils::GetCarrier(), "China Mobile");

    // No value means that the call failed, which reads "unknown". An empty operator name, as above
    // without a SIM, is a valid answer and stays empty.
    bridge.SetCarrier(std::nullopt);
    bridge.FailDefaultLocale();
    EXPECT_EQ(DeviceUtils::GetCarrier(), "unknown");
    EXPECT_EQ(DeviceUtils::GetLocale(), "unknown");
    EXPECT_TRUE(log.Lines().empty());
    // Five getter calls give five bridge calls, the failed ones included, so neither value is
    // cached: locale, carrier three times, locale.
    EXPECT_EQ(bridge.Calls(), (std::vector<std::string>{
                                  "Locale.getDefault.toString", "TelephonyManager.getSimOperatorName",
                                  "TelephonyManager.getSimOperatorName",
                                  "TelephonyManager.getSimOperatorName", "Locale.getDefault.toString"}));
}

TEST_F(DeviceUtilsTest, TheCompanionClassAnswersInstalledAppsAndStartsTheServiceAndFailuresAreSwallowed) {
    PlatformBridge& bridge = PlatformBridge::Current();
    platform::bridge::CompanionServiceClass& companion = bridge.Companion();
    companion.SetInstalledApps({"com.veko.other"});

    EXPECT_TRUE(DeviceUtils::IsNUBOAppInstalled("com.veko.other"));
    EXPECT_FALSE(DeviceUtils::IsNUBOAppInstalled("com.veko.absent"));
    DeviceUtils::StartVekoService("https://service.veko.example", "{\"a\":1}");
    ASSERT_EQ(companion.StartCalls().size(), 1u);
    EXPECT_EQ(companion.StartCalls()[0].url, "https://service.veko.example");
    EXPECT_EQ(companion.StartCalls()[0].data, "{\"a\":1}");

    // The app stays in the installed list during both failures, so false can only come from the
    // failure itself. The activity is restored before the companion class is taken away, which
    // tests the two causes one at a time.
    bridge.SetHasActivity(false);
    EXPECT_FALSE(DeviceUtils::IsNUBOAppInstalled("com.veko.other"));
    DeviceUtils::StartVekoService("u", "d");
    bridge.SetHasActivity(true);
    companion.SetPresent(false);
    EXPECT_FALSE(DeviceUtils::IsNUBOAppInstalled("com.veko.other"));
    DeviceUtils::StartVekoService("u", "d");
    // Still the one start from before: neither failed attempt reached the service.
    EXPECT_EQ(companion.StartCalls().size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DeviceUtilsTest, ThisPlatformsFixedAnswers) {
    EXPECT_EQ(DeviceUtils::GetFreeDiskspace(), -1.0);
    EXPECT_EQ(DeviceUtils::GetTotalDiskspace(), -1.0);
    EXPECT_FALSE(DeviceUtils::IsIos14());
    EXPECT_FALSE(DeviceUtils::IsIos145());
    EXPECT_EQ(DeviceUtils::GetIDFA(), "");
    EXPECT_TRUE(DeviceUtils::IsiOSDarkMode());
    EXPECT_EQ(DeviceUtils::GetAuthorizationTrackingStatus(),
              veko::TrackingAuthorizationStatus::NOT_DETERMINED);
    // The callback fills this local by reference, and the result is compared without pumping any
    // frames, so the answer has to arrive before the request returns. A null callback must be
    // accepted.
    std::vector<veko::TrackingAuthorizationStatus> answers;
    DeviceUtils::RequestAuthorizationTracking(
        [&](veko::TrackingAuthorizationStatus s) { answers.push_back(s); });
    DeviceUtils::RequestAuthorizationTracking(nullptr);
    EXPECT_EQ(answers, std::vector{veko::TrackingAuthorizationStatus::NOT_DETERMINED});
    EXPECT_EQ(veko::TrackingAuthorizationStatusName(veko::TrackingAuthorizationStatus::NOT_DETERMINED),
              "NOT_DETERMINED");
    EXPECT_EQ(veko::TrackingAuthorizationStatusName(veko::TrackingAuthorizationStatus::AUTHORIZED),
              "AUTHORIZED");
}

TEST(StringUtilsTest, AdTypeNames) {
    EXPECT_EQ(veko::StringUtils::GetAdType(veko::AdUnitType::Banner), "banner");
    EXPECT_EQ(veko::StringUtils::GetAdType(veko::AdUnitType::Interstitial), "interstitial");
    EXPECT_EQ(veko::StringUtils::GetAdType(veko::AdUnitType::Rewarded), "rewarded");
    // A value outside the three formats gives an empty name, not the name of another format.
    EXPECT_EQ(veko::StringUtils::GetAdType(static_cast<veko::AdUnitType>(3)), "");
}

TEST(StringUtilsTest, ValueOrOriginalTurnsEscapesIntoControlCharacters) {
    using veko::StringUtils;
    // In these literals "\\n" is two characters, a backslash and an n; the result holds one line
    // break.
    EXPECT_EQ(StringUtils::GetValueOrOriginal(std::string("\\n\\r"), "orig"), "\n\r");
    EXPECT_EQ(StringUtils::GetValueOrOriginal(std::string("Line 1\\nLine 2"), "orig"), "Line 1\nLine 2");
    // The input is two backslashes and an n. The second backslash and the n become a line break
    // and the first stays, so a doubled backslash does not protect the n.
    EXPECT_EQ(StringUtils::GetValueOrOriginal(std::string("\\\\n"), "orig"), "\\\n");
    // An empty value counts as absent. The original is returned as it is, with its own escapes
    // left unconverted.
    EXPECT_EQ(StringUtils::GetValueOrOriginal(std::string(), "keep \\n as is"), "keep \\n as is");
    EXPECT_EQ(StringUtils::GetValueOrOriginal(std::nullopt, "orig"), "orig");
    EXPECT_EQ(StringUtils::GetIosScheme("123"), "tarvel-123");
}

TEST(RandomUtilsTest, NumbersHaveEightDigits) {
    // A fixed seed gives the same 1000 draws on every run, so a failure can be repeated.
    engine::Random::InitState(12345);
    for (int i = 0; i < 1000; ++i) {
        const int n = veko::RandomUtils::GetRandomNumber();
        // From 10000000 up to but not including 100000000: exactly the numbers with eight digits
        // and no leading zero.
        ASSERT_GE(n, 10000000);
        ASSERT_LT(n, 100000000);
    }
}

}  // namespace
