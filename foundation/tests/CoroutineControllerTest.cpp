/*
 * Checks the static calls that delay an action or run a routine on a shared controller object. The
 * tests step frames of 0.1 s by hand and read the frame numbers in the journal to see which clock
 * a wait follows and when stopping takes effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tests/ManualWorldTest.h"
#include "foundation/timing/CoroutineController.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using foundationtest::ManualWorldTest;
using Helper::CoroutineSystem::CoroutineController;
using Lines = std::vector<std::string>;

namespace {

// The loop has no exit, so this routine ends only when it is stopped. The wait hands control back
// once per frame.
Routine Ticks(Lines& journal) {
    for (;;) {
        journal.push_back("tick@" + std::to_string(Time::FrameCount()));
        co_await engine::WaitForNextFrame();
    }
}

class CoroutineControllerTest : public ManualWorldTest {
protected:
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
};

TEST_F(CoroutineControllerTest, DelayedActionsFollowTheirClockAndAnEmptyOneOnlyWaits) {
    Time::SetTimeScale(0.0f);
    CoroutineController::DoAfterGivenTime(0.2f, Note("scaled"));
    CoroutineController::DoAfterGivenUnscaledTime(0.2f, Note("real"));
    Time::SetFixedDeltaTime(0.1f);
    CoroutineController::DoAfterFixedUpdate(Note("fixed"));
    // A missing action is accepted here: the handle runs for the length of the wait, then ends
    // without an error in the log.
    const RoutineHandle empty = CoroutineController::DoAfterGivenTime(0.1f, nullptr);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(empty.IsRunning());
    Frames(3, 0.1);
    // During frames 1 to 3 only real time moves, which gives real@2. From frame 4 scaled time
    // moves too: the 0.1 s fixed step is over in frame 4 and the 0.2 s wait in frame 5.
    Time::SetTimeScale(1.0f);
    Frames(3, 0.1);
    EXPECT_EQ(journal, (Lines{"real@2", "fixed@4", "scaled@5"}));
    EXPECT_FALSE(empty.IsRunning());
    EXPECT_EQ(RootsNamed("~CoroutineController").size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CoroutineControllerTest, BeginRunsTheFirstStepAtOnceAndEndStopsIt) {
    const RoutineHandle ticks = CoroutineController::Begin(Ticks(journal));
    EXPECT_EQ(journal, (Lines{"tick@0"}));
    Frames(2, 0.1);
    CoroutineController::End(ticks);
    CoroutineController::End(RoutineHandle{});
    // Stopped in the same frame it was scheduled in, so the action is never called.
    const RoutineHandle cancelled = CoroutineController::DoAfterGivenTime(0.1f, Note("cancelled"));
    CoroutineController::End(cancelled);
    Frames(2, 0.1);
    EXPECT_EQ(journal, (Lines{"tick@0", "tick@1", "tick@2"}));
    EXPECT_FALSE(ticks.IsRunning());
}

}  // namespace
