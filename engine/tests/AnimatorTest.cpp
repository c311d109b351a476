/*
 * Drives an animator through a real world on a manual clock and checks the poses it writes, the
 * events it fires and the state it reports. A test adds states to the shared controller, attaches
 * the animator with Begin, then alternates calls such as Play or CrossFade with world.Step. Each
 * step is one frame, so frame numbers in the expected events count the steps taken so far. Most
 * step lengths are binary fractions, which add up without rounding and let a playhead land exactly
 * on a key or an event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Core.h"
#include "engine/log/Logger.h"

namespace {

using engine::AnimationCurve;
using engine::Animator;
using engine::Vector3;
using engine::Vector3Curve;

// Runs a test's action inside its Update, to play states in the middle of a frame.
class Caller : public engine::Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The exchange empties onUpdate before the action runs, so it runs in one frame only, and
        // an action may set a new one for the next.
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }
};

// A component with a plain float for the animator to drive; 1 is the resting value that Rebind
// must bring back.
class Dissolve : public engine::Component {
public:
    float radius = 1.0f;
};

// Members are initialised in the order written: the world needs the clock, and the arm needs the
// rig as its parent. The arm is a child of the rig so that the track path "Arm" is found from the
// animator's object.
class AnimatorTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    engine::GameObject* rig = world.CreateGameObject("Rig");
    engine::GameObject* arm = world.CreateGameObject("Arm", &rig->GetTransform());
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
    Animator* animator = nullptr;
    std::vector<std::string> fired;  // "event@frame"

    // The default state does not start here but in the next step. States may still be added to the
    // controller afterwards, as the long-frame test does with "Halt".
    void Begin() {
        animator = rig->AddComponent<Animator>();
        animator->SetController(controller);
    }
    float ArmX() const { return arm->GetTransform().LocalPosition().x; }
    // The callback outlives this call, so it holds its own copy of the name. The frame number is
    // read when the event fires, not when the callback is made.
    std::function<void(Animator&)> Note(std::string name) {
        return [this, name](Animator&) {
            fired.push_back(name + "@" + std::to_string(engine::Time::FrameCount()));
        };
    }
    // For a looping state this goes on past 1, with the whole part counting finished passes; a
    // state that does not loop stops at 1.
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(AnimatorTest, PlaysStatesOnTheScaledFrameClock) {
    controller->AddState("Idle", 1.0f).AnimateLocalPosition("Arm", Vector3Curve::Constant({7, 0, 0}));
    controller->AddState("Slide", 1.0f)
        .AnimateLocalPosition("Arm", Vector3Curve::Linear({{0, {0, 0, 0}}, {1, {4, 0, 0}}}))
        .AnimateLocalScale("", Vector3Curve::Linear({{0, {1, 1, 1}}, {1, {3, 3, 3}}}));
    controller->AddState("Cycle", 1.0f, true)
        .AnimateLocalPosition("Arm", Vector3Curve::Linear({{0, {0, 0, 0}}, {1, {1, 0, 0}}}));
    Begin();

    world.Step(0.25);  // the default state starts by itself
    EXPECT_EQ(ArmX(), 7.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->Play("Slide");
    const struct {
        double step;
        float x;
        float normalized;
    } slide[] = {
        {0.25, 1.0f, 0.25f}, {0.25, 2.0f, 0.5f}, {0.25, 3.0f, 0.75f}, {0.25, 4.0f, 1.0f}, {0.25, 4.0f, 1.0f}};
    // Play was called between frames, so the first step already moves the playhead: a quarter of 4
    // is 1. The fifth step would run past the end, and the state holds its last pose instead.
    for (const auto& s : slide) {
        world.Step(s.step);
        EXPECT_FLOAT_EQ(ArmX(), s.x);
        EXPECT_FLOAT_EQ(Normalized(), s.normalized);
    }
    // The empty path in the scale track means the animator's own object.
    EXPECT_FLOAT_EQ(rig->GetTransform().LocalScale().y, 3.0f);

    world.GetTime().SetTimeScale(0.5f);  // scaled time drives it
    animator->Play("Cycle");
    // At half speed a step of 0.25 counts 0.125, so five steps reach 0.625.
    for (int i = 0; i < 5; ++i)
        world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), 0.625f);
    EXPECT_FLOAT_EQ(Normalized(), 0.625f);
    // Four more steps add 0.5 and make 1.125: the pose wraps round to 0.125 while the normalised
    // time keeps the finished pass.
    for (int i = 0; i < 4; ++i)
        world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), 0.125f);  // looped once
    EXPECT_FLOAT_EQ(Normalized(), 1.125f);

    world.GetTime().SetTimeScale(1.0f);
    animator->SetSpeed(2.0f);
    // Starts halfway; the step of 0.125 at double speed adds 0.25, and 0.75 of 4 is 3.
    animator->Play("Slide", 0, 0.5f);
    world.Step(0.125);
    EXPECT_FLOAT_EQ(ArmX(), 3.0f);
}

TEST_F(AnimatorTest, AStatePlayedDuringAFrameShowsItsStartInThatFrame) {
    controller->AddState("Idle", 1.0f);
    controller->AddState("Slide", 1.0f)
        .AnimateLocalPosition("Arm", Vector3Curve::Linear({{0, {0, 0, 0}}, {1, {4, 0, 0}}}))
        .AddEvent(0.0f, "start", Note("start"));
    arm->GetTransform().SetLocalPosition({9, 0, 0});
    Begin();
    auto* caller = rig->AddComponent<Caller>();
    world.Step(0.25);
    EXPECT_EQ(ArmX(), 9.0f);  // Idle drives nothing

    // Played from an Update, the state must not also be advanced by the frame in progress. The arm
    // therefore shows 0, not 1, and the event at time 0 fires in this same second frame.
    caller->onUpdate = [&] { animator->Play("Slide"); };
    world.Step(0.25);
    EXPECT_EQ(ArmX(), 0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start@2"}));
    world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);
}

TEST_F(AnimatorTest, ScrubbingWithSpeedZeroShowsThePoseAndFiresNothing) {
    controller->AddState("Stretch", 2.0f)
        .AnimateLocalPosition("Arm", Vector3Curve::Linear({{0, {0, 0, 0}}, {2, {8, 0, 0}}}))
        .AddEvent(1.0f, "half", Note("half"));
    Begin();
    animator->SetSpeed(0.0f);
    // The state lasts 2 s, so the event at 1 s lies at 0.5 normalised. The middle value lands
    // exactly on it and still nothing may fire, because time does not move.
    for (const float s : {0.75f, 0.5f, 0.25f}) {
        animator->Play("Stretch", 0, s);
        world.Step(0.25);
        EXPECT_FLOAT_EQ(ArmX(), 8.0f * s);
        world.Step(0.25);  // time stands
        EXPECT_FLOAT_EQ(ArmX(), 8.0f * s);
        EXPECT_FLOAT_EQ(Normalized(), s);
    }
    EXPECT_TRUE(fired.empty());

    animator->SetSpeed(1.0f);  // from 0.25 on: the playhead crosses the event once
    // Six frames have passed and the playhead stands at 0.5 s. Two steps of 0.25 bring it to 1 s,
    // in frame 8; the other two must not fire the event again.
    for (int i = 0; i < 4; ++i)
        world.Step(0.25);
    EXPECT_EQ(fired, (std::vector<std::string>{"half@8"}));
}

TEST_F(AnimatorTest, EventsFireOnceInTheFrameThatReachesThem) {
    // Added latest first, to show that events fire by their time and not in the order they were
    // added.
    controller->AddState("Stamping", 1.0f)
        .AddEvent(1.0f, "end", Note("end"))
        .AddEvent(0.5f, "paint", Note("paint"))
        .AddEvent(0.375f, "sound", Note("sound"))
        .AddEvent(0.0f, "start", Note("start"));
    Begin();
    animator->Play("Stamping");
    for (int i = 0; i < 12; ++i)
        world.Step(0.125);
    // 0.375 is three steps of 0.125, 0.5 is four and 1.0 is eight. An event on the very end of the
    // state still fires, and the four steps after it add nothing.
    EXPECT_EQ(fired, (std::vector<std::string>{"start@1", "sound@3", "paint@4", "end@8"}));

    fired.clear();
    animator->Play("Stamping");  // a new pass fires everything again
    for (int i = 0; i < 8; ++i)
        world.Step(0.125);
    // The same distances as before, counted from the twelve frames already run.
    EXPECT_EQ(fired, (std::vector<std::string>{"start@13", "sound@15", "paint@16", "end@20"}));
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventItSkipsOncePerPass) {
    controller->AddState("Burst", 1.0f)
        .AddEvent(0.1f, "a", Note("a"))
        .AddEvent(0.2f, "b", Note("b"))
        .AddEvent(0.3f, "c", Note("c"));
    controller->AddState("Tick", 0.25f, true).AddEvent(0.125f, "tick", Note("tick"));
    Begin();
    animator->Play("Burst");
    // One step crosses 0.1, 0.2 and 0.3, so all three fire in frame 1, in time order; the second
    // step finds nothing left.
    world.Step(0.3125);
    world.Step(0.3125);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@1", "b@1", "c@1"}));

    fired.clear();
    // With the maximum at 0 the step of 0.75 below counts in full, as its three ticks show.
    engine::Time::SetMaximumDeltaTime(0);
    animator->Play("Tick");
    world.Step(0.75);  // three passes in one frame
    // The playhead goes from 0.75 to 0.875, which is 0.125 into the fourth pass: exactly on the
    // event.
    world.Step(0.125);
    EXPECT_EQ(fired, (std::vector<std::string>{"tick@3", "tick@3", "tick@3", "tick@4"}));

    // A callback that disables the animator ends the firing of that frame.
    fired.clear();
    controller->AddState("Halt", 1.0f)
        .AddEvent(0.1f, "stop",
                  [this](Animator& a) {
                      fired.push_back("stop");
                      a.SetEnabled(false);
                  })
        .AddEvent(0.2f, "after", Note("after"));
    animator->Play("Halt");
    // The step passes both 0.1 and 0.2, so only the disabling holds "after" back.
    world.Step(0.3125);
    EXPECT_EQ(fired, (std::vector<std::string>{"stop"}));
}

TEST_F(AnimatorTest, CrossFadesBlendByNormalisedOrFixedDuration) {
    controller->AddState("A", 2.0f).AnimateLocalPosition("Arm", Vector3Curve::Constant({0, 0, 0}));
    controller->AddState("B", 2.0f).AnimateLocalPosition("Arm", Vector3Curve::Constant({10, 0, 0}));
    controller->AddState("C", 2.0f).AnimateLocalPosition("Arm", Vector3Curve::Constant({-10, 0, 0}));
    Begin();
    world.Step(0.25);

    animator->CrossFade("B", 0.25f);  // a quarter of B's length: 0.5 s
    // A quarter of the 0.5 s fade has gone by: a quarter of the way from 0 to 10. Until the fade
    // ends, A stays the current state and B is the next one.
    world.Step(0.125);
    EXPECT_FLOAT_EQ(ArmX(), 2.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));
    world.Step(0.125);
    EXPECT_FLOAT_EQ(ArmX(), 5.0f);

    animator->CrossFade("B", 0.25f);            // already heading there: nothing changes
    animator->CrossFadeInFixedTime("C", 0.5f);  // from the pose shown, x = 5
    // Half of the new fade: midway between 5 and -10 is -2.5. Starting from B's own pose of 10
    // would give 0 instead.
    world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), -2.5f);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), -10.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("C"));

    // C is already the current state, so without an offset the call does nothing.
    animator->CrossFade("C", 0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->CrossFade("C", 0.25f, 0, 0.5f);  // an explicit offset restarts it
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f);

    animator->Play("A");  // Play ends a cross-fade at once
    EXPECT_FALSE(animator->IsInTransition(0));
    world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), 0.0f);
}

TEST_F(AnimatorTest, FloatTracksBlendAndRebindRestoresWhatWasAnimated) {
    auto* dissolve = rig->AddComponent<Dissolve>();
    controller->AddState("Idle", 1.0f);
    // Fade reaches the radius through a setter and a getter, Glow through a member pointer. Both
    // name the same component and "Radius", and the two tracks blend with each other below.
    controller->AddState("Fade", 1.0f)
        .AnimateFloat<Dissolve>(
            "", "Radius", AnimationCurve::Linear(0, 1, 1, 0), [](Dissolve& d, float v) { d.radius = v; },
            [](Dissolve& d) { return d.radius; })
        .AnimateLocalScale("", Vector3Curve::Linear({{0, {1, 1, 1}}, {1, {2, 2, 2}}}))
        .AnimateLocalPosition("Late", Vector3Curve::Constant({5, 5, 5}));
    controller->AddState("Glow", 1.0f)
        .AnimateFloat<Dissolve>("", &Dissolve::radius, "Radius", AnimationCurve::Constant(0, 1, 4));
    Begin();

    animator->Play("Fade");
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(dissolve->radius, 0.5f);
    EXPECT_FLOAT_EQ(rig->GetTransform().LocalScale().x, 1.5f);

    animator->CrossFadeInFixedTime("Glow", 1.0f);  // Fade goes on to 0.75 (0.25) while Glow holds 4
    // A quarter of the one-second fade: 0.25 + 3.75 * 0.25 = 1.1875 for the radius, and 1.75 -
    // 0.75 * 0.25 = 1.5625 for the scale.
    world.Step(0.25);
    EXPECT_FLOAT_EQ(dissolve->radius, 0.25f + (4.0f - 0.25f) * 0.25f);
    // Scale is Fade's alone: it blends back towards its resting value.
    EXPECT_FLOAT_EQ(rig->GetTransform().LocalScale().x, 1.75f + (1.0f - 1.75f) * 0.25f);

    auto* late = world.CreateGameObject("Late", &rig->GetTransform());
    late->GetTransform().SetLocalPosition({1, 1, 1});
    world.Step(0.25);
    EXPECT_EQ(late->GetTransform().LocalPosition().x, 1.0f);  // bound before it existed: not found

    // The resting values are back at once, before any step; the next step then begins the default
    // state again.
    animator->Rebind();
    EXPECT_FLOAT_EQ(dissolve->radius, 1.0f);
    EXPECT_FLOAT_EQ(rig->GetTransform().LocalScale().x, 1.0f);
    world.Step(0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // After the Rebind the path "Late" is looked up anew, so the track that had no target now
    // moves the object.
    animator->Play("Fade");
    world.Step(0.25);
    EXPECT_EQ(late->GetTransform().LocalPosition().x, 5.0f);
}

TEST_F(AnimatorTest, RefusedCallsWarnAndChangeNothing) {
    controller->AddState("A", 1.0f).AnimateLocalPosition(
        "Arm", Vector3Curve::Linear({{0, {0, 0, 0}}, {1, {1, 0, 0}}}));
    Begin();
    world.Step(0.25);  // the default state begins
    // Only this second step moves the playhead, hence the 0.25 expected after every refused call.
    world.Step(0.25);
    auto* bare = world.CreateGameObject("Bare")->AddComponent<Animator>();
    const struct {
        const char* name;
        std::function<void()> call;
        const char* warning;
    } calls[] = {
        {"unknown state", [&] { animator->Play("Nope"); }, "no such state"},
        {"layer 1", [&] { animator->Play("A", 1); }, "no layer 1"},
        {"cross-fade to an unknown state", [&] { animator->CrossFade("Nope", 0.1f); }, "no such state"},
        {"fixed cross-fade on layer 2", [&] { animator->CrossFadeInFixedTime("A", 0.1f, 2); }, "no layer 2"},
        {"no controller", [&] { bare->Play("A"); }, "no controller"},
    };
    for (const auto& c : calls) {
        // A new capture for each case, so a warning from an earlier call cannot satisfy a later
        // check.
        const engine::ScopedLogCapture capture;
        c.call();
        EXPECT_TRUE(capture.Contains(engine::LogType::Warning, c.warning)) << c.name;
        EXPECT_FALSE(animator->IsInTransition(0)) << c.name;
        EXPECT_FLOAT_EQ(Normalized(), 0.25f) << c.name;
    }
    EXPECT_TRUE(animator->HasState(0, "A"));
    EXPECT_FALSE(animator->HasState(1, "A"));
    // Without a controller the state info is still returned, with an empty name.
    EXPECT_TRUE(bare->GetCurrentAnimatorStateInfo(0).name.empty());

    const engine::ScopedLogCapture capture;
    // A second state of the same name is refused with an error, and the first keeps its length of
    // 1.
    controller->AddState("A", 5.0f);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "exists already"));
    EXPECT_EQ(controller->FindState("A")->Length(), 1.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsPoseAndPlace) {
    controller->AddState("Slide", 1.0f)
        .AnimateLocalPosition("Arm", Vector3Curve::Linear({{0, {0, 0, 0}}, {1, {4, 0, 0}}}));
    Begin();
    animator->Play("Slide");
    world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);
    animator->SetEnabled(false);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    animator->SetEnabled(true);
    // The two disabled steps are not made up for: the state goes on from 0.25 to 0.5, where x is
    // 2.
    world.Step(0.25);
    EXPECT_FLOAT_EQ(ArmX(), 2.0f);
}

}  // namespace
