/*
 * Checks when coroutine routines start, resume and end in relation to the world's frames.
 * StartRoutine runs a routine up to its first unfinished wait, and later steps of the world resume
 * it in a routines stage that comes after Update. The tests record the frame number at which a
 * routine goes on, and watch the use count of a shared pointer to see whether its coroutine frame
 * still exists. Frame numbers add up within a test, so the order and number of steps decide the
 * expected values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;

namespace {

// Republishes an inherited member as public so that the tests can register routines by name from
// outside the component.
class Host : public engine::Component {
public:
    using engine::Component::RegisterRoutine;
};

// Waits once, then notes the frame it resumed in. `alive` is held by the coroutine frame: its use count
// shows whether the frame still exists.
Routine WaitThenNote(engine::Wait wait, std::int64_t& resumedAt, std::shared_ptr<int> alive) {
    co_await wait;
    // Written through a reference, so the caller's variable has to live until the routine resumes
    // or is destroyed.
    resumedAt = Time::FrameCount();
    (void)alive;
}

class Routines : public CoreTest {
protected:
    // The base fixture is built first, so its world is ready when this initialiser creates the
    // object.
    Host* host = Make("host")->AddComponent<Host>();
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    // Says something only about routines that were given this pointer: each of their frames holds
    // one copy, and a count of 1 means that just the fixture's own is left.
    bool FrameDestroyed() const { return alive.use_count() == 1; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(0.1);
    }
};

TEST_F(Routines, AreLazyRunTheFirstStepInsideStartAndNeverFinishAZeroWaitThere) {
    std::int64_t resumedAt = -1;
    {
        // The routine is dropped at the end of the block without being started, and that alone
        // must free its frame.
        Routine lazy = WaitThenNote(engine::WaitForSeconds(0), resumedAt, alive);
        EXPECT_EQ(alive.use_count(), 2);  // the frame exists and holds its arguments, but has not run
    }
    EXPECT_TRUE(FrameDestroyed());

    std::vector<std::string> steps;
    // The list comes in as a parameter, which the coroutine frame keeps. A capture would belong to
    // the lambda object instead and would be lost if that went away first.
    auto twoSteps = [](std::vector<std::string>& out) -> Routine {
        out.push_back("first");
        co_await engine::WaitForSeconds(0);
        out.push_back("second");
    };
    const RoutineHandle handle = host->StartRoutine(twoSteps(steps));
    EXPECT_EQ(steps, (Lines{"first"}));
    EXPECT_TRUE(handle.IsRunning());
    world.Step(0.1);
    EXPECT_EQ(steps, (Lines{"first", "second"}));
    EXPECT_FALSE(handle.IsRunning());
    // An ended routine leaves its handle non-empty: the handle still names something, it just no
    // longer runs.
    EXPECT_FALSE(handle.IsEmpty());
}

TEST_F(Routines, TimedWaitsEndInTheExactFrameOnTheManualClock) {
    const struct {
        const char* what;
        engine::Wait wait;
        float timeScale;
        std::int64_t frame;  // frames are 0.1 s of real time; -1: not within 30 frames
    } cases[] = {
        {"1 s scaled", engine::WaitForSeconds(1.0), 1.0f, 10},
        {"0.25 s scaled", engine::WaitForSeconds(0.25), 1.0f, 3},
        {"0.1f s scaled (a float)", engine::WaitForSeconds(0.1f), 1.0f, 1},
        {"0.5 s scaled at half speed", engine::WaitForSeconds(0.5), 0.5f, 10},
        {"0.5 s scaled while frozen", engine::WaitForSeconds(0.5), 0.0f, -1},
        {"0.5 s real while frozen", engine::WaitForRealSeconds(0.5), 0.0f, 5},
        {"next frame", engine::WaitForNextFrame(), 1.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per row starts counting frames at zero, so the frame number equals the steps
        // taken.
        engine::World fresh(std::make_shared<engine::ManualClock>());
        fresh.GetTime().SetTimeScale(c.timeScale);
        std::int64_t resumedAt = -1;
        fresh.CreateGameObject("h")->AddComponent<Host>()->StartRoutine(
            WaitThenNote(c.wait, resumedAt, alive));
        // The limit of 30 steps ends the frozen row, whose wait never finishes and leaves -1.
        for (int i = 0; i < 30 && resumedAt < 0; ++i)
            fresh.Step(0.1);
        EXPECT_EQ(resumedAt, c.frame);
    }
    world.MakeCurrent();
}

TEST_F(Routines, ANextFrameWaitBegunDuringUpdateEndsInTheFollowingFrame) {
    Probe* probe = MakeProbe("starter");
    std::int64_t resumedAt = -1;
    world.Step(0.1);
    probe->onUpdate = [&] {
        probe->StartRoutine(WaitThenNote(engine::WaitForNextFrame(), resumedAt, alive));
        probe->onUpdate = nullptr;
    };
    world.Step(0.1);  // frame 2: started in Update, the routines stage of the same frame leaves it
    EXPECT_EQ(resumedAt, -1);
    world.Step(0.1);
    EXPECT_EQ(resumedAt, 3);
}

TEST_F(Routines, StopByHandleEndsTheRoutineAndDestroysItsFrame) {
    std::int64_t resumedAt = -1;
    // Left alone, this wait would end after two frames, so the five frames run below would show a
    // routine that was not really stopped.
    const RoutineHandle handle =
        host->StartRoutine(WaitThenNote(engine::WaitForSeconds(0.2), resumedAt, alive));
    Host* other = Make("other")->AddComponent<Host>();
    other->StopRoutine(handle);          // not its routine
    host->StopRoutine(RoutineHandle());  // an empty handle does nothing
    EXPECT_TRUE(handle.IsRunning());

    host->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(FrameDestroyed());
    Frames(5);
    EXPECT_EQ(resumedAt, -1);
    host->StopRoutine(handle);  // already ended
}

TEST_F(Routines, EndSilentlyWhenTheHostIsDisabledDeactivatedOrDestroyed) {
    const struct {
        const char* what;
        void (*end)(Host&);
    } cases[] = {
        {"disabled", [](Host& h) { h.SetEnabled(false); }},
        {"deactivated", [](Host& h) { h.GetGameObject().SetActive(false); }},
        {"parent deactivated", [](Host& h) { h.GetTransform().Parent()->GetGameObject().SetActive(false); }},
        {"destroyed", [](Host& h) { engine::Object::Destroy(&h.GetGameObject()); }},
        {"component destroyed", [](Host& h) { engine::Object::DestroyImmediate(&h); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own parent and host, as the row's action may destroy them.
        // Deactivating the parent must end the routine although the host's own object was not
        // switched off itself.
        Host* h = Make("h", Make("parent"))->AddComponent<Host>();
        std::int64_t resumedAt = -1;
        // A separate token per row counts only this row's coroutine frame.
        auto token = std::make_shared<int>(0);
        const RoutineHandle handle =
            h->StartRoutine(WaitThenNote(engine::WaitForNextFrame(), resumedAt, token));
        c.end(*h);
        // The step carries out a deferred destruction and also gives a routine that survived by
        // mistake its chance to resume.
        world.Step(0.1);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(token.use_count(), 1);
        EXPECT_EQ(resumedAt, -1);
    }

    engine::ScopedLogCapture log;
    host->SetEnabled(false);
    std::int64_t resumedAt = -1;
    // A refused start returns an empty handle, logs an error and still frees the frame that was
    // already created for the argument.
    EXPECT_TRUE(host->StartRoutine(WaitThenNote(engine::WaitForNextFrame(), resumedAt, alive)).IsEmpty());
    EXPECT_TRUE(FrameDestroyed());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not active and enabled"));
}

TEST_F(Routines, ACreationStepMayStartRoutinesThatEndIfItLeavesTheHostDisabled) {
    std::int64_t keptAt = -1;
    std::int64_t droppedAt = -1;
    auto dropped = std::make_shared<int>(0);
    engine::GameObject* object = Make("made");
    // Adding the probes to an inactive object puts off their awake step, which leaves time to
    // install the hooks that SetActive(true) then triggers.
    object->SetActive(false);
    Probe* keeps = object->AddComponent<Probe>(journal, "keeps");
    Probe* drops = object->AddComponent<Probe>(journal, "drops");
    keeps->onAwake = [&] { keeps->StartRoutine(WaitThenNote(engine::WaitForNextFrame(), keptAt, alive)); };
    drops->onAwake = [&] {
        drops->StartRoutine(WaitThenNote(engine::WaitForNextFrame(), droppedAt, dropped));
        // The routine is started while the component is still enabled; switching it off afterwards
        // must end the routine by the time SetActive returns.
        drops->SetEnabled(false);
    };
    object->SetActive(true);
    EXPECT_EQ(dropped.use_count(), 1);
    world.Step(0.1);
    EXPECT_EQ(keptAt, 1);
    EXPECT_EQ(droppedAt, -1);
}

Routine Parent(Host& host, std::int64_t& childEnded, std::int64_t& parentResumed, RoutineHandle& child,
               std::shared_ptr<int> alive) {
    auto childRoutine = [](std::int64_t& ended) -> Routine {
        co_await engine::WaitForSeconds(0.5);
        ended = Time::FrameCount();
    };
    // The handle goes to the caller before the wait, so that a test can stop the child. The child
    // writes to the caller's variable and not to anything in this frame, so it can run on after
    // the parent has been destroyed.
    child = host.StartRoutine(childRoutine(childEnded));
    co_await child;
    parentResumed = Time::FrameCount();
    (void)alive;
}

TEST_F(Routines, AwaitingAnotherRoutineResumesInTheStageItEnds) {
    std::int64_t childEnded = -1;
    std::int64_t parentResumed = -1;
    RoutineHandle child;
    host->StartRoutine(Parent(*host, childEnded, parentResumed, child, alive));
    // The child's 0.5 s wait ends in frame 5, and the parent resumes in that same stage instead of
    // one frame later.
    Frames(5);
    EXPECT_EQ(childEnded, 5);
    EXPECT_EQ(parentResumed, 5);

    // Stopping the parent while it waits destroys its frame and leaves the child running.
    std::int64_t childEnded2 = -1;
    std::int64_t parentResumed2 = -1;
    RoutineHandle child2;
    auto alive2 = std::make_shared<int>(0);
    // Started after frame 5, so the child is due in frame 10.
    const RoutineHandle parent2 =
        host->StartRoutine(Parent(*host, childEnded2, parentResumed2, child2, alive2));
    host->StopRoutine(parent2);
    EXPECT_EQ(alive2.use_count(), 1);
    EXPECT_TRUE(child2.IsRunning());
    Frames(5);
    EXPECT_EQ(childEnded2, 10);
    EXPECT_EQ(parentResumed2, -1);

    // Stopping the child lets the waiting parent go on in the next routines stage.
    std::int64_t childEnded3 = -1;
    std::int64_t parentResumed3 = -1;
    RoutineHandle child3;
    host->StartRoutine(Parent(*host, childEnded3, parentResumed3, child3, alive));
    host->StopRoutine(child3);
    // This is frame 11, the first routines stage after the child was stopped.
    world.Step(0.1);
    EXPECT_EQ(childEnded3, -1);
    EXPECT_EQ(parentResumed3, 11);

    // A routine that already ended is not waited for.
    std::int64_t resumedAt = -1;
    host->StartRoutine(WaitThenNote(engine::Wait::RoutineEnd(child3), resumedAt, alive));
    // No step was taken since, so the routine must have run to its end inside StartRoutine, with
    // the frame count still at 11.
    EXPECT_EQ(resumedAt, 11);
}

Routine Chain(Host& host, std::vector<Routine> steps, std::int64_t& doneAt) {
    // The list was taken by value and lives in this coroutine's frame, so the references stay
    // valid across the waits. Each step is created beforehand but starts only when its turn comes.
    for (Routine& step : steps)
        co_await host.StartRoutine(std::move(step));
    doneAt = Time::FrameCount();
}

TEST_F(Routines, ChainedRoutinesStartEachOtherWithoutLosingAFrame) {
    std::int64_t first = -1;
    std::int64_t second = -1;
    std::int64_t doneAt = -1;
    std::vector<Routine> steps;
    steps.push_back(WaitThenNote(engine::WaitForSeconds(0.3), first, alive));
    steps.push_back(WaitThenNote(engine::WaitForSeconds(0.3), second, alive));
    host->StartRoutine(Chain(*host, std::move(steps), doneAt));
    Frames(6);
    // The second routine starts in the stage where the first one ends, in frame 3, so its 0.3 s
    // run out in frame 6. A frame lost at the handover would make that 7.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 6);
    EXPECT_EQ(doneAt, 6);

    std::int64_t emptyDone = -1;
    host->StartRoutine(Chain(*host, {}, emptyDone));
    EXPECT_EQ(emptyDone, 6);  // nothing to wait for: inside the start
}

TEST_F(Routines, WaitUntilChecksFromTheNextFrameOn) {
    bool ready = true;
    std::int64_t resumedAt = -1;
    host->StartRoutine(WaitThenNote(engine::WaitUntil([&] { return ready; }), resumedAt, alive));
    // The condition is already true at the start, yet it is not checked inside StartRoutine.
    EXPECT_EQ(resumedAt, -1);
    world.Step(0.1);
    EXPECT_EQ(resumedAt, 1);

    ready = false;
    resumedAt = -1;
    Probe* probe = MakeProbe("switch");
    host->StartRoutine(WaitThenNote(engine::WaitUntil([&] { return ready; }), resumedAt, alive));
    // The flag is true in frame 4 only, so a check made before Update would miss it: it would see
    // false in frame 4, and in frame 5 Update clears the flag again.
    probe->onUpdate = [&] { ready = Time::FrameCount() == 4; };
    Frames(3);
    EXPECT_EQ(resumedAt, 4);  // true in frame 4's Update, seen in frame 4's routines stage
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    bool ranOn = false;
    auto selfStopping = [](Host& h, RoutineHandle& me, bool& after) -> Routine {
        // This first wait lets StartRoutine return and the caller store the handle. It is passed
        // by reference for that reason; a copy would still be empty when the routine stops itself.
        co_await engine::WaitForNextFrame();
        // A running coroutine cannot destroy its own frame here, so the stop takes effect at the
        // wait that follows.
        h.StopRoutine(me);
        co_await engine::WaitForNextFrame();
        after = true;
    };
    self = host->StartRoutine(selfStopping(*host, self, ranOn));
    Frames(3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(ranOn);
}

TEST_F(Routines, StartAndStopByRegisteredName) {
    int started = 0;
    std::int64_t resumedAt = -1;
    // The registered function is no coroutine itself: it runs at each start by name and returns a
    // new routine, which is why two starts give two independent handles.
    host->RegisterRoutine("Blink", [&]() -> Routine {
        ++started;
        return WaitThenNote(engine::WaitForSeconds(10), resumedAt, alive);
    });
    const RoutineHandle a = host->StartRoutine(std::string_view("Blink"));
    const RoutineHandle b = host->StartRoutine(std::string_view("Blink"));
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(a.IsRunning() && b.IsRunning() && !(a == b));
    // Stopping by name ends each routine started under that name, here both.
    host->StopRoutine(std::string_view("Blink"));
    EXPECT_FALSE(a.IsRunning() || b.IsRunning());

    engine::ScopedLogCapture log;
    EXPECT_TRUE(host->StartRoutine(std::string_view("Missing")).IsEmpty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Missing"));
}

TEST_F(Routines, AnAsyncResultFromAnotherThreadArrivesThroughTheQueue) {
    engine::AsyncSource<int> source;
    engine::AsyncSource<void> signal;
    int value = 0;
    std::int64_t resumedAt = -1;
    auto awaitBoth = [](engine::AsyncResult<int> r, engine::AsyncResult<void> s, int& out,
                        std::int64_t& at) -> Routine {
        out = co_await r;
        // The signal arrives in the same drain as the number, so this second wait costs no further
        // frame and the routine ends in frame 2.
        co_await s;
        at = Time::FrameCount();
    };
    host->StartRoutine(awaitBoth(source.Result(), signal.Result(), value, resumedAt));
    std::thread worker([&] {
        // Setting a result on another thread only queues it. The source changes state when the
        // world drains its queue, after the routines stage of frame 1, so the waiting routine sees
        // the value in frame 2.
        source.SetResult(42);
        source.SetResult(7);  // the first one wins
        signal.SetResult();
    });
    worker.join();
    EXPECT_FALSE(source.Result().IsDone());  // not before the main thread drains its queue
    world.Step(0.1);                         // drained at the end of frame 1
    EXPECT_TRUE(source.Result().IsDone());
    EXPECT_EQ(value, 0);
    world.Step(0.1);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(resumedAt, 2);
    EXPECT_EQ(source.Result().Value(), 42);

    std::unique_ptr<engine::AsyncSource<int>> orphan;
    {
        engine::World gone(std::make_shared<engine::ManualClock>());
        // Created while the inner world is current, which ties the source to it, and held by a
        // pointer that outlives that world.
        orphan = std::make_unique<engine::AsyncSource<int>>();
    }
    world.MakeCurrent();
    orphan->SetResult(1);  // its world is gone: dropped
    EXPECT_FALSE(orphan->Result().IsDone());
}

TEST_F(Routines, AnExceptionInARoutineEndsItAndReachesTheCaller) {
    // The parameter has no name but is still copied into the coroutine frame, so the use count
    // shows when that is destroyed.
    auto failing = [](std::shared_ptr<int>) -> Routine {
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("boom");
    };
    const RoutineHandle handle = host->StartRoutine(failing(alive));
    // The exception leaves through Step, the call that resumed the routine, and not through
    // StartRoutine, which had already returned at the first wait.
    EXPECT_THROW(world.Step(0.1), std::runtime_error);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(FrameDestroyed());
    world.Step(0.1);  // the world carries on
}

}  // namespace
