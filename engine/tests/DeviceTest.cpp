/*
 * Checks the device facts that engine code reads through a process-wide current value. The first
 * test inspects the desktop defaults, with exact values for the fixed facts and loose bounds for
 * those that depend on the host machine. The second stacks scoped overrides over the current facts
 * and sees them unwind in reverse order. The last pins enum values to the exact strings their name
 * functions return.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/device/Device.h"

using engine::Device;
using engine::DeviceFacts;
using engine::NetworkReachability;
using engine::RuntimePlatform;
using engine::ScopedDeviceFacts;
using engine::SystemLanguage;

namespace {

TEST(Device, DesktopFactsDescribeAPhoneSizedLinuxWindowOnThisMachine) {
    const DeviceFacts facts = DeviceFacts::Desktop();
    EXPECT_EQ(facts.platform, RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(facts.isPlaying);
    EXPECT_FALSE(facts.isEditor);
    EXPECT_EQ(facts.screenWidth, 540);
    EXPECT_EQ(facts.screenHeight, 960);
    EXPECT_EQ(facts.safeArea, engine::Rect(0, 0, 540, 960));
    EXPECT_EQ(facts.cultureName, "en-US");
    EXPECT_EQ(engine::SystemLanguageName(facts.systemLanguage), "English");
    EXPECT_EQ(facts.reachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    // The last component of the data path must equal the product name, whatever directory comes
    // before it.
    EXPECT_EQ(facts.persistentDataPath.filename(), facts.productName);
    // Core count, memory and the strings below vary by machine, so the checks ask only for a
    // plausible or non-empty value.
    EXPECT_GE(facts.processorCount, 1);
    EXPECT_GT(facts.systemMemoryMB, 0);
    EXPECT_FALSE(facts.processorType.empty());
    EXPECT_FALSE(facts.operatingSystem.empty());
    EXPECT_FALSE(facts.deviceModel.empty());

    // A stable, opaque id: 32 hex digits, the same on every read.
    ASSERT_EQ(facts.deviceUniqueIdentifier.size(), 32u);
    for (const char c : facts.deviceUniqueIdentifier) {
        // std::isxdigit is undefined for negative values, and plain char may be signed, hence the
        // cast.
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << facts.deviceUniqueIdentifier;
    }
    EXPECT_EQ(DeviceFacts::Desktop().deviceUniqueIdentifier, facts.deviceUniqueIdentifier);
}

TEST(Device, ScopedFactsReplaceTheCurrentOnesAndRestoreThem) {
    // Start from the defaults, since the checks below rely on a width of 540 and on the
    // LinuxPlayer platform.
    Device::Reset();
    const std::string desktopModel = Device::Facts().deviceModel;
    {
        DeviceFacts phone = Device::Facts();
        phone.platform = RuntimePlatform::Android;
        phone.reachability = NetworkReachability::NotReachable;
        phone.systemLanguage = SystemLanguage::ChineseSimplified;
        phone.cultureName = "zh-CN";
        phone.deviceModel = "Phone X";
        ScopedDeviceFacts asPhone(phone);
        EXPECT_EQ(Device::Facts().platform, RuntimePlatform::Android);
        {
            // This copy starts from the phone's facts, not the desktop's, so fields left alone,
            // such as the zh-CN culture, carry through the inner override.
            DeviceFacts tablet = Device::Facts();
            tablet.screenWidth = 1920;
            tablet.screenHeight = 1200;
            tablet.dpi = 320;
            ScopedDeviceFacts asTablet(tablet);
            EXPECT_EQ(Device::Facts().screenWidth, 1920);
            EXPECT_EQ(Device::Facts().cultureName, "zh-CN");
        }
        // The inner scope has ended: the width falls back from 1920 to 540, while the phone's
        // model is still in force.
        EXPECT_EQ(Device::Facts().screenWidth, 540);
        EXPECT_EQ(Device::Facts().deviceModel, "Phone X");
    }
    EXPECT_EQ(Device::Facts().platform, RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Device::Facts().deviceModel, desktopModel);
}

TEST(Device, NamesAreTheOnesTheBackendsRead) {
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::Afrikaans), "Afrikaans");
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);  // 43 names
    EXPECT_EQ(engine::NetworkReachabilityName(NetworkReachability::ReachableViaCarrierDataNetwork),
              "ReachableViaCarrierDataNetwork");
    EXPECT_EQ(engine::RuntimePlatformName(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
}

}  // namespace
