// Cost of one frame's scan of a long input script: a replay of many long drags must not cost each frame the
// length of the whole script.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/input/InputScript.h"

namespace {

// A script of `events` single-frame moves; each iteration takes the one event due in its frame.
void BM_InputScriptTakeDue(benchmark::State& state) {
    const auto events = static_cast<std::int64_t>(state.range(0));
    engine::InputScript script;
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (script.Empty()) {
            state.PauseTiming();
            for (std::int64_t i = 1; i <= events; ++i)
                script.AtFrame(frame + i, engine::InputEvent::PointerMove({1.0f, 2.0f}));
            state.ResumeTiming();
        }
        ++frame;
        benchmark::DoNotOptimize(script.TakeDue(frame, 0.0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InputScriptTakeDue)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
