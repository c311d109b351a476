// The game-config answer as it comes off the wire (a serialized Config), handled as a successful fetch.
// There is no endpoint, so the client opens no channel and nothing leaves the process.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "platform/appservices/AppServices.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    veko::VekoGameConfig::Config answer;
    if (!answer.ParseFromArray(data, static_cast<int>(size)))
        return 0;
    engine::ScopedLogCapture log;
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    platform::appservices::AppServices::Install(nullptr);
    veko::Endpoints::Use(veko::Endpoints{});
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    {
        engine::World world(std::make_shared<engine::ManualClock>());
        veko::VekoGameConfig& gameConfig = veko::VekoGameConfig::Instance();
        gameConfig.Init();
        gameConfig.OnGetGameConfigSuccess(answer);
        world.Step(0.1);
        gameConfig.OnApplicationQuit();
    }
    veko::Log::SetLogLevel(veko::LogLevel::Error);
    engine::Prefs::Use(nullptr);
    fuzz::CheckLogLines(log);
    return 0;
}
