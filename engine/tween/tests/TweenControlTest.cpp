/*
 * Checks what a tween's handle may do during its life and after it: killing, completing, keeping a
 * finished tween, and acting on all tweens of a target. Watched notes its update, complete and
 * kill callbacks in the shared journal, so the tests can compare which ran and in what order; many
 * empty the journal first to drop the notes of earlier frames. The last tests end targets and
 * whole worlds while handles to their tweens are still held, and expect those handles to turn
 * inactive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/tween/Tweens.h"
#include "engine/tween/tests/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;
using tweentest::Lines;
using tweentest::TweenTest;

class TweenControl : public TweenTest {
protected:
    engine::Transform& box = Make("box");
    float X() const { return box.LocalPosition().x; }

    engine::ValueTween<Vector3> Watched(float seconds = 1.0f) {
        return Tweens::MoveLocal(box, {10, 0, 0}, seconds)
            .SetEase(Ease::Linear)
            .OnUpdate(journal.Note("update"))
            .OnComplete(journal.Note("complete"))
            .OnKill(journal.Note("kill"));
    }
};

TEST_F(TweenControl, KillStopsWhereItIsAndKillWithCompleteFinishesFirst) {
    auto stopped = Watched();
    Step(0.25);
    journal.Take();
    stopped.Kill();
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_EQ(journal.Take(), (Lines{"kill"}));
    Step(0.25);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    stopped.Kill();  // a second kill does nothing
    EXPECT_TRUE(journal.Take().empty());

    // Starts from 2.5, where the killed tween left the box. Completing by Kill(true) still moves
    // the box to 10 and reports update and complete before the kill.
    auto finished = Watched();
    Step(0.25);
    journal.Take();
    finished.Kill(true);
    EXPECT_EQ(journal.Take(), (Lines{"update", "complete", "kill"}));
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(TweenControl, CompleteWithAndWithoutCallbacks) {
    const struct {
        bool withCallbacks;
        Lines calls;
    } cases[] = {{true, {"update", "complete", "kill"}}, {false, {"kill"}}};
    for (const auto& c : cases) {
        box.SetLocalPosition(Vector3::Zero());
        auto tween = Watched();
        // No frame has run yet, so completing must also begin the tween. Without callbacks the
        // value still lands at 10, but only the kill is reported.
        tween.Complete(c.withCallbacks);
        EXPECT_EQ(journal.Take(), c.calls) << c.withCallbacks;
        EXPECT_FLOAT_EQ(X(), 10.0f);
        EXPECT_FALSE(tween.IsActive());
        tween.Complete(c.withCallbacks);  // a finished tween is left alone
        EXPECT_TRUE(journal.Take().empty());
    }
}

TEST_F(TweenControl, ActiveAndCompleteThroughTheLifeOfATween) {
    engine::ValueTween<Vector3> tween;
    EXPECT_TRUE(tween.IsEmpty());
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();  // an empty handle does nothing

    tween = Watched(0.5f);
    bool activeInCompletion = false;
    bool completeInCompletion = false;
    tween.OnComplete([&] {
        // The tween is killed after its completion callback, not before, so inside it the handle
        // is both active and complete.
        activeInCompletion = tween.IsActive();
        completeInCompletion = tween.IsComplete();
    });
    EXPECT_FALSE(tween.IsEmpty());
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
    Step(0.5);
    EXPECT_TRUE(activeInCompletion);
    EXPECT_TRUE(completeInCompletion);
    EXPECT_FALSE(tween.IsActive());
    // Once killed, a tween no longer counts as complete, although it did finish. The handle is
    // still not empty: that state is only for one never given a tween.
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_FALSE(tween.IsEmpty());

    auto kept = Watched(0.5f).SetAutoKill(false);
    Step(0.5);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    journal.Take();
    Step(0.5);  // stays at its end without running anything
    EXPECT_TRUE(journal.Take().empty());
    kept.Kill();
    EXPECT_EQ(journal.Take(), (Lines{"kill"}));
}

TEST_F(TweenControl, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    auto tween = Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Step(1.25);  // in the second pass, going back
    EXPECT_FLOAT_EQ(X(), 7.5f);
    // An endless tween has no final end, so it goes to the end of the pass it is in. The second
    // yoyo pass leads back to the start, hence 0 and not 10.
    tween.Complete();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControl, ACompletionNeverRunsInsideTheCallThatMadeTheTween) {
    int completions = 0;
    Tweens::MoveLocal(box, {10, 0, 0}, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(X(), 0.0f);
    // A frame of no length is enough to run the tween, but there must be a frame.
    Step(0.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(TweenControl, AZeroLengthTweenRestartingItselfFromItsCompletionRunsOncePerFrame) {
    int runs = 0;
    // Held in a std::function so that the completion callback can call it again by name.
    std::function<void()> play = [&] {
        Tweens::Virtual(1.0f, 0.0f, 0.0f, [](float) {}).OnComplete([&] {
            ++runs;
            play();
        });
    };
    play();
    EXPECT_EQ(runs, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        Step(0.1);
        // The tween made inside a completion must wait for the next frame. If it ran in the same
        // one, each completion would start another and the step would not end.
        EXPECT_EQ(runs, frame);
    }
    // The one left is the restart made by the latest completion.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);

    // Completed by hand, the restart waits for the frame as well.
    int manual = 0;
    std::function<engine::Tween()> again = [&] {
        return Tweens::Virtual(0.0f, 1.0f, 0.0f, [](float) {}).OnComplete([&] {
            ++manual;
            again();
        });
    };
    // Completes only the first tween. The one its callback makes stays pending until the step
    // below, which brings the count to 2.
    again().Complete();
    EXPECT_EQ(manual, 1);
    Step(0.1);
    EXPECT_EQ(manual, 2);
}

TEST_F(TweenControl, KillAndCompleteEveryTweenOfATarget) {
    engine::Transform& other = Make("other");
    Tweens::MoveLocal(box, {10, 0, 0}, 1.0f).OnKill(journal.Note("box move"));
    Tweens::Scale(box, 2.0f, 1.0f).OnKill(journal.Note("box scale"));
    auto untouched = Tweens::MoveLocal(other, {10, 0, 0}, 1.0f);
    auto holder = Tweens::NewSequence().Append(Tweens::Scale(box, 3.0f, 1.0f));  // a part: the sequence's
    Step(0.5);
    // Counts the move and the scale but not the scale inside the sequence, which belongs to its
    // owner and is left playing.
    EXPECT_EQ(Tweens::Kill(box), 2);
    EXPECT_EQ(journal.Take(), (Lines{"box move", "box scale"}));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_TRUE(holder.IsActive());

    Tweens::MoveLocal(box, {-4, 0, 0}, 1.0f).OnComplete(journal.Note("completed"));
    EXPECT_EQ(Tweens::Complete(box, false), 1);
    EXPECT_FLOAT_EQ(X(), -4.0f);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(Tweens::Complete(other), 1);
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 10.0f);
    // Completing the tween also killed it, so nothing is left to count.
    EXPECT_EQ(Tweens::Kill(other), 0);
}

TEST_F(TweenControl, ATweenDiesSilentlyWithItsTarget) {
    auto* gauge = box.GetGameObject().AddComponent<tweentest::Gauge>();
    auto move = Watched();
    // No transform is involved here: the gauge is the target, and as a component it goes when the
    // box's object is destroyed.
    auto level = Tweens::To(*gauge, &tweentest::Gauge::Level, &tweentest::Gauge::SetLevel, 1.0f, 1.0f)
                     .OnKill(journal.Note("level kill"));
    engine::Sequence bound = Tweens::NewSequence().AppendInterval(1.0f).OnKill(journal.Note("sequence kill"));
    // An interval has no target of its own, so the sequence is tied to the gauge by hand to share
    // its fate.
    bound.SetTarget(*gauge);
    Step(0.25);
    journal.Take();
    engine::Object::Destroy(&box.GetGameObject());
    Step(0.25);  // destroyed at the end of this frame
    // Drops the notes of the frame in which the box still existed. From the next frame on nothing
    // may be noted, not even a kill.
    journal.Take();
    Step(0.25);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(level.IsActive());
    EXPECT_FALSE(bound.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenControl, TweensGoWithTheirWorldAndANewWorldStartsAfresh) {
    engine::Tween old = Tweens::MoveLocal(box, {10, 0, 0}, 1.0f);
    std::optional<engine::World> later;
    for (int round = 0; round < 2; ++round) {
        // A world made in the same place as the one before: its tweens must still run.
        later.emplace(std::make_shared<engine::ManualClock>());
        // Zero does not limit frames to no time at all: the step of 0.5 below counts in full, as
        // the halfway position shows.
        later->GetTime().SetMaximumDeltaTime(0);
        engine::Transform& t = later->CreateGameObject("t")->GetTransform();
        engine::Tween tween = Tweens::MoveLocal(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
        later->Step(0.5);
        EXPECT_FLOAT_EQ(t.LocalPosition().x, 5.0f) << round;
        // The handle outlives its world here. It must turn inactive, and killing it afterwards
        // must do nothing.
        later.reset();
        EXPECT_FALSE(tween.IsActive()) << round;
        tween.Kill();
    }
    world.MakeCurrent();
    EXPECT_TRUE(old.IsActive());
    Step(0.5);
    // The default ease is OutQuad, so half of the time is 0.75 of the way.
    EXPECT_FLOAT_EQ(X(), 7.5f);  // not moved by the other worlds' frames
}

}  // namespace
