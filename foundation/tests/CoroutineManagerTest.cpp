/*
 * Pins down when delayed actions run, what cancels them, and how chains of routines behave when
 * they or their host go away. Static calls schedule work on one manager object, which the first
 * call creates if none exists. The tests step frames by hand and compare frame-stamped journal
 * entries or run counters. Because pending work lives on that object, destroying it, deactivating
 * it or unloading its scene drops whatever was still waiting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/tests/ManualWorldTest.h"
#include "foundation/timing/CoroutineManager.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using foundationtest::ManualWorldTest;
using HolmGames::CoroutineSystem::CoroutineManager;
using Lines = std::vector<std::string>;

namespace {

// Lets a test run code inside the Update stage of a frame, which a call made between two steps
// cannot do.
class Updater : public engine::Component {
public:
    void Update() override {
        // Calling an empty std::function would throw, and the tests clear this callback after one
        // use.
        if (onUpdate)
            onUpdate();
    }
    std::function<void()> onUpdate;
};

// A manager with a routine that can be started and stopped by name.
class NamedRoutinesManager : public CoroutineManager {
public:
    using CoroutineManager::RegisterRoutine;
};

std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

// The name is copied into the coroutine so that it survives the waits; the journal is a reference
// and must outlive the routine.
Routine Noted(Lines& journal, std::string name, double seconds) {
    journal.push_back(At(name + " start"));
    co_await engine::WaitForSeconds(seconds);
    journal.push_back(At(name + " end"));
}

class CoroutineManagerTest : public ManualWorldTest {
protected:
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(At(what)); };
    }
};

TEST_F(CoroutineManagerTest, DelayedActionsRunInTheFrameTheirWaitEndsAndNeverInsideTheCall) {
    // Frames are the wait divided by the time each one adds, rounded up, and at least 1. For
    // example, 0.25 s needs three frames of 0.1 s, and 0.5 s at half speed needs ten, since each
    // adds 0.05 s. The 0.3 s case guards against rounding: 0.3f is slightly more than three times
    // 0.1 in double, so a plain comparison would take a fourth frame.
    const struct {
        const char* what;
        bool unscaled;
        float wait;
        float timeScale;
        std::int64_t frames;  // frames of 0.1 s real time after the call; -1: not within 30
    } cases[] = {
        {"0 s scaled", false, 0.0f, 1.0f, 1},
        {"0.25 s scaled", false, 0.25f, 1.0f, 3},
        {"0.3 s scaled: exactly three frames", false, 0.3f, 1.0f, 3},
        {"0.5 s scaled at half speed", false, 0.5f, 0.5f, 10},
        {"0.5 s scaled while the time scale is 0", false, 0.5f, 0.0f, -1},
        {"0.5 s real while the time scale is 0", true, 0.5f, 0.0f, 5},
        {"0 s real", true, 0.0f, 1.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(c.timeScale);
        const std::int64_t calledAt = Time::FrameCount();
        // Stays -1 if the action never runs, matching the marker used in the table.
        std::int64_t ranAt = -1;
        int runs = 0;
        const auto action = [&] {
            ranAt = Time::FrameCount();
            ++runs;
        };
        const RoutineHandle handle = c.unscaled ? CoroutineManager::DoAfterGivenUnscaledTime(c.wait, action)
                                                : CoroutineManager::DoAfterGivenTime(c.wait, action);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(handle.IsRunning());
        // Stops at the first run or after 30 frames, so a wait that never ends cannot hang the
        // test.
        for (int i = 0; i < 30 && runs == 0; ++i)
            world.Step(0.1);
        // Extra frames would reveal an action that runs a second time.
        Frames(3, 0.1);
        // The marker is compared as it is; subtracting the calling frame from it would no longer
        // give -1.
        EXPECT_EQ(ranAt == -1 ? -1 : ranAt - calledAt, c.frames);
        EXPECT_EQ(runs, c.frames == -1 ? 0 : 1);
        EXPECT_EQ(handle.IsRunning(), c.frames == -1);
        // The action refers to locals of this pass, so one that is still pending must not outlive
        // it. For actions that have run, the call does nothing.
        CoroutineManager::StopChildCoroutine(handle);
    }
}

TEST_F(CoroutineManagerTest,
       AZeroWaitScheduledDuringAFrameRunsInTheNextOneAndASelfReschedulingActionOncePerFrame) {
    auto* updater = Make("updater")->AddComponent<Updater>();
    updater->onUpdate = [&] {
        CoroutineManager::DoAfterGivenTime(0.0f, Note("from Update"));
        // Clearing the callback destroys the lambda that is running, captures included, so it has
        // to be the last statement.
        updater->onUpdate = nullptr;
    };
    world.Step(0.1);  // Update comes before the routines stage, and still the action waits a frame
    EXPECT_TRUE(journal.empty());
    world.Step(0.1);
    EXPECT_EQ(journal, (Lines{"from Update@2"}));

    journal.clear();
    // Needs a named std::function so that the lambda can refer to itself, and it must stay alive
    // until the last run.
    std::function<void()> again = [&] {
        journal.push_back(At("again"));
        // The entry is added before the check, so the fourth run finds a size of 4 and schedules
        // no more. The remaining frames show that the chain has ended.
        if (journal.size() < 4)
            CoroutineManager::DoAfterGivenTime(0.0f, again);
    };
    CoroutineManager::DoAfterGivenTime(0.0f, again);
    Frames(6, 0.1);
    EXPECT_EQ(journal, (Lines{"again@3", "again@4", "again@5", "again@6"}));
}

TEST_F(CoroutineManagerTest, StoppingByHandleBeforeTheWaitEndsCancelsTheActionAndAnEmptyHandleDoesNothing) {
    const RoutineHandle cancelled = CoroutineManager::DoAfterGivenTime(0.2f, Note("cancelled"));
    CoroutineManager::DoAfterGivenTime(0.3f, Note("kept"));
    world.Step(0.1);
    CoroutineManager::StopChildCoroutine(cancelled);
    CoroutineManager::StopChildCoroutine(RoutineHandle{});
    EXPECT_FALSE(cancelled.IsRunning());
    Frames(5, 0.1);
    EXPECT_EQ(journal, (Lines{"kept@3"}));
    CoroutineManager::StopChildCoroutine(cancelled);  // already ended: nothing happens
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CoroutineManagerTest, FrameAndFixedStepWaitsAreTheLengthsReadAtTheCall) {
    const struct {
        const char* what;
        bool fixed;
        double callFrame;  // length of the frame whose Update makes the call
        double laterFrames;
        int frames;  // frames of laterFrames after the calling one
    } cases[] = {
        {"DoAfterUpdate in a 0.02 s frame, then 0.005 s frames", false, 0.02, 0.005, 4},
        {"DoAfterUpdate in a 0.02 s frame, then a 0.05 s frame", false, 0.02, 0.05, 1},
        {"DoAfterUpdate in a 0.1 s frame, then 0.02 s frames", false, 0.1, 0.02, 5},
        {"DoAfterFixedUpdate with a 0.05 s step, then 0.01 s frames", true, 0.2, 0.01, 5},
    };
    auto* updater = Make("updater")->AddComponent<Updater>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored in each pass because the callback below sets it to 1 s.
        Time::SetFixedDeltaTime(0.05f);
        int runs = 0;
        // The call is made from Update so that the wait is taken from the length of that very
        // frame. With a 0.02 s frame followed by 0.005 s frames the action runs four frames later.
        // In the fixed case the wait is the 0.05 s step, which takes five frames of 0.01 s, and
        // the 0.2 s of the calling frame does not count towards it.
        updater->onUpdate = [&] {
            if (c.fixed)
                CoroutineManager::DoAfterFixedUpdate([&] { ++runs; });
            else
                CoroutineManager::DoAfterUpdate([&] { ++runs; });
            Time::SetFixedDeltaTime(1.0f);  // a later change does not stretch the wait
            // Comes last, as it destroys the lambda being run; it also limits the test to one call
            // per pass.
            updater->onUpdate = nullptr;
        };
        world.Step(c.callFrame);
        int frames = 0;
        // The limit turns a wait that never ends into a failed comparison rather than an endless
        // loop.
        while (runs == 0 && frames < 100) {
            world.Step(c.laterFrames);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        Frames(3, c.laterFrames);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(CoroutineManagerTest, ProcessMultipleCoroutinesStartsEachAfterThePreviousEndedThenRunsTheAction) {
    CoroutineManager& manager = CoroutineManager::Instance();
    std::vector<Routine> routines;
    routines.push_back(Noted(journal, "a", 0.2));
    routines.push_back(Noted(journal, "b", 0.1));
    // The vector is moved in, so the chain owns the routines, and none of them runs before its
    // turn.
    CoroutineManager::StartChildCoroutine(
        manager.ProcessMultipleCoroutines(std::move(routines), Note("done")));
    EXPECT_EQ(journal, (Lines{"a start@0"}));
    Frames(6, 0.1);
    // The next one starts in the very stage the previous one ends in.
    EXPECT_EQ(journal, (Lines{"a start@0", "a end@2", "b start@2", "b end@3", "done@3"}));

    journal.clear();
    // With no routines there is nothing to wait for, so the chain reaches its action without
    // suspending.
    CoroutineManager::StartChildCoroutine(manager.ProcessMultipleCoroutines({}, Note("none")));
    EXPECT_EQ(journal, (Lines{"none@6"}));  // inside the start

    journal.clear();
    // A moved-from vector has an unspecified content, so it is cleared before being filled again.
    routines.clear();
    routines.push_back(Noted(journal, "c", 0.1));
    // A chain may go without a final action, unlike the DoAfter calls, which refuse an empty one.
    CoroutineManager::StartChildCoroutine(manager.ProcessMultipleCoroutines(std::move(routines), nullptr));
    Frames(2, 0.1);
    EXPECT_EQ(journal, (Lines{"c start@6", "c end@7"}));
}

TEST_F(CoroutineManagerTest, StoppingTheChainLeavesItsStartedRoutineRunningAndStartsNoMore) {
    CoroutineManager& manager = CoroutineManager::Instance();
    std::vector<Routine> routines;
    routines.push_back(Noted(journal, "a", 0.2));
    routines.push_back(Noted(journal, "b", 0.1));
    const RoutineHandle chain = CoroutineManager::StartChildCoroutine(
        manager.ProcessMultipleCoroutines(std::move(routines), Note("done")));
    world.Step(0.1);
    // Only the chain is stopped. The routine it started runs on its own and still ends in frame 2,
    // but nobody is left to start b or call the action.
    CoroutineManager::StopChildCoroutine(chain);
    Frames(5, 0.1);
    EXPECT_EQ(journal, (Lines{"a start@0", "a end@2"}));
}

TEST_F(CoroutineManagerTest, AChainHostedElsewhereEndsWithoutItsActionWhenTheManagerGoes) {
    CoroutineManager& manager = CoroutineManager::Instance();
    auto* host = Make("host")->AddComponent<Updater>();
    std::vector<Routine> routines;
    routines.push_back(Noted(journal, "a", 0.2));
    routines.push_back(Noted(journal, "b", 0.1));
    const RoutineHandle chain =
        host->StartRoutine(manager.ProcessMultipleCoroutines(std::move(routines), Note("done")));
    world.Step(0.1);
    engine::Object::Destroy(&manager.GetGameObject());
    Frames(5, 0.1);
    EXPECT_EQ(journal, (Lines{"a start@0"}));  // a died with its host; b never starts
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(CoroutineManagerTest, PendingActionsDieWithTheManagerObject) {
    const struct {
        const char* what;
        std::function<void(engine::GameObject&)> end;
    } cases[] = {
        {"destroyed", [](engine::GameObject& o) { engine::Object::Destroy(&o); }},
        {"destroyed at once", [](engine::GameObject& o) { engine::Object::DestroyImmediate(&o); }},
        {"deactivated", [](engine::GameObject& o) { o.SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        CoroutineManager::DoAfterGivenTime(0.2f, Note("scaled"));
        CoroutineManager::DoAfterGivenUnscaledTime(0.2f, Note("real"));
        // Uses up half of both 0.2 s waits, so the actions are still pending when the object goes.
        world.Step(0.1);
        engine::GameObject& object = CoroutineManager::Instance().GetGameObject();
        c.end(object);
        Frames(5, 0.1);
        // The reference may be used only while the object still exists, so the root list is
        // checked first. A manager that was merely deactivated is switched on again, then removed.
        if (!RootsNamed("~CoroutineManager").empty()) {
            object.SetActive(true);  // reactivated: what was pending stays gone
            Frames(5, 0.1);
            engine::Object::DestroyImmediate(&object);
        }
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(CoroutineManagerTest, UnloadingTheManagersSceneDropsItsActionsAndTheNextCallMakesANewManager) {
    world.Scenes().RegisterScene("Next", [](engine::Scene&) {});
    CoroutineManager::DoAfterGivenTime(0.5f, Note("first"));
    CoroutineManager::DoAfterGivenTime(0.5f, Note("second"));
    const auto made = RootsNamed("~CoroutineManager");
    ASSERT_EQ(made.size(), 1u);  // one manager for every call
    EXPECT_EQ(&made.front()->GetScene(), &world.Scenes().ActiveScene());
    // The id is copied now because the pointers in the list must not be used once the scene is
    // unloaded.
    const int oldId = made.front()->InstanceId();

    world.Scenes().LoadScene("Next");
    world.Step(0.1);
    EXPECT_TRUE(RootsNamed("~CoroutineManager").empty());
    // Ten frames cover 1 s, twice the wait of the dropped actions.
    Frames(10, 0.1);
    EXPECT_TRUE(journal.empty());

    CoroutineManager::DoAfterGivenTime(0.0f, Note("after"));
    const auto remade = RootsNamed("~CoroutineManager");
    ASSERT_EQ(remade.size(), 1u);
    EXPECT_NE(remade.front()->InstanceId(), oldId);
    EXPECT_EQ(remade.front()->GetScene().Name(), "Next");
    world.Step(0.1);
    // One frame for the load, ten of waiting and one more for the zero wait make frame 12.
    EXPECT_EQ(journal, (Lines{"after@12"}));
}

TEST_F(CoroutineManagerTest, AnEmptyActionIsRefusedAtTheCall) {
    EXPECT_TRUE(CoroutineManager::DoAfterGivenTime(0.1f, nullptr).IsEmpty());
    EXPECT_TRUE(CoroutineManager::DoAfterGivenUnscaledTime(0.1f, nullptr).IsEmpty());
    CoroutineManager::DoAfterUpdate(nullptr);
    CoroutineManager::DoAfterFixedUpdate(nullptr);
    // Each refused call logs one error that names the method, in call order.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (Lines{"CoroutineManager::DoAfterGivenTime needs an action",
                     "CoroutineManager::DoAfterGivenUnscaledTime needs an action",
                     "CoroutineManager::DoAfterUpdate needs an action",
                     "CoroutineManager::DoAfterFixedUpdate needs an action"}));
    EXPECT_NO_THROW(Frames(3, 0.1));
}

TEST_F(CoroutineManagerTest, ChildRoutinesAreHostedByTheManagerAndCanBeStartedAndStoppedByName) {
    auto* manager = Make("manager")->AddComponent<NamedRoutinesManager>();
    // The factory is called for each start, so starting the name twice gives two independent
    // routines.
    manager->RegisterRoutine("tick", [this] { return Noted(journal, "tick", 0.2); });
    // The component made by the test serves as the shared instance, so the static calls below
    // reach the name registered on it.
    ASSERT_EQ(&CoroutineManager::Instance(), manager);

    CoroutineManager::StartChildCoroutine("tick");
    CoroutineManager::StartChildCoroutine("tick");
    world.Step(0.1);
    // After 0.1 s both ticks are halfway through their wait, so neither writes an end entry.
    CoroutineManager::StopChildCoroutine("tick");  // both
    const RoutineHandle child = CoroutineManager::StartChildCoroutine(Noted(journal, "child", 0.2));
    Frames(3, 0.1);
    EXPECT_EQ(journal, (Lines{"tick start@0", "tick start@0", "child start@1", "child end@3"}));
    EXPECT_FALSE(child.IsRunning());

    CoroutineManager::StartChildCoroutine("missing");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"missing\""));
}

}  // namespace
