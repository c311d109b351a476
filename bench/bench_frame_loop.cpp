// Cost of the frame loop per updated component and per resumed routine, headless on the manual clock.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Core.h"

namespace {

// Two of the benchmarks fill a fresh World with their load and step it once untimed, so that
// first-frame work stays out of the measurement; each timed iteration is then one World::Step. The
// third steps an empty World, which gives the fixed cost of a frame to set against the loaded
// ones.
class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    float angle = 0.0f;
};

class RoutineHost : public engine::Component {};

// Never finishes, so each routine is still there to resume in every timed frame. The reference
// lives on in the suspended coroutine, so the caller's int must outlast the last resume.
engine::Routine EveryFrame(int& ticks) {
    for (;;) {
        co_await engine::WaitForNextFrame();
        ++ticks;
    }
}

// Reports seconds per item next to the time per frame.
void CountPerItem(benchmark::State& state, int items) {
    state.SetItemsProcessed(state.iterations() * items);
    // The rate flag gives items x iterations / time and kInvert flips it: 10000 items in a 2 ms
    // frame are 5,000,000 per second, shown as 200 ns each.
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(items),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameLoopUpdatedComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world(std::make_shared<engine::ManualClock>());
    for (int i = 0; i < count; ++i)
        world.CreateGameObject("spinner")->AddComponent<Spinner>();
    world.Step(0.016);  // everyone's Start
    for (auto _ : state)
        world.Step(0.016);
    CountPerItem(state, count);
}
BENCHMARK(BM_FrameLoopUpdatedComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameLoopResumedRoutines(benchmark::State& state) {
    // Keep this a multiple of 100: hosts are count / 100 in whole numbers, while the per-item
    // figure divides by count itself.
    const int count = static_cast<int>(state.range(0));
    engine::World world(std::make_shared<engine::ManualClock>());
    int ticks = 0;
    // 100 routines per host, as a busy timing-service host would carry.
    for (int h = 0; h < count / 100; ++h) {
        auto* host = world.CreateGameObject("host")->AddComponent<RoutineHost>();
        for (int r = 0; r < 100; ++r)
            host->StartRoutine(EveryFrame(ticks));
    }
    world.Step(0.016);
    for (auto _ : state)
        world.Step(0.016);
    benchmark::DoNotOptimize(ticks);
    CountPerItem(state, count);
}
BENCHMARK(BM_FrameLoopResumedRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameLoopEmptyFrame(benchmark::State& state) {
    engine::World world(std::make_shared<engine::ManualClock>());
    for (auto _ : state)
        world.Step(0.016);
}
BENCHMARK(BM_FrameLoopEmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
