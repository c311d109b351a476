// Levels of the committed content played through injected touches on the manual clock: a perfect level won
// with the exact success timeline, an imperfect one failed with its timeline and then retried, undo through
// the box cutter, a give-up, the accuracy boundary, and the level order wrapping round.

#include <functional>

#include "engine/animation/Animator.h"
#include "game/camera/CameraController.h"
#include "game/core/GameSettings.h"
#include "game/mechanics/Boxcutter.h"
#include "game/mechanics/Sponge.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/Squeezer.h"
#include "game/skins/SkinContent.h"
#include "game/tests/PlaythroughTestSupport.h"
#include "game/ui/BandsPanel.h"
#include "game/ui/ResultsPanel.h"

namespace {

using engine::Vector3;
using Gameplay::GameplayEvents;
using Gameplay::GameSettings;
using Gameplay::LevelsManager;

class Playthrough : public gametest::PlaythroughTest {
protected:
    engine::Transform& GameplayCamera() const {
        return flow->cameraController->gameplayCamera->GetTransform();
    }
};

TEST_F(Playthrough, PerfectLevelIsWonWithTheSuccessTimeline) {
    GameSettings::LevelOrder = {3, 1};  // both on the wide sponge: the camera comes back to the same place
    Start();
    ASSERT_EQ(LevelsManager::CurrentLevelID(), 3);
    const std::vector<gametest::Pair> pairs = Pairs();
    ASSERT_EQ(pairs.size(), 1u);
    const Vector3 near = GameplayCamera().Position();
    const Vector3 far = near * (flow->cameraController->environmentCameraFarPosition.Magnitude() /
                                flow->cameraController->environmentCameraNearPosition.Magnitude());
    Record();

    DragAlong(pairs[0]);
    const double finish = events.TimeOf("successful");
    ASSERT_GE(finish, 0.0) << "the only band finishes the level";
    EXPECT_EQ(events.names, (std::vector<std::string>{"firstTouch", "buttonUp", "successful"}));
    EXPECT_EQ(flow->LastAccuracy(), 100);
    // The touch area lies 0.001 below the pegs: the raw error is not quite 0.
    EXPECT_EQ(GameplayEvents::NoSnapAccuracy(), 99.0f);
    EXPECT_FALSE(GameplayEvents::IsInputOn());
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 1) << "the index is raised at the finish";
    EXPECT_TRUE(flow->IsFinishing());

    // Frame by frame (50 ms) to the next level: the cut, the camera and the results at their moments.
    double cut = -1.0, resultsOpen = -1.0;
    bool cameraStillNearAt2 = false, cameraFarAt25 = false, cameraFarBefore25 = false;
    while (events.TimeOf("started") < 0.0 && Now() - finish < 5.0) {
        world.Step(kFrame);
        const double t = Now() - finish;
        if (cut < 0.0 && bands->BandCount() == 0)
            cut = t;
        if (resultsOpen < 0.0 && hub->resultsPanel->IsOpen())
            resultsOpen = t;
        if (std::abs(t - 2.0) < 1e-6)
            cameraStillNearAt2 = Vector3::Distance(GameplayCamera().Position(), near) < 1e-4f;
        if (std::abs(t - 2.45) < 1e-6)
            cameraFarBefore25 = Vector3::Distance(GameplayCamera().Position(), far) < 1e-4f;
        if (std::abs(t - 2.5) < 1e-6)
            cameraFarAt25 = Vector3::Distance(GameplayCamera().Position(), far) < 1e-4f;
    }
    EXPECT_NEAR(cut, 0.75, 1e-6);
    EXPECT_NEAR(resultsOpen, 2.0, 1e-6);
    EXPECT_TRUE(cameraStillNearAt2);
    EXPECT_FALSE(cameraFarBefore25);
    EXPECT_TRUE(cameraFarAt25) << "the pull-away runs from 2 s to 2.5 s";
    EXPECT_NEAR(events.TimeOf("endAnimations") - finish, 3.5, 1e-6);
    EXPECT_NEAR(events.TimeOf("started") - finish, 3.5, 1e-6);
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 1) << "the next level of the order";
    EXPECT_FALSE(flow->IsFinishing());
    EXPECT_TRUE(Vector3::Distance(GameplayCamera().Position(), near) < 1e-4f) << "back near the next sponge";
}

TEST_F(Playthrough, ImperfectLevelFailsWithItsTimelineAndIsRetried) {
    GameSettings::LevelOrder = {3, 0};
    Start();
    const gametest::Pair pair = Pairs().at(0);
    Record();

    DragBeside(pair, 1.2f);  // raw error 2.4: not snapped, average 1.2
    const double finish = events.TimeOf("failed");
    ASSERT_GE(finish, 0.0);
    EXPECT_EQ(events.names, (std::vector<std::string>{"firstTouch", "buttonUp", "failed"}));
    EXPECT_EQ(flow->LastAccuracy(), 40);
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 0);
    Gameplay::Band* band = bands->Bands().at(0);
    Gameplay::Sponge* sponge = flow->spongeController->CurrentSponge();
    ASSERT_NE(sponge, nullptr);

    double followsSponge = -1.0, shake = -1.0, resultsOpen = -1.0, cut = -1.0;
    while (events.TimeOf("started") < 0.0 && Now() - finish < 3.0) {
        world.Step(kFrame);
        const double t = Now() - finish;
        if (followsSponge < 0.0 && band->GetTransform().Parent() == &sponge->GetTransform())
            followsSponge = t;
        if (shake < 0.0 && !sponge->animator->Enabled())
            shake = t;
        if (resultsOpen < 0.0 && hub->resultsPanel->IsOpen())
            resultsOpen = t;
        if (cut < 0.0 && bands->BandCount() == 0)
            cut = t;
    }
    EXPECT_NEAR(followsSponge, 0.1, 1e-6);
    EXPECT_NEAR(shake, 0.4, 1e-6);
    EXPECT_NEAR(resultsOpen, 0.4, 1e-6);
    // The in-order cut starts at 0.9 s; its first band, due after 0 s, goes in the frame after.
    EXPECT_NEAR(cut, 0.9 + kFrame, 1e-6);
    EXPECT_NEAR(events.TimeOf("started") - finish, 1.2, 1e-6) << "the same level again";
    EXPECT_EQ(LevelsManager::CurrentLevelID(), 3);
    EXPECT_TRUE(GameplayEvents::IsInputOn()) << "a retry keeps its target: no fall";
    EXPECT_EQ(hub->bandsPanel->RemainingBandAmount(), 1);
    EXPECT_TRUE(flow->squeezer->PreviousBulges().empty());

    DragAlong(pair);
    EXPECT_GE(events.TimeOf("successful"), 0.0);
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), 1);
}

TEST_F(Playthrough, UndoThroughTheBoxCutterGivesTheMoveBack) {
    GameSettings::LevelOrder = {0};
    Start();
    const std::vector<gametest::Pair> pairs = Pairs();
    ASSERT_EQ(pairs.size(), 2u);
    Record();
    DragAlong(pairs[0]);
    Step(0.2);
    ASSERT_EQ(bands->BandCount(), 1);
    EXPECT_EQ(hub->bandsPanel->RemainingBandAmount(), 1);
    EXPECT_EQ(nodes->UnusedNodes().size(), 2u);
    EXPECT_EQ(flow->squeezer->PreviousBulges().size(), 1u);

    engine::GameObject* undo = world.FindGameObject("Undo Button");
    ASSERT_NE(undo, nullptr);
    Tap(undo->GetTransform());
    const double pressed = Now();
    ASSERT_FALSE(GameplayEvents::IsInputOn()) << "the cutter flies";
    EXPECT_TRUE(flow->boxcutter->IsFlying());
    Tap(undo->GetTransform());  // while it flies the button does nothing
    while (events.TimeOf("undo") < 0.0 && Now() - pressed < 2.0)
        world.Step(kFrame);
    EXPECT_NEAR(events.TimeOf("undo") - pressed, Gameplay::Boxcutter::kInSeconds, 1e-6);
    EXPECT_EQ(events.Count("undo"), 1);
    EXPECT_TRUE(GameplayEvents::IsInputOn());
    EXPECT_EQ(bands->BandCount(), 0);
    EXPECT_EQ(hub->bandsPanel->RemainingBandAmount(), 2);
    EXPECT_EQ(nodes->UnusedNodes().size(), 4u) << "both pairs are free again";
    EXPECT_EQ(nodes->MatchCount(), 0u);

    PlayPerfectly();
    EXPECT_GE(events.TimeOf("successful"), 0.0);
    EXPECT_EQ(flow->LastAccuracy(), 100);
}

TEST_F(Playthrough, MovesThatAreNotBandsAreGivenUp) {
    GameSettings::LevelOrder = {3};
    Start();
    const gametest::Pair pair = Pairs().at(0);
    engine::GameObject* shape = world.FindGameObject("Target Shape Panel");
    ASSERT_NE(shape, nullptr);
    const engine::Vector3 onHud = shape->GetTransform().Position();
    struct Case {
        const char* what;
        std::function<void()> move;
    };
    const Case cases[] = {
        {"shorter than 0.9",
         [&] {
             Drag({0.0f, 1.0f, 0.0f}, {0.85f, 1.0f, 0.0f});
         }},
        {"not across the sponge",
         [&] {
             Drag({-4.0f, 1.0f, 3.5f}, {4.0f, 1.0f, 3.5f});
         }},
    };
    for (const Case& c : cases) {
        Record();
        c.move();
        EXPECT_EQ(events.names, (std::vector<std::string>{"firstTouch", "giveUp"})) << c.what;
        StopRecording();
        events = {};
        world.Step(kFrame);
        EXPECT_EQ(bands->BandCount(), 0) << c.what;
        EXPECT_TRUE(bands->Bands().empty()) << c.what << ": the stretched band is gone";
        EXPECT_FALSE(flow->IsFirstPositionSet()) << c.what;
        EXPECT_EQ(hub->bandsPanel->RemainingBandAmount(), 1) << c.what;
        EXPECT_EQ(nodes->MatchCount(), 0u) << c.what;
    }
    // A drag that began on the HUD: only its release is seen, and it is no band.
    Record();
    DragScreen({onHud.x, onHud.y}, Screen(pair.b));
    EXPECT_EQ(events.names, (std::vector<std::string>{"giveUp"}));
    EXPECT_EQ(bands->BandCount(), 0);
    StopRecording();
    events = {};

    // Both ends beside the sponge, but the line on the ground crosses it: a band, and here the right one.
    Record();
    Drag({-5.0f, 1.0f, pair.a.z}, {5.0f, 1.0f, pair.b.z});
    EXPECT_GE(events.TimeOf("successful"), 0.0);
}

TEST_F(Playthrough, AccuracyOf71PassesAnd70Fails) {
    struct Case {
        float offset;  // each end of the second band from its line: raw error 2 x offset over 4 pegs
        int accuracy;
        const char* outcome;
    };
    const Case cases[] = {{1.25f, 71, "successful"}, {1.3f, 70, "failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        GameSettings::LevelOrder = {1};
        if (flow == nullptr)
            Start();
        else
            flow->ResetComponents();
        const std::vector<gametest::Pair> pairs = Pairs();
        ASSERT_EQ(pairs.size(), 2u);
        Record();
        DragAlong(pairs[0]);
        DragBeside(pairs[1], c.offset);
        EXPECT_EQ(flow->LastAccuracy(), c.accuracy);
        EXPECT_GE(events.TimeOf(c.outcome), 0.0);
        EXPECT_EQ(events.Count("successful") + events.Count("failed"), 1);
        StopRecording();
        events = {};
        Step(4.0);  // to the next set-up
    }
}

TEST_F(Playthrough, TheLevelOrderWrapsRoundAfterItsLastLevel) {
    // The scene plays the default order with the skins' trial levels in it.
    std::vector<int> order = GameSettings::DefaultLevelOrder();
    ASSERT_TRUE(LevelsManager::InsertTrialLevels(order, SkinContent::kSkinCount));
    const int last = static_cast<int>(order.size()) - 1;
    Start(last);
    EXPECT_EQ(LevelsManager::CurrentLevelID(), order.back());
    Record();
    PlayPerfectly();
    ASSERT_GE(events.TimeOf("successful"), 0.0);
    Step(3.5);
    EXPECT_EQ(events.Count("started"), 1);
    EXPECT_EQ(LevelsManager::PlayerLevelIndex(), last + 1);
    EXPECT_EQ(LevelsManager::CurrentLevelID(), order.front())
        << "index " << last + 1 << " plays the first id";
}

}  // namespace
