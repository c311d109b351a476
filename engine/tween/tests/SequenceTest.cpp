/*
 * Plays sequences on a stepped world and compares the box's position, scale and the journal of
 * callbacks with a timeline worked out by hand. Callbacks write notes into the shared journal and
 * Take empties it, so each comparison sees only what ran since the one before. Step advances by an
 * amount, StepTo to a time counted from the start of the test. The later tests cover ownership:
 * who may control a part, what may join a sequence, and what happens when a part's target is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/tests/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;
using tweentest::Lines;
using tweentest::TweenTest;

class SequenceTest : public TweenTest {
protected:
    // The base fixture is constructed before this member, so Make already has a world to put the
    // box in.
    engine::Transform& box = Make("box");
    float X() const { return box.LocalPosition().x; }
    float ScaleX() const { return box.LocalScale().x; }

    // Moves right to 10 in 1 s, growing to scale 2 beside it for 0.5 s; rests 0.5 s; moves on to 20 in
    // 1 s. Calls at 0.25 s and at the end (2.5 s).
    engine::Sequence Layout() {
        // Join starts beside the part appended last, at 0, and does not lengthen the sequence: 1 +
        // 0.5 + 1 = 2.5 s. InsertCallback takes an absolute time, so it may come after later parts
        // in the chain.
        return Tweens::NewSequence()
            .Append(Tweens::MoveLocal(box, {10, 0, 0}, 1.0f)
                        .SetEase(Ease::Linear)
                        .OnComplete(journal.Note("first")))
            .Join(Tweens::Scale(box, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete(journal.Note("grown")))
            .AppendInterval(0.5f)
            .Append(Tweens::MoveLocal(box, {20, 0, 0}, 1.0f)
                        .SetEase(Ease::Linear)
                        .OnComplete(journal.Note("second")))
            .InsertCallback(0.25f, journal.Note("quarter"))
            .AppendCallback(journal.Note("end"))
            .OnComplete(journal.Note("sequence"));
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksAtSampleTimes) {
    auto sequence = Layout();
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    const struct {
        double time;
        float x;
        float scale;
        Lines calls;
    } samples[] = {
        {0.25, 2.5f, 1.5f, {"quarter"}},
        {0.5, 5.0f, 2.0f, {"grown"}},
        {1.0, 10.0f, 2.0f, {"first"}},
        {1.25, 10.0f, 2.0f, {}},  // the interval
        {2.0, 15.0f, 2.0f, {}},   // the second move began at 10, where the first one left the box
        {2.5, 20.0f, 2.0f, {"second", "end", "sequence"}},
    };
    for (const auto& s : samples) {
        StepTo(s.time);
        EXPECT_FLOAT_EQ(X(), s.x) << "at " << s.time;
        EXPECT_FLOAT_EQ(ScaleX(), s.scale) << "at " << s.time;
        EXPECT_EQ(journal.Take(), s.calls) << "at " << s.time;
    }
    EXPECT_FALSE(sequence.IsActive());
}

// The first step crosses 0.25, 0.5 and 1.0 in one frame, and the notes must still come in timeline
// order. It ends 0.5 s into the second move (1.5 to 2.5 s), hence 15. The second step runs far
// past 2.5 s and must stop at exactly 20.
TEST_F(SequenceTest, ALongFrameRunsWhatItPassesInOrderAndLandsExactly) {
    Layout();
    Step(2.0);
    EXPECT_EQ(journal.Take(), (Lines{"quarter", "grown", "first"}));
    EXPECT_FLOAT_EQ(X(), 15.0f);
    Step(10.0);
    EXPECT_EQ(journal.Take(), (Lines{"second", "end", "sequence"}));
    EXPECT_FLOAT_EQ(X(), 20.0f);
}

TEST_F(SequenceTest, InsertPlacesAPartAtItsOwnTime) {
    float level = 0.0f;
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(box, {10, 0, 0}, 2.0f).SetEase(Ease::Linear))
        .Insert(0.5f, Tweens::To([&] { return level; }, [&](float v) { level = v; }, 1.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetDelay(0.25f));
    // The inserted tween starts moving at 0.5 + 0.25 = 0.75 s, so here it is just at its start
    // value.
    Step(0.75);
    EXPECT_EQ(level, 0.0f);  // its own delay counts inside its place
    // Now at 1.25 s: the level is 0.5 s into its 1 s, and the box has gone 1.25 / 2 of the way to
    // 10.
    Step(0.5);
    EXPECT_FLOAT_EQ(level, 0.5f);
    EXPECT_FLOAT_EQ(X(), 6.25f);
}

TEST_F(SequenceTest, YoyoLoopsWithADelayTurnWaitAndTurnBack) {
    // Turn to 90 degrees in 1 s, wait 0.5 s; after a start delay of 0.5 s, forever back and forth.
    Tweens::NewSequence()
        .Append(Tweens::RotateLocal(box, {0, 0, 90}, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .SetDelay(0.5f)
        .SetLoops(-1, LoopType::Yoyo);
    // A pass lasts 1.5 s and the first starts at 0.5 s. The second, from 2.0 s, runs in reverse,
    // so the wait comes first (90 until 2.5 s) and the turn back ends at 3.5 s. The third starts
    // right there without a new delay: 45 at 4.0 s.
    const struct {
        double time;
        float z;
    } samples[] = {{0.25, 0}, {1.0, 45}, {1.5, 90}, {2.0, 90}, {2.5, 90},
                   {3.0, 45}, {3.5, 0},  {4.0, 45}, {5.0, 90}};
    for (const auto& s : samples) {
        StepTo(s.time);
        const float z = box.LocalEulerAngles().z;
        // An angle a hair below 0 may read as nearly 360; folding the upper half to negative
        // values keeps it close to the expected 0.
        EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, s.z, 1e-3f) << "at " << s.time;
    }
}

TEST_F(SequenceTest, ANestedSequencePlaysBackwardsInsideAYoyo) {
    auto inner = Tweens::NewSequence()
                     .Append(Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
                     .AppendCallback(journal.Note("inner end"));
    Tweens::NewSequence()
        .Append(inner)
        .Append(Tweens::Scale(box, 3.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // Forward from 0 to 2 s, backward from 2 to 4 s. At 2.5 s the scale is half undone while the
    // inner sequence still rests at its end; at 3.5 s the move is half undone. The inner callback
    // is noted on the way forward only.
    const struct {
        double time;
        float x;
        float scale;
        Lines calls;
    } samples[] = {
        {0.5, 5, 1, {}}, {1.5, 10, 2, {"inner end"}}, {2.5, 10, 2, {}}, {3.5, 5, 1, {}}, {4.0, 0, 1, {}},
    };
    for (const auto& s : samples) {
        StepTo(s.time);
        EXPECT_FLOAT_EQ(X(), s.x) << "at " << s.time;
        EXPECT_FLOAT_EQ(ScaleX(), s.scale) << "at " << s.time;
        EXPECT_EQ(journal.Take(), s.calls) << "at " << s.time;
    }
}

TEST_F(SequenceTest, RestartLoopsRewindPartsAndRunCallbacksAgain) {
    int starts = 0;
    bool done = false;
    Tweens::NewSequence()
        .AppendCallback([&] { ++starts; })
        .Append(Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnComplete([&] { done = true; });
    Step(0.5);
    EXPECT_EQ(starts, 1);
    Step(1.0);
    EXPECT_EQ(starts, 2);
    EXPECT_FLOAT_EQ(X(), 5.0f);  // the part started again from where it first began
    // Runs from 1.5 s to 3.0 s, so the third pass both starts, with its callback, and finishes
    // inside this one step.
    Step(1.5);
    EXPECT_EQ(starts, 3);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, PartsBelongToTheSequence) {
    tweentest::Journal kills;
    auto part = Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnKill(kills.Note("part"));
    auto sequence = Tweens::NewSequence().Append(part).OnKill(kills.Note("sequence"));
    // Only the sequence counts as active; its part is not counted separately.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    {
        engine::ScopedLogCapture log;
        // Each of the three calls is refused with one error and leaves the part as it was, which
        // the halfway position below confirms.
        part.Kill();
        part.Pause();
        part.SetLoops(2);
        EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 3u);
    }
    Step(0.5);
    EXPECT_TRUE(part.IsActive());
    EXPECT_FLOAT_EQ(X(), 5.0f);
    sequence.Kill();
    // Killing the owner kills its parts too, and their kill callbacks run before its own.
    EXPECT_EQ(kills.Take(), (Lines{"part", "sequence"}));
    EXPECT_FALSE(part.IsActive());
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(SequenceTest, OnlyFreshTweensJoinAndOnlyUntilTheSequenceBegins) {
    auto played = Tweens::MoveLocal(box, {1, 0, 0}, 1.0f);
    auto sequence = Tweens::NewSequence().Append(Tweens::MoveLocal(box, {10, 0, 0}, 1.0f));
    // One frame is enough for both the loose tween and the sequence to begin, which closes them to
    // joining and to being joined.
    Step(0.1);
    auto other = Tweens::NewSequence();
    engine::ScopedLogCapture log;
    other.Append(played);                             // already playing
    other.Append(other);                              // itself
    sequence.Append(Tweens::Scale(box, 2.0f, 1.0f));  // the sequence has begun
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 3u);
    // A refused part must not stretch the timeline: both durations stay what they were before the
    // calls.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_EQ(other.Duration(), 0.0f);
}

TEST_F(SequenceTest, APartWhoseTargetDiesStopsAndTheSequencePlaysOn) {
    engine::Transform& doomed = Make("doomed");
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(doomed, {10, 0, 0}, 1.0f).OnComplete(journal.Note("doomed")))
        .Join(Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete(journal.Note("box")));
    Step(0.25);
    engine::Object::Destroy(&doomed.GetGameObject());
    // The destroyed object goes at the end of this frame. The move beside it must still reach its
    // end at 1.0 s, and the dead part's completion must not be noted.
    Step(0.25);
    Step(0.5);
    EXPECT_EQ(journal.Take(), (Lines{"box"}));
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

}  // namespace
