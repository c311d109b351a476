/*
 * Checks when tweens start, move, pause and complete by stepping a world on a manual clock and
 * reading the animated value after a frame. The TweenTiming fixture adds one transform, and most
 * tests move its local x with a linear ease, so an expected value is simply the elapsed share of
 * the way. Steps add up on the same clock within a test, so an expectation depends on the steps
 * before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"
#include "engine/tween/tests/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;
using tweentest::Lines;
using tweentest::TweenTest;

class TweenTiming : public TweenTest {
protected:
    // Bound while the fixture is constructed; the base class has built its world by then, which
    // Make needs.
    engine::Transform& box = Make("box");
    float X() const { return box.LocalPosition().x; }
};

TEST_F(TweenTiming, CompletesInTheFrameThatReachesItsEndEvenForInexactFloats) {
    // 0.15f is a little more than 0.15 s; counted in whole microseconds it ends on the third 0.05 s step.
    int completions = 0;
    Tweens::MoveLocal(box, {3, 0, 0}, 0.15f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // A third of the duration has passed, so x is 1 of 3.
    Step(0.05);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    Step(0.05);
    EXPECT_EQ(completions, 0);
    Step(0.05);
    EXPECT_EQ(completions, 1);
    // Compared exactly, unlike the first sample: the last frame must land on the target with no
    // rounding left over.
    EXPECT_EQ(X(), 3.0f);
    // A frame past the end shows that the callback does not run again and that the tween has left
    // the active count.
    Step(0.05);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenTheTweenBegins) {
    Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25);
    EXPECT_EQ(X(), 0.0f);
    box.SetLocalPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    // Brings the time to 0.5 s, just where the delay ends, so the tween has made no progress and x
    // is still 2.
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    // Halfway from the new start: 2 + (10 - 2) * 0.5 = 6. A start value read at creation would
    // give 5.
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenTiming, LoopsRestartAndYoyoAtSampleTimes) {
    // Sample times are seconds since the case's tween was made. In a yoyo the odd passes, counted
    // from 0, run backwards: at 1.75 the second pass is three quarters done, so x is 10 - 7.5 =
    // 2.5. The gaps are uneven on purpose of the check: from 6.0 to 20.5 a single frame crosses
    // many loops.
    const struct {
        const char* name;
        int loops;
        LoopType type;
        struct {
            double time;
            float x;
        } samples[4];
        bool completeAtLast;
    } cases[] = {
        {"restart x3", 3, LoopType::Restart, {{0.5, 5}, {1.25, 2.5}, {2.75, 7.5}, {3.0, 10}}, true},
        {"yoyo x2", 2, LoopType::Yoyo, {{0.5, 5}, {1.0, 10}, {1.25, 7.5}, {2.0, 0}}, true},
        {"yoyo x3", 3, LoopType::Yoyo, {{1.75, 2.5}, {2.0, 0}, {2.5, 5}, {3.0, 10}}, true},
        {"endless yoyo", -1, LoopType::Yoyo, {{0.75, 7.5}, {5.25, 7.5}, {6.0, 0}, {20.5, 5}}, false},
        {"endless restart", -1, LoopType::Restart, {{0.75, 7.5}, {5.25, 2.5}, {6.0, 0}, {20.5, 5}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.SetLocalPosition(Vector3::Zero());
        // The cases share one world whose clock keeps running, so sample times are offset from
        // here.
        const double begin = world.GetTime().UnscaledTime();
        bool completed = false;
        auto tween = Tweens::MoveLocal(box, {10, 0, 0}, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, c.type)
                         .OnComplete([&] { completed = true; });
        for (const auto& s : c.samples) {
            StepTo(begin + s.time);
            EXPECT_NEAR(X(), s.x, 1e-4f) << "at " << s.time;
        }
        EXPECT_EQ(completed, c.completeAtLast);
        // An endless tween would otherwise go on writing x during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTiming, DurationsIncludeLoopsAndDelay) {
    auto looped = Tweens::MoveLocal(box, {1, 0, 0}, 1.0f).SetLoops(3).SetDelay(0.5f);
    EXPECT_FLOAT_EQ(looped.Duration(), 1.0f);
    // Three loops of 1 s plus the 0.5 s delay, whereas Duration above covers one loop without the
    // delay.
    EXPECT_FLOAT_EQ(looped.FullDuration(), 3.5f);
    auto endless = Tweens::MoveLocal(box, {1, 0, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    EXPECT_EQ(endless.FullDuration(), std::numeric_limits<float>::infinity());
    // A loop of no length plays once, whatever was asked: it would never pass a moment of time.
    auto instant = Tweens::MoveLocal(box, {1, 0, 0}, 0.0f).SetLoops(-1).SetDelay(0.25f);
    EXPECT_FLOAT_EQ(instant.FullDuration(), 0.25f);
    // A handle that was never given a tween still answers, with a length of 0.
    engine::Tween empty;
    EXPECT_EQ(empty.FullDuration(), 0.0f);
}

TEST_F(TweenTiming, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    engine::Time::SetTimeScale(0.0f);
    Step(0.25);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 2.5f);
    engine::Time::SetTimeScale(0.5f);
    // At half speed this frame adds 0.25 s of scaled time, the first the scaled tween has seen,
    // while the unscaled one reaches 0.25 + 0.5 = 0.75 s.
    Step(0.5);
    EXPECT_FLOAT_EQ(scaled, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 7.5f);
}

TEST_F(TweenTiming, TimeCountsFromTheFrameTheTweenWasMadeIn) {
    auto* hook = box.GetGameObject().AddComponent<tweentest::UpdateHook>();
    Step(0.1);
    // The hook clears itself before it runs the action, so only one tween is made however many
    // frames follow.
    hook->onUpdate = [&] { Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear); };
    Step(0.1);  // made in this frame's Update: it begins in the Tweens stage, moved by nothing
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    // Only this frame counts. Had the 0.1 s frame of its creation counted too, x would be 3.5.
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(TweenTiming, PauseHoldsWhereItIsAndPlayResumesWithoutAJump) {
    auto tween = Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Longer than the whole tween, so any paused time that leaked in would show as a finished
    // move.
    Step(5.0);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    tween.Play();
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTiming, GenericValuesThroughGettersAndSetters) {
    int count = 0;
    Lines shown;
    // No ease is set here, so this tween also checks the default one.
    engine::Tweens::To([&] { return count; }, [&](int v) { count = v; }, 1000, 2.0f).OnUpdate([&] {
        shown.push_back(std::to_string(count));
    });
    engine::Color color = engine::Color::Green();
    engine::Tweens::To([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color::Red(), 1.0f)
        .SetEase(Ease::Linear);
    auto* gauge = box.GetGameObject().AddComponent<tweentest::Gauge>();
    Tweens::To(*gauge, &tweentest::Gauge::Level, &tweentest::Gauge::SetLevel, 4.0f, 1.0f)
        .SetEase(Ease::Linear);
    std::vector<float> virtualValues;
    Tweens::Virtual(1.0f, 0.0f, 1.0f, [&](float v) { virtualValues.push_back(v); }).SetEase(Ease::Linear);
    EXPECT_TRUE(virtualValues.empty());  // nothing written before the first frame

    // Half a second is a quarter of the 2 s count, but half of the three 1 s tweens.
    Step(0.5);
    EXPECT_EQ(count, 438);  // out-quad at a quarter: 0.4375 of the way, rounded to a whole value
    // The callback saw 438, so it runs after the setter has written the frame's value.
    EXPECT_EQ(shown, (Lines{"438"}));
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(gauge->Level(), 2.0f);
    EXPECT_EQ(virtualValues, (std::vector<float>{0.5f}));
    // Ends the count exactly at 2 s and takes the 1 s tweens well past their end, where the last
    // value written must be the end value itself.
    Step(1.5);
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(virtualValues.back(), 0.0f);
}

}  // namespace
