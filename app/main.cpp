// The game executable: a world on the real clock with the engine's services attached.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/StandardServices.h"

namespace {

std::atomic<bool> g_stopRequested{false};

void RequestStop(int) { g_stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
    const app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "bandsponge: %s\n%s", line.error.c_str(), app::UsageText().c_str());
        return 2;
    }

    const std::filesystem::path prefsFile =
        line.dataDir.empty() ? engine::DefaultPrefsPath(engine::Device::Facts().productName)
                             : std::filesystem::path(line.dataDir) / "prefs.sqlite";
    std::error_code ec;
    std::filesystem::create_directories(prefsFile.parent_path(), ec);
    engine::Prefs::Use(engine::PreferenceStore::OpenFile(prefsFile));

    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);

    engine::World world;
    engine::StandardServices services(world);
    world.GetTime().SetTargetFrameRate(60);
    world.Loop().AddHook(engine::Stage::EndOfFrame, [&world, &line] {
        if (g_stopRequested || (line.frames && world.GetTime().FrameCount() >= *line.frames)) {
            world.RequestQuit();
        }
    });

    engine::Logger::Log("bandsponge: running without scenes yet (" +
                        std::string(line.frames ? std::to_string(*line.frames) + " frames" : "until stopped") +
                        ")");
    world.Run();
    return 0;
}
