// One frame of the game scene (a level in play: sponge, table, HUD and target card at 540 x 960): the whole
// frame loop with the null renderer, and with the GL renderer on whatever EGL offers without a window
// (Mesa's software driver on machines without a GPU), with 4x multisampling as the game draws and without.
// The GL frame waits for the driver to finish, so its time is what a frame costs on this machine; the null
// frame is the CPU work every renderer does anyway. Counters: draw calls and triangles of the frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "bench/PhoneScreen.h"
#include "engine/device/Device.h"
#include "engine/gfx/EglOffscreenSurface.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/NullRenderer.h"
#include "engine/prefs/Prefs.h"
#include "game/scene/GameScene.h"

namespace {

// The game scene on a manual clock, drawn by `renderer` in the Render stage. `settle` runs after each of
// the frames before the measured ones: a GL run waits for the driver there, or the first measured frames
// would pay for all the lead-in frames' drawing still queued in it (nothing else waits for the driver
// without multisampling; with it, the resolve does).
class GameWorld {
public:
    explicit GameWorld(engine::gfx::SceneRenderer& renderer, const std::function<void()>& settle = {}) {
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        world_.Loop().AddHook(engine::Stage::Render, [&renderer] { renderer.RenderFrame(); });
        Gameplay::RegisterGameScene(world_);
        world_.Scenes().LoadScene(Gameplay::kGameSceneName);
        for (int i = 0; i < 120; ++i) {  // two seconds in: the sponge has landed, textures are uploaded
            Frame();
            if (settle)
                settle();
        }
    }
    void Frame() { world_.Step(1.0 / 60.0); }

private:
    engine::ScopedDeviceFacts screen_{bench::PhoneScreen()};
    engine::World world_{std::make_shared<engine::ManualClock>()};
};

void Report(benchmark::State& state, const engine::gfx::FrameStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_triangles"] = stats.triangles;
    state.counters["ui_draws"] = stats.uiDraws;
}

void BM_GameFrameNullRenderer(benchmark::State& state) {
    engine::gfx::NullRenderer renderer;
    GameWorld game(renderer);
    for (auto _ : state)
        game.Frame();
    Report(state, renderer.LastFrameStats());
}
BENCHMARK(BM_GameFrameNullRenderer)->Unit(benchmark::kMillisecond);

void BM_GameFrameGlRenderer(benchmark::State& state) {
    std::string whyNot;
    auto surface = engine::gfx::EglOffscreenSurface::Create({540, 960}, &whyNot);
    std::unique_ptr<engine::gfx::GlRenderer> renderer;
    if (surface != nullptr)
        renderer = engine::gfx::GlRenderer::Create(*surface, {static_cast<int>(state.range(0))}, &whyNot);
    if (renderer == nullptr) {
        state.SkipWithError(("no OpenGL 3.3 through EGL: " + whyNot).c_str());
        return;
    }
    state.SetLabel(renderer->RendererString());
    GameWorld game(*renderer, [&renderer] { renderer->Finish(); });
    for (auto _ : state) {
        game.Frame();
        renderer->Finish();
    }
    Report(state, renderer->LastFrameStats());
}
// The driver draws on threads of its own: wall time is the frame's cost. The argument is the multisampling
// (4, as the game draws, and none).
BENCHMARK(BM_GameFrameGlRenderer)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
