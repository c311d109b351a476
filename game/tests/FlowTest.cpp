// The level flow's rules around the main paths: the debug keys, one attempt's timed steps against resets
// (restart refused while a finish runs, a cutter's flight dropped by a reset), undo and hint with a band
// still being stretched, the move check's edges, DontEnd, a level without pegs and SkipLevelResetOnce.

#include <cmath>

#include "game/feedback/GameFeedback.h"
#include "game/level/LevelCreator.h"
#include "game/mechanics/Boxcutter.h"
#include "game/mechanics/DashedLineController.h"
#include "game/mechanics/Squeezer.h"
#include "game/tests/PlaythroughTestSupport.h"
#include "game/ui/BandsPanel.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::Vector3;
using Gameplay::GameplayController;
using Gameplay::GameplayEvents;
using Gameplay::GameSettings;
using Gameplay::LevelsManager;

// Levels are played in the real game scene through simulated touches, taps and keys, and the tests
// check which gameplay events are raised and what state is left. A test first sets LevelOrder,
// then calls Start(), and calls Record() once it wants events noted, so names and counts cover
// just what follows. Game time moves only when frames are run, which lets a test act in the middle
// of a cutter's flight or a running finish. Most expectations depend on that order of steps.
class Flow : public gametest::PlaythroughTest {
protected:
    // Runs frames until `name` was raised (or `seconds` passed); the time it took.
    double Until(const std::string& name, double seconds) {
        // The result is measured from this call, and -1 means that the event did not come in time.
        // An event already recorded before the call ends the loop at once and gives a result of
        // zero or less, so Until should be called before the event is due.
        const double from = Now();
        while (events.TimeOf(name) < 0.0 && Now() - from < seconds)
            world.Step(kFrame);
        return events.TimeOf(name) < 0.0 ? -1.0 : events.TimeOf(name) - from;
    }
    // Finds any object by name, not just buttons, and returns its transform as the component to
    // tap. A wrong name throws here instead of being followed as a null pointer.
    engine::Component& Button(const char* name) {
        engine::GameObject* object = world.FindGameObject(name);
        if (object == nullptr)
            throw std::runtime_error(std::string("no ") + name);
        return object->GetTransform();
    }
};

// The first start of a run is raised while the game root is being enabled: a listener that was there
// before hears it, one that subscribes once the scene runs misses it and hears only the next set-up.
TEST_F(Flow, ASubscriberThatComesAfterTheFirstLevelStartMissesIt) {
    GameSettings::LevelOrder = {0};
    int early = 0;
    // The event is static and outlives the test, while the callback holds a reference to a local
    // counter. Unsubscribing in the destructor also covers an early exit, and the counter,
    // declared first, is still alive at that moment.
    struct Listener {
        engine::EventToken token;
        ~Listener() { GameplayEvents::OnLevelStarted.Unsubscribe(token); }
    } listener{GameplayEvents::OnLevelStarted.Subscribe([&] { ++early; })};
    Start();
    EXPECT_EQ(early, 1);
    // Recording begins after Start(), so it plays the part of the late subscriber.
    Record();
    Step(1.0);
    EXPECT_EQ(events.Count("started"), 0) << "missed";
    PressKey(KeyCode::DownArrow);  // a reset: the next set-up
    EXPECT_EQ(events.Count("started"), 1);
    EXPECT_EQ(early, 2);
}

TEST_F(Flow, DebugKeyZCutsTheLastBandAndDoesNothingWithoutOne) {
    GameSettings::LevelOrder = {0};
    Start();
    Record();
    PressKey(KeyCode::Z);
    EXPECT_TRUE(GameplayEvents::IsInputOn()) << "no band placed: nothing happens";
    EXPECT_FALSE(flow->boxcutter->IsFlying());

    DragAlong(Pairs()[0]);
    PressKey(KeyCode::Z);
    // Input is off for as long as the cutter flies. The undo event comes when the flight ends and
    // not when the key is pressed, and by then the band is gone and input is back.
    EXPECT_FALSE(GameplayEvents::IsInputOn());
    EXPECT_TRUE(flow->boxcutter->IsFlying());
    EXPECT_NEAR(Until("undo", 2.0), static_cast<double>(Gameplay::Boxcutter::kInSeconds), 1e-6);
    EXPECT_EQ(bands->BandCount(), 0);
    EXPECT_TRUE(GameplayEvents::IsInputOn());
}

TEST_F(Flow, DebugKeyCCountsTheLevelAsWonWithoutItsSequence) {
    GameSettings::LevelOrder = {3, 0};
    Start();
    Record();
    PressKey(KeyCode::C);
    // No "successful" is recorded: the key goes straight to the end of the animations and the next
    // set-up. The player index moves from 0 to 1, which selects the second entry of the order,
    // level 0.
    EXPECT_EQ(events.names, (std::vector<std::string>{"endAnimations", "started"}));
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 1);
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 0);
}

TEST_F(Flow, DebugKeyRBuildsTheSameLevelAgain) {
    GameSettings::LevelOrder = {0};
    Start();
    DragAlong(Pairs()[0]);
    Record();
    PressKey(KeyCode::R);
    EXPECT_EQ(events.names, (std::vector<std::string>{"started"}));
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 0);
    // The placed band had taken two pegs and one move. After the rebuild all four pegs are free
    // again and the panel is back at two bands.
    EXPECT_EQ(bands->BandCount(), 0);
    EXPECT_TRUE(flow->squeezer->PreviousBulges().empty());
    EXPECT_EQ(nodes->UnusedNodes().size(), 4u);
    EXPECT_EQ(hub->bandsPanel->RemainingBandAmount(), 2);
    EXPECT_TRUE(GameplayEvents::IsInputOn()) << "the same target: no fall";
}

TEST_F(Flow, ResetsAreRefusedWhileAFinishRuns) {
    GameSettings::LevelOrder = {3, 0};
    Start();
    Record();
    const gametest::Pair pair = Pairs()[0];
    // A band laid 1.2 beside the pair uses the only move of this level without matching it, which
    // starts the failure's finish.
    DragBeside(pair, 1.2f);
    ASSERT_EQ(events.Count("failed"), 1);
    Tap(Button("Restart Button"));
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(events.Count("started"), 0) << "the failure's own reset comes at 1.2 s";
    // Both attempts to restart were ignored and not put off: after the wait there is one
    // "started", not two or three.
    Step(1.2);
    EXPECT_EQ(events.Count("started"), 1);

    DragAlong(pair);
    ASSERT_EQ(events.Count("successful"), 1);
    // One second in, the win's sequence is still running, so restart must be refused here as well.
    Step(1.0);
    Tap(Button("Restart Button"));
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(events.Count("started"), 1);
    EXPECT_TRUE(flow->IsFinishing());
    // This brings the time since the win to about 3.5 s, when the sequence is over and has set up
    // the next level once.
    Step(2.5);
    EXPECT_EQ(events.Count("started"), 2);
    EXPECT_EQ(events.Count("endAnimations"), 1);
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 0) << "no second increment, no skipped level";

    Tap(Button("Restart Button"));
    EXPECT_EQ(events.Count("started"), 3) << "between finishes restart works";
}

TEST_F(Flow, AResetDropsTheCuttersFlightOfTheOldAttempt) {
    GameSettings::LevelOrder = {0};
    Start();
    DragAlong(Pairs()[0]);
    Record();
    PressKey(KeyCode::Z);
    ASSERT_TRUE(flow->boxcutter->IsFlying());
    // The cutter's flight does not count as a finish, so this restart is accepted while it is in
    // the air.
    Tap(Button("Restart Button"));
    EXPECT_EQ(events.Count("started"), 1);
    EXPECT_FALSE(flow->boxcutter->IsFlying());
    // A whole second outlasts the flight, so an undo left over from the old attempt would be
    // raised within it.
    Step(1.0);
    EXPECT_EQ(events.Count("undo"), 0);
    // Input was switched off when the cutter set out. Since the flight is dropped and never
    // arrives, the reset itself has to switch input on again.
    EXPECT_TRUE(GameplayEvents::IsInputOn());
    EXPECT_EQ(hub->bandsPanel->RemainingBandAmount(), 2) << "no move given back twice";
    DragAlong(Pairs()[0]);
    EXPECT_EQ(bands->BandCount(), 1);
}

TEST_F(Flow, UndoAndHintGiveUpABandBeingStretchedFirst) {
    GameSettings::LevelOrder = {0};
    Start();
    const std::vector<gametest::Pair> pairs = Pairs();
    DragAlong(pairs[0]);
    Record();
    // Hold a second band, press Z while it is stretched, release after the cut.
    engine::InputScript script;
    // Frame f is the next one to run. The pointer goes down and moves over f and f + 1, Z follows
    // at f + 2, and the pointer is not released before f + 14, so the key arrives in mid-stretch.
    const std::int64_t f = world.GetTime().FrameCount() + 1;
    script.AtFrame(f, InputEvent::PointerDown(Screen(pairs[1].a)))
        .AtFrame(f + 1, InputEvent::PointerMove(Screen(pairs[1].b)))
        .AtFrame(f + 2, InputEvent::KeyDown(KeyCode::Z))
        .AtFrame(f + 3, InputEvent::KeyUp(KeyCode::Z))
        .AtFrame(f + 14, InputEvent::PointerUp(Screen(pairs[1].b)));
    engine::Input::SetScript(std::move(script));
    Step(0.2);
    EXPECT_EQ(events.names, (std::vector<std::string>{"firstTouch", "giveUp"}));
    // The stretched band has to go before the undo picks its target, otherwise the cutter could be
    // sent after a band that was never placed.
    EXPECT_EQ(bands->CurrentBand(), nullptr);
    EXPECT_EQ(bands->Bands().size(), 1u) << "only the placed band is left, for the cutter";
    Step(0.6);
    EXPECT_EQ(events.Count("undo"), 1);
    EXPECT_EQ(bands->BandCount(), 0);
    EXPECT_TRUE(bands->Bands().empty());

    // The hint, with a band held: it is given up, the non-perfect band goes and its move comes back.
    DragBeside(pairs[0], 1.2f);
    ASSERT_EQ(bands->BandCount(), 1);
    engine::InputScript hold;
    // Only the press is scripted, with no release, so the first end of a band stays set when the
    // hint is asked for.
    hold.AtFrame(world.GetTime().FrameCount() + 1, InputEvent::PointerDown(Screen(pairs[1].a)));
    engine::Input::SetScript(std::move(hold));
    world.Step(kFrame);
    ASSERT_TRUE(flow->IsFirstPositionSet());
    flow->GiveHint();
    world.Step(kFrame);
    EXPECT_FALSE(flow->IsFirstPositionSet());
    EXPECT_TRUE(bands->Bands().empty());
    EXPECT_EQ(bands->BandCount(), 0);
    // All four pegs are free, so the hint released those of the placed band as well as the one
    // being held.
    EXPECT_EQ(nodes->UnusedNodes().size(), 4u);
    EXPECT_TRUE(flow->IsDashedLineShouldEnabled());
    Step(0.2);
    EXPECT_EQ(hub->bandsPanel->RemainingBandAmount(), 2);
}

TEST_F(Flow, TouchesOfOneFrameAndTapsOnTheHud) {
    GameSettings::LevelOrder = {3};
    Start();
    const gametest::Pair pair = Pairs()[0];
    // Down and up in the same frame: both handled, and a move of length 0 is a give-up.
    Record();
    engine::InputScript script;
    const std::int64_t f = world.GetTime().FrameCount() + 1;
    script.AtFrame(f, InputEvent::PointerDown(Screen(pair.a)))
        .AtFrame(f, InputEvent::PointerUp(Screen(pair.a)));
    engine::Input::SetScript(std::move(script));
    world.Step(kFrame);
    EXPECT_EQ(events.names, (std::vector<std::string>{"firstTouch", "giveUp"}));

    // The same on a HUD element: nothing at all in that frame.
    events = {};
    const Vector3 hud = Button("Target Shape Panel").GetTransform().Position();
    engine::InputScript tap;
    // The step above played frame f, so the two steps below play f + 1 and f + 2, and the second
    // one delivers both touches. The element's position is used directly as the screen position.
    tap.AtFrame(f + 2, InputEvent::PointerDown({hud.x, hud.y}))
        .AtFrame(f + 2, InputEvent::PointerUp({hud.x, hud.y}));
    engine::Input::SetScript(std::move(tap));
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_TRUE(events.names.empty());
}

TEST_F(Flow, MoveCheckEdges) {
    GameSettings::LevelOrder = {3};
    Start();
    constexpr float h = GameplayController::kTouchAreaHeight;
    struct Case {
        Vector3 first, second;
        bool valid;
        const char* what;
    };
    // A move must be at least 0.9 long and its line must also cross the sponge on the ground. The
    // third case has both ends outside but passes through the middle, so it counts; the fourth is
    // 10 long and still fails, because it stays at z = 3.5. All points share one height, so only x
    // and z make a difference.
    const Case cases[] = {
        {{0.0f, h, 0.0f}, {0.9f, h, 0.0f}, true, "exactly 0.9 long"},
        {{0.0f, h, 0.0f}, {0.8999f, h, 0.0f}, false, "just shorter"},
        {{-5.0f, h, 0.5f}, {5.0f, h, -0.5f}, true, "both ends beside the sponge, the ground line across it"},
        {{-5.0f, h, 3.5f}, {5.0f, h, 3.5f}, false, "beside the sponge all the way"},
        {{-1.0f, h, 0.0f}, {6.0f, h, 0.0f}, true, "one end on the sponge"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameplayController::IsValidMove(c.first, c.second), c.valid) << c.what;
}

TEST_F(Flow, DontEndLetsBandsPassTheMoveCountUntilItIsOff) {
    GameSettings::LevelOrder = {3};
    Start();
    const gametest::Pair pair = Pairs()[0];
    DebugOptions::DontEnd = true;
    Record();
    DragAlong(pair);
    // This level allows a single band, so without the option the first drag would already have
    // ended the attempt.
    DragBeside(pair, 0.5f);
    EXPECT_EQ(bands->BandCount(), 2);
    EXPECT_EQ(events.Count("successful") + events.Count("failed"), 0);
    // The end is checked when a valid band is released, not when the option changes, so half a
    // second passes without a result. Clearing it here also keeps it from reaching other tests, as
    // it is not part of the world.
    DebugOptions::DontEnd = false;
    Step(0.5);
    EXPECT_EQ(events.Count("successful") + events.Count("failed"), 0) << "turning it off finishes nothing";
    DragBeside(pair, -0.5f);
    EXPECT_EQ(events.Count("successful"), 1) << "the next valid release does (extra bands match no pair)";
}

TEST_F(Flow, ALevelWithoutPegsFailsWithAccuracyZero) {
    GameSettings::LevelOrder = {3};
    Start();
    // With the level creator active, the reset sets up a level whose node list is empty, which the
    // assertion below confirms before the drag relies on it.
    flow->levelCreator->IsActive = true;
    flow->ResetComponents();
    Settle();
    ASSERT_TRUE(flow->CurrentLevel()->nodes.empty());
    Record();
    // The line is 4 long and runs across the middle, so it is a valid move and does end the
    // attempt.
    Drag({-2.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f});
    EXPECT_EQ(events.Count("failed"), 1);
    EXPECT_EQ(flow->LastAccuracy(), 0);
    // An accuracy worked out as a share of no pegs would divide zero by zero. The result has to be
    // a plain 0, since NaN would travel on through the event's readers.
    EXPECT_EQ(GameplayEvents::NoSnapAccuracy(), 0.0f);
    EXPECT_FALSE(std::isnan(GameplayEvents::NoSnapAccuracy()));
    flow->levelCreator->IsActive = false;
}

TEST_F(Flow, SkipLevelResetOnceSkipsExactlyOneReset) {
    GameSettings::LevelOrder = {0};
    Start();
    DragAlong(Pairs()[0]);
    Record();
    flow->SkipLevelResetOnce = true;
    // The first reset only uses up the flag: no event, the band stays, and the flag is false
    // again. The second call is an ordinary reset.
    flow->ResetComponents();
    EXPECT_TRUE(events.names.empty());
    EXPECT_EQ(bands->BandCount(), 1) << "the level is left as it was";
    EXPECT_FALSE(flow->SkipLevelResetOnce);
    flow->ResetComponents();
    EXPECT_EQ(events.Count("started"), 1);
    EXPECT_EQ(bands->BandCount(), 0);
}

TEST_F(Flow, LeavingTheSceneLeavesNoListenerBehind) {
    using E = Gameplay::GameplayEvents;
    // These events are static, so a listener that forgot to unsubscribe would be called after its
    // scene is destroyed. Counts are compared with those taken before Start() and not with zero,
    // as others may already be subscribed.
    engine::Event<>* all[] = {&E::OnLevelStarted,
                              &E::OnLevelSuccessful,
                              &E::OnLevelEndAnimationsCompleted,
                              &E::OnLevelFailed,
                              &E::OnFirstTouch,
                              &E::OnButtonUp,
                              &E::OnGiveUp,
                              &E::OnUndo};
    std::vector<std::size_t> before;
    for (engine::Event<>* event : all)
        before.push_back(event->SubscriberCount());
    const std::size_t debugBefore = DebugOptions::OnDebugNextLevelButtonPressed.SubscriberCount();

    UI::UIController::SetFirstSessionSource([] { return true; });  // the tutorial listens too
    GameSettings::LevelOrder = {3};
    Start();
    // Shows that the scene really does subscribe; without this, equal counts at the end would
    // prove nothing.
    EXPECT_GT(E::OnLevelStarted.SubscriberCount(), before[0]);
    EXPECT_EQ(&Gameplay::MechanicsFeedback::Current(), &Gameplay::GameFeedback::Instance());

    world.Scenes().RegisterScene("Empty", [](engine::Scene&) {});
    world.Scenes().LoadScene("Empty");
    // The scene change is carried out by the next frame, so the counts are read after this step.
    world.Step(kFrame);
    for (std::size_t i = 0; i < std::size(all); ++i)
        EXPECT_EQ(all[i]->SubscriberCount(), before[i]) << "event " << i;
    EXPECT_EQ(DebugOptions::OnDebugNextLevelButtonPressed.SubscriberCount(), debugBefore);
    EXPECT_NE(&Gameplay::MechanicsFeedback::Current(), &Gameplay::GameFeedback::Instance())
        << "the cues are silent again without the game root";
}

}  // namespace
