#pragma once
// A fixture for the SDK core's tests: a world on a manual clock, a fresh in-memory preference store, fresh
// platform stand-ins, the SDK logger back at Error, and every log line captured.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "platform/adid/AdvertisingIdService.h"
#include "platform/appservices/AppServices.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/social/SocialSdk.h"
#include "platform/storereview/StoreReview.h"
#include "sdk/core/Log.h"

namespace sdk_test {

class SdkCoreTest : public ::testing::Test {
protected:
    SdkCoreTest() : clock(std::make_shared<engine::ManualClock>()), world(clock) {
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        veko::Log::SetLogLevel(veko::LogLevel::Error);
        platform::adid::AdvertisingIdService::Install(nullptr);
        platform::appservices::AppServices::Install(nullptr);
        platform::attribution::AttributionSdk::Install(nullptr);
        platform::bridge::PlatformBridge::Install(nullptr);
        platform::social::SocialSdk::Install(nullptr);
        platform::storereview::StoreReview::Install(nullptr);
    }
    ~SdkCoreTest() override {
        veko::Log::SetLogLevel(veko::LogLevel::Error);
        engine::Prefs::Use(nullptr);
    }

    // Every captured line, of any kind.
    std::vector<std::string> AllLines() const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : log.Lines())
            lines.push_back(line.message);
        return lines;
    }
    bool AnyLineContains(std::string_view fragment) const {
        const std::vector<std::string> lines = AllLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::World world;
    engine::ScopedLogCapture log;
};

}  // namespace sdk_test
