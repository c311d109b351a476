#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/tween/Tweens.h"
#include "foundation/tests/ManualWorldTest.h"
#include "foundation/timing/AwaitExtensionMethods.h"

using engine::Routine;
using engine::Time;
using foundationtest::ManualWorldTest;
using Helper::Extensions::AwaitExtensionMethods;
using namespace std::chrono_literals;

namespace {

constexpr std::int64_t kNever = -1;

class Host : public engine::Component {};

Routine AwaitAndNote(engine::Wait awaiter, bool& resumed) {
    co_await awaiter;
    resumed = true;
}

engine::ValueTween<float> Quiet(float seconds) {
    return engine::Tweens::Virtual(0, 1, seconds, [](float) {});
}

class AwaitExtensionMethodsTest : public ManualWorldTest {
protected:
    Host* host = Make("host")->AddComponent<Host>();

    // Awaits in a routine: still waiting 1 ms of real time before `milliseconds`, over at `milliseconds`.
    void ExpectResumesAt(engine::Wait awaiter, std::int64_t milliseconds, float timeScale) {
        Time::SetTimeScale(timeScale);
        bool resumed = false;
        const engine::RoutineHandle handle = host->StartRoutine(AwaitAndNote(awaiter, resumed));
        EXPECT_FALSE(resumed);  // never inside the start
        if (milliseconds == kNever) {
            world.Step(1e6);
            EXPECT_FALSE(resumed);
        } else {
            if (milliseconds > 0) {
                world.Step(static_cast<double>(milliseconds - 1) / 1000.0);
                EXPECT_FALSE(resumed);
            }
            world.Step(milliseconds > 0 ? 0.001 : 0.0);
            EXPECT_TRUE(resumed);
        }
        host->StopRoutine(handle);
        Time::SetTimeScale(1.0f);
    }
};

TEST_F(AwaitExtensionMethodsTest, ATimeSpanIsAwaitedInWholeMillisecondsOfRealTime) {
    const struct {
        const char* what;
        engine::Wait awaiter;
        float timeScale;
        std::int64_t milliseconds;
    } cases[] = {
        {"350 ms", AwaitExtensionMethods::GetAwaiter(350ms), 1.0f, 350},
        {"350 ms while the time scale is 0", AwaitExtensionMethods::GetAwaiter(350ms), 0.0f, 350},
        {"350 ms at double speed", AwaitExtensionMethods::GetAwaiter(350ms), 2.0f, 350},
        {"350.9 ms truncated", AwaitExtensionMethods::GetAwaiter(350900us), 1.0f, 350},
        {"0.3509 s as a double", AwaitExtensionMethods::GetAwaiter(std::chrono::duration<double>(0.3509)),
         1.0f, 350},
        {"2 s", AwaitExtensionMethods::GetAwaiter(2s), 1.0f, 2000},
        {"0.9 ms is 0 ms: the next frame", AwaitExtensionMethods::GetAwaiter(900us), 1.0f, 0},
        {"negative counts as 0", AwaitExtensionMethods::GetAwaiter(-5s), 1.0f, 0},
        {"infinite never ends",
         AwaitExtensionMethods::GetAwaiter(
             std::chrono::duration<double>(std::numeric_limits<double>::infinity())),
         1.0f, kNever},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectResumesAt(c.awaiter, c.milliseconds, c.timeScale);
    }
}

TEST_F(AwaitExtensionMethodsTest, ATweenIsAwaitedForItsDelayAndLoopsAsTheyReadAtTheCall) {
    using MakeTween = engine::Tween (*)();
    const struct {
        const char* what;
        MakeTween make;
        bool killAfterTheCall;
        float timeScale;
        std::int64_t milliseconds;
    } cases[] = {
        {"0.25 s after a 0.1 s delay", [] { return engine::Tween(Quiet(0.25f).SetDelay(0.1f)); }, false, 1.0f,
         350},
        {"the same, killed right after the call", [] { return engine::Tween(Quiet(0.25f).SetDelay(0.1f)); },
         true, 1.0f, 350},
        {"the same while the time scale is 0", [] { return engine::Tween(Quiet(0.25f).SetDelay(0.1f)); },
         false, 0.0f, 350},
        {"0.1 s, three loops", [] { return engine::Tween(Quiet(0.1f).SetLoops(3)); }, false, 1.0f, 300},
        {"endless loops never end", [] { return engine::Tween(Quiet(0.1f).SetLoops(-1)); }, false, 1.0f,
         kNever},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Tween tween = c.make();
        const engine::Wait awaiter = AwaitExtensionMethods::GetAwaiter(tween);
        if (c.killAfterTheCall)
            tween.Kill();
        ExpectResumesAt(awaiter, c.milliseconds, c.timeScale);
        tween.Kill();
    }
}

}  // namespace
