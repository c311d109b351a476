// A play session as a player has it, from the process's start: the boot scene and its wait, the game scene,
// three levels won by scripted touches (the second win starts the next skin's trial: its dissolve and the new
// environment), then the skins shop opened from the HUD. The game runs as the executable runs it (the SDK
// started before the first scene, the boot scene first), on the manual clock at 1/60 s a frame and paced
// to 60 frames a second as the game is, with the null renderer or the GL renderer on the offscreen EGL surface (the frame waits for the driver to finish).
//
// Each session runs in a child process of its own, so nothing an earlier session made is kept. Per frame:
// the main thread's CPU time and the wall time. Counters, in milliseconds unless said:
//   cpu_p50 / cpu_p99 / cpu_max   main-thread CPU time of a frame, all frames after the first
//   cpu_over_16_7                 frames after the first over 16.7 ms (count)
//   wall_p50 / wall_p99 / wall_max / wall_over_16_7   the same in wall time
//   start                         from the process's start to the end of its first frame
//   build_frame                   the frame that builds the game scene (wall)
//   first_game_frame              the first frame that shows the game scene (wall; _cpu: main thread)
//   frames, levels_won, skin_changes, shop_opened (1 when it did)
// The longest frames are printed with what the session was doing.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AssetDirectory.h"
#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Core.h"
#include "bench/PhoneScreen.h"
#include "engine/device/Device.h"
#include "engine/gfx/EglOffscreenSurface.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/NullRenderer.h"
#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/StandardServices.h"
#include "game/boot/BootScene.h"
#include "game/core/GameplayController.h"
#include "game/core/GameplayEvents.h"
#include "game/level/Level.h"
#include "game/mechanics/Node.h"
#include "game/scene/GameScene.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/panels/SkinsShopButton.h"
#include "game/skins/panels/SkinsShopPanel.h"
#include "sdk/core/AutoInitialize.h"
#include "sdk/ui/consent/GDPRUI.h"
#include "sdk/ui/rateus/VekoReview.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 60 * 120;
constexpr int kDragFrames = 8;
constexpr int kDragGap = 30;  // frames between two bands: the last one's attach has settled
constexpr int kLevels = 3;
constexpr double kBudgetMs = 1000.0 / 60.0;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double MsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

enum class Phase { Boot, Game, Playing, Won, Shop };

const char* PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Boot:
            return "boot";
        case Phase::Game:
            return "game scene";
        case Phase::Playing:
            return "playing";
        case Phase::Won:
            return "after a win";
        case Phase::Shop:
            return "shop";
    }
    return "";
}

struct FrameRecord {
    double cpuMs = 0.0;
    double wallMs = 0.0;
    int phase = 0;
    int textureUploads = 0;  // GL only, as the renderer counts them
    int meshUploads = 0;
    int textRasterised = 0;
};

struct Summary {
    double startMs = 0.0;
    int buildFrame = -1;  // the frame whose end built the game scene
    int levelsWon = 0;
    int skinChanges = 0;
    int shopOpened = 0;
};

engine::Vector2 Screen(engine::Vector3 point) {
    point.y = Gameplay::GameplayController::kTouchAreaHeight;
    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(point);
    return {s.x, s.y};
}

// Every band of the level laid on its pair's line, one after another from `frame`.
engine::InputScript PlayLevel(const Gameplay::Level& level, std::int64_t frame) {
    engine::InputScript script;
    for (const engine::Ref<Gameplay::Node>& ref : level.nodes) {
        const Gameplay::Node* node = ref.Get();
        if (node == nullptr || node->NodeType == 1 || node->TwinNode.Get() == nullptr)
            continue;
        script.Drag(frame, Screen(node->Position()), Screen(node->TwinNode->Position()), kDragFrames);
        frame += kDragFrames + kDragGap;
    }
    return script;
}

// The session, in this (child) process; the frames go to `records`.
Summary RunSession(bool gl, const Clock::time_point start, std::vector<FrameRecord>& records) {
    Summary summary;
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    const engine::ScopedDeviceFacts screen(bench::PhoneScreen());
    engine::World world(std::make_shared<engine::ManualClock>());

    std::unique_ptr<engine::gfx::EglOffscreenSurface> surface;
    std::unique_ptr<engine::gfx::SceneRenderer> renderer;
    engine::gfx::GlRenderer* glRenderer = nullptr;
    if (gl) {
        std::string whyNot;
        surface = engine::gfx::EglOffscreenSurface::Create({540, 960}, &whyNot);
        std::unique_ptr<engine::gfx::GlRenderer> made;
        if (surface != nullptr)
            made = engine::gfx::GlRenderer::Create(*surface, {}, &whyNot);
        if (made == nullptr) {
            std::fprintf(stderr, "no OpenGL 3.3 through EGL: %s\n", whyNot.c_str());
            return summary;
        }
        glRenderer = made.get();
        renderer = std::move(made);
    } else {
        renderer = std::make_unique<engine::gfx::NullRenderer>();
    }

    const engine::StandardServices services(world);
    engine::console::DebugConsole& console = engine::console::DebugConsole::Init();
    const engine::console::ConsoleInputHook consoleHook(console, world);
    world.Loop().AddHook(engine::Stage::Render, [&] {
        renderer->RenderFrame();
        if (glRenderer != nullptr)
            glRenderer->Finish();
    });
    world.Scenes().SceneLoaded.Subscribe([&](engine::Scene&) { renderer->Prepare(); });
    veko::VekoReview::RegisterTemplate(world.Templates());
    veko::GDPRUI::RegisterTemplate(world.Templates());
    veko::AutoInitialize::OnLoadBeforeScene();
    Gameplay::RegisterBootScene(world);
    Gameplay::RegisterGameScene(world);

    int started = 0;
    const auto onStarted = Gameplay::GameplayEvents::OnLevelStarted.Subscribe([&] { ++started; });
    const auto onWon =
        Gameplay::GameplayEvents::OnLevelSuccessful.Subscribe([&] { ++summary.levelsWon; });
    engine::EventToken onSkin{};
    GlobalSkinsProcessor* skins = nullptr;

    world.Scenes().LoadScene(Gameplay::kBootSceneName);
    Phase phase = Phase::Boot;
    int scripted = 0;         // levels given their bands
    int shopFrame = -1;       // when the shop button was tapped
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        const double cpu = ThreadCpuMs();
        const Clock::time_point wall = Clock::now();
        world.Step(kFrame);
        const engine::gfx::FrameStats& stats = renderer->LastFrameStats();
        records.push_back({ThreadCpuMs() - cpu, MsSince(wall), static_cast<int>(phase), stats.textureUploads,
                           stats.meshUploads, stats.textRasterised});
        if (frame == 0)
            summary.startMs = MsSince(start);
        // Paced as the game paces its frames, so waits last as long as a player's.
        std::this_thread::sleep_until(wall + std::chrono::microseconds(16667));

        auto* flow = engine::Object::FindObjectOfType<Gameplay::GameplayController>();
        if (phase == Phase::Boot) {
            if (flow == nullptr)
                continue;
            summary.buildFrame = frame;
            phase = Phase::Game;
            skins = engine::Object::FindObjectOfType<GlobalSkinsProcessor>();
            if (skins != nullptr)
                onSkin = skins->OnSkinChange.Subscribe(
                    [&](const std::shared_ptr<const EnvironSkinAssetData>&) { ++summary.skinChanges; });
        }
        if (phase == Phase::Shop) {
            auto* shop = engine::Object::FindObjectOfType<Prototypes::Kestrel::SkinsShopPanel>();
            if (shop != nullptr && shop->IsOpen())
                summary.shopOpened = 1;
            if (frame - shopFrame > 120)
                break;
            continue;
        }
        if (flow == nullptr)
            continue;
        // A level that has started and takes touches gets its bands; after the last win, the shop.
        if (summary.levelsWon >= kLevels) {
            if (Gameplay::GameplayEvents::IsInputOn() && started > kLevels) {
                if (auto* button = engine::Object::FindObjectOfType<SkinsShopButton>()) {
                    const engine::Vector3 at = button->GetTransform().Position();
                    engine::InputScript script;
                    script.Tap(world.GetTime().FrameCount() + 1, {at.x, at.y});
                    engine::Input::SetScript(std::move(script));
                    shopFrame = frame;
                    phase = Phase::Shop;
                }
            }
            continue;
        }
        if (scripted < started && Gameplay::GameplayEvents::IsInputOn() && flow->CurrentLevel() != nullptr) {
            engine::Input::SetScript(PlayLevel(*flow->CurrentLevel(), world.GetTime().FrameCount() + 1));
            scripted = started;
            phase = Phase::Playing;
        } else if (summary.levelsWon == scripted && scripted > 0) {
            phase = Phase::Won;
        }
    }
    Gameplay::GameplayEvents::OnLevelStarted.Unsubscribe(onStarted);
    Gameplay::GameplayEvents::OnLevelSuccessful.Unsubscribe(onWon);
    if (skins != nullptr && engine::Object::FindObjectOfType<GlobalSkinsProcessor>() == skins)
        skins->OnSkinChange.Unsubscribe(onSkin);
    world.Quit();
    engine::Input::Reset();
    return summary;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Runs the session in a child process and reads its frames and summary back through a pipe.
bool RunInChild(bool gl, Summary& summary, std::vector<FrameRecord>& records) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(fds[0]);
        const Clock::time_point start = Clock::now();
        std::vector<FrameRecord> frames;
        frames.reserve(kMaxFrames);
        const Summary result = RunSession(gl, start, frames);
        const auto write = [&](const void* data, std::size_t size) {
            const char* p = static_cast<const char*>(data);
            while (size > 0) {
                const ssize_t n = ::write(fds[1], p, size);
                if (n <= 0)
                    _exit(3);
                p += n;
                size -= static_cast<std::size_t>(n);
            }
        };
        const std::size_t count = frames.size();
        write(&result, sizeof result);
        write(&count, sizeof count);
        write(frames.data(), count * sizeof(FrameRecord));
        close(fds[1]);
        _exit(0);  // the session's threads and statics end with the process
    }
    close(fds[1]);
    std::vector<char> bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (bytes.size() < sizeof(Summary) + sizeof(std::size_t))
        return false;
    std::memcpy(&summary, bytes.data(), sizeof summary);
    std::size_t count = 0;
    std::memcpy(&count, bytes.data() + sizeof summary, sizeof count);
    if (bytes.size() != sizeof summary + sizeof count + count * sizeof(FrameRecord))
        return false;
    records.resize(count);
    std::memcpy(records.data(), bytes.data() + sizeof summary + sizeof count, count * sizeof(FrameRecord));
    return true;
}

void Report(benchmark::State& state, const char* name, const Summary& summary,
            const std::vector<FrameRecord>& records) {
    std::vector<double> cpu;
    std::vector<double> wall;
    for (std::size_t i = 1; i < records.size(); ++i) {
        cpu.push_back(records[i].cpuMs);
        wall.push_back(records[i].wallMs);
    }
    const auto over = [](const std::vector<double>& v) {
        return static_cast<double>(std::count_if(v.begin(), v.end(), [](double ms) { return ms > kBudgetMs; }));
    };
    const auto max = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    state.counters["cpu_p50"] = Percentile(cpu, 0.5);
    state.counters["cpu_p99"] = Percentile(cpu, 0.99);
    state.counters["cpu_max"] = max(cpu);
    state.counters["cpu_over_16_7"] = over(cpu);
    state.counters["wall_p50"] = Percentile(wall, 0.5);
    state.counters["wall_p99"] = Percentile(wall, 0.99);
    state.counters["wall_max"] = max(wall);
    state.counters["wall_over_16_7"] = over(wall);
    state.counters["start"] = summary.startMs;
    const auto at = [&](int frame) {
        return frame >= 0 && static_cast<std::size_t>(frame) < records.size()
                   ? records[static_cast<std::size_t>(frame)].wallMs
                   : -1.0;
    };
    state.counters["build_frame"] = at(summary.buildFrame);
    state.counters["first_game_frame"] = at(summary.buildFrame + 1);
    state.counters["first_game_frame_cpu"] =
        static_cast<std::size_t>(summary.buildFrame + 1) < records.size()
            ? records[static_cast<std::size_t>(summary.buildFrame + 1)].cpuMs
            : -1.0;
    state.counters["frames"] = static_cast<double>(records.size());
    state.counters["levels_won"] = summary.levelsWon;
    state.counters["skin_changes"] = summary.skinChanges;
    state.counters["shop_opened"] = summary.shopOpened;

    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return records[a].wallMs > records[b].wallMs; });
    std::printf("%s: the longest frames (wall / main-thread CPU, ms; GL uploads of textures, meshes, text)\n",
                name);
    for (std::size_t i = 0; i < std::min<std::size_t>(8, order.size()); ++i) {
        const FrameRecord& r = records[order[i]];
        std::printf("  frame %5zu  %8.2f / %8.2f  %-12s %3d %3d %3d\n", order[i], r.wallMs, r.cpuMs,
                    PhaseName(static_cast<Phase>(r.phase)), r.textureUploads, r.meshUploads, r.textRasterised);
    }
}

void Session(benchmark::State& state, bool gl, const char* name) {
    Summary summary;
    std::vector<FrameRecord> records;
    for (auto _ : state) {
        records.clear();
        if (!RunInChild(gl, summary, records) || records.empty()) {
            state.SkipWithError("the session did not run (see its log)");
            return;
        }
    }
    if (summary.levelsWon < kLevels || summary.shopOpened == 0)
        state.SkipWithError("the session did not win three levels and open the shop");
    Report(state, name, summary, records);
}

void BM_PlaySessionNullRenderer(benchmark::State& state) {
    Session(state, false, "null renderer");
}
BENCHMARK(BM_PlaySessionNullRenderer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_PlaySessionGlRenderer(benchmark::State& state) {
    Session(state, true, "GL renderer");
}
BENCHMARK(BM_PlaySessionGlRenderer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The game reads its data relative to the project's root, which lies above the build tree.
    std::error_code ec;
    if (const auto root = app::FindAssetRoot(std::filesystem::current_path(ec),
                                             std::filesystem::read_symlink("/proc/self/exe", ec)))
        std::filesystem::current_path(*root, ec);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
