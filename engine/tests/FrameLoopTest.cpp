/*
 * Drives a world frame by frame on a manual clock and checks what one frame does. Tests step the
 * world by chosen lengths, then read the static time values or the fixture's journal, where the
 * probe and the hooks log their calls in order. They cover fixed steps, time scaling and clamping,
 * stage order, hook removal, quitting and which world is current. The time accessors are static,
 * so the current world matters whenever they are read.
 */
#include <gtest/gtest.h>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;
using engine::Stage;
using engine::Time;

namespace {

using FrameLoop = CoreTest;

TEST_F(FrameLoop, FixedStepsComeFromAnAccumulatorOfScaledTime) {
    Probe* probe = MakeProbe("p");
    int steps = 0;
    float stepDelta = 0.0f;
    probe->onFixedUpdate = [&] {
        ++steps;
        stepDelta = Time::DeltaTime();
    };
    const struct {
        double frame;
        float timeScale;
        // Time left over carries into the next frame: 0.05 runs two steps and keeps 0.01, so the
        // following 0.03 makes 0.04 and runs two more. Scale 0 adds nothing, and 0.1 at scale 0.5
        // adds 0.05.
        int steps;  // fixed step 0.02 s
    } frames[] = {{0.01, 1, 0}, {0.01, 1, 1},   {0.05, 1, 2}, {0.03, 1, 2},
                  {0.1, 0, 0},  {0.1, 0.5f, 2}, {0.01, 1, 1}};
    for (const auto& f : frames) {
        world.GetTime().SetTimeScale(f.timeScale);
        steps = 0;
        world.Step(f.frame);
        EXPECT_EQ(steps, f.steps) << "frame of " << f.frame << " at scale " << f.timeScale;
    }
    EXPECT_FLOAT_EQ(stepDelta, 0.02f);  // DeltaTime reads the fixed step inside FixedUpdate
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.01f);
}

TEST_F(FrameLoop, TimeAdvancesExactlyAndScaledTimeIsClampedPerFrame) {
    world.Step(0.1);
    world.GetTime().SetTimeScale(0.5f);
    world.Step(0.1);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.2);
    // The first frame adds 0.1 at scale 1 and the second 0.05 at scale 0.5.
    EXPECT_DOUBLE_EQ(Time::ScaledTime(), 0.15);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);

    world.GetTime().SetTimeScale(1.0f);
    world.Step(2.0);  // a stall: scaled time takes in at most a third of a second
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
    Time::SetMaximumDeltaTime(0);  // no limit
    world.Step(2.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 2.0f);

    // The time scale is clamped to the range 0 to 100.
    const struct {
        float set;
        float read;
    } scales[] = {{-1, 0}, {250, 100}, {2, 2}};
    for (const auto& s : scales) {
        Time::SetTimeScale(s.set);
        EXPECT_FLOAT_EQ(Time::TimeScale(), s.read);
    }
    // Zero is raised to a small positive minimum, because steps of zero length could never use up
    // accumulated time.
    Time::SetFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.0001f);
    clock->Advance(0.25);
    // Real time ignores scale and clamping: 0.1 + 0.1 + 2 + 2 from the steps, plus the 0.25 just
    // advanced, gives 4.45.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 4.45);
}

TEST_F(FrameLoop, StagesRunInTheirOrderWithHooksAfterTheEnginesWork) {
    Probe* probe = MakeProbe("p");
    // Run one frame and drop its log, so that the comparison below holds a single later frame.
    world.Step(0.02);
    journal.Take();
    for (const auto& [stage, name] :
         std::vector<std::pair<Stage, std::string>>{{Stage::Input, "input"},
                                                    {Stage::Physics, "physics"},
                                                    {Stage::Tweens, "tweens"},
                                                    {Stage::Render, "render"},
                                                    {Stage::EndOfFrame, "end"},
                                                    {Stage::MainThread, "queue-hook"}}) {
        // The label is copied into the hook because the vector of names is a temporary that dies
        // with the loop, while the hooks run later.
        world.Loop().AddHook(stage, [this, label = name] { journal.Add(label); });
    }
    // The journal comes in as a parameter because a coroutine frame keeps its parameters, whereas
    // lambda captures stay in the closure object.
    auto routine = [](Journal& j) -> engine::Routine {
        co_await engine::WaitForNextFrame();
        j.Add("routine");
    };
    probe->StartRoutine(routine(journal));
    // Destroy is deferred: the probe's OnDisable and OnDestroy appear after render and before the
    // end-of-frame hook.
    probe->onLateUpdate = [&] { engine::Object::Destroy(probe); };
    world.MainThread().Post([&] { journal.Add("queued"); });

    world.Step(0.02);
    EXPECT_EQ(journal.Take(),
              (Lines{"input", "p:FixedUpdate", "physics", "p:Update", "routine", "tweens", "p:LateUpdate",
                     "render", "p:OnDisable", "p:OnDestroy", "end", "queued", "queue-hook"}));
}

TEST_F(FrameLoop, HooksCanBeRemovedEvenWhileHooksRun) {
    int calls = 0;
    engine::EventToken second;
    // The hook captures the token by reference, as it is assigned only on the next line. By the
    // time Render runs, it names the second hook, which is removed before its turn.
    world.Loop().AddHook(Stage::Render, [&] { world.Loop().RemoveHook(Stage::Render, second); });
    second = world.Loop().AddHook(Stage::Render, [&] { ++calls; });
    world.Step(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(world.Loop().RemoveHook(Stage::Render, second));
}

TEST_F(FrameLoop, RunLoopsUntilAQuitRequestThenQuitsWithEveryObjectAlive) {
    Probe* probe = MakeProbe("p");
    Time::SetTargetFrameRate(60);  // the manual clock does not sleep
    probe->onUpdate = [&] {
        clock->Advance(0.1);
        if (Time::FrameCount() == 3)
            world.RequestQuit();
    };
    world.Run();
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_TRUE(world.IsQuitting());
    // Quit is the last line logged, so no OnDisable or OnDestroy came after it.
    EXPECT_EQ(journal.lines.back(), "p:Quit");

    // A world built without a manual clock refuses to be stepped by hand. Building it also makes
    // it the current one, so the fixture's world is made current again afterwards.
    engine::World real;
    EXPECT_THROW(real.Step(0.1), std::logic_error);
    world.MakeCurrent();
}

TEST(CurrentWorld, IsTheLatestOneOrTheOneRunningAFrame) {
    engine::World first(std::make_shared<engine::ManualClock>());
    engine::World* seen = nullptr;
    first.Loop().AddHook(Stage::Update, [&] { seen = &engine::World::Current(); });
    {
        engine::World second(std::make_shared<engine::ManualClock>());
        EXPECT_EQ(&engine::World::Current(), &second);
        // Stepping the older world makes it current just for that frame, and the newer one is
        // current again once the step returns.
        first.Step(0.1);
        EXPECT_EQ(seen, &first);
        EXPECT_EQ(&engine::World::Current(), &second);
    }
    EXPECT_EQ(&engine::World::Current(), &first);
}

}  // namespace
