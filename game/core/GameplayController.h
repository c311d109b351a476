#pragma once
// One level's life in the game scene (a scene singleton): set-up, the touches of every frame, the move
// check, the finish test, the success and failure sequences, undo, hint, give-up and reset. Its events and
// shared values are GameplayEvents' (every GameplayEvents:: member reads as GameplayController:: too).
//
// Set-up, Initialize(), in this order: LevelsManager::CreateNewLevel (the empty level while the level
// creator is active) -> touch area height 0.999 -> CameraController::GoNear -> LevelMoveCount() = the
// level's MoveCount -> IsInputOn -> SpongeController::GenerateSponge (a new target picture makes the sponge
// fall in: input off for 1 s) -> Squeezer::Initialize -> UIController::Initialize -> StampController::
// Initialize -> BandController::Initialize -> NodeController::Initialize -> the guide lines again when a
// hint was taken in this level -> OnLevelStarted. Without every scene reference wired, or without a level
// to build, it logs an error and leaves input off.
//
// Every frame while IsInputOn(), in this order:
//   keys (down this frame, every build)   Z ActivateBoxcutter, C Complete, R ResetComponents
//   touch-down   over a HUD element: the rest of this frame is skipped (its release too). Otherwise the main
//                camera's ray through the pointer is cast at layer "TouchArea"; on a hit P: FirstPosition()
//                = P, NodeController::OnStretchModeDown, Squeezer::AddNewBulge, BandController::
//                OnStretchModeDown with the level's band material, OnFirstTouch. (A touch-down while one is
//                held gives the held band up first.)
//   release      (also in the frame of its touch-down) the same ray; a miss, or a move that fails
//                CheckIsMoveCorrect, is a give-up. Otherwise: NodeController::OnStretchModeUp; when it
//                reports IsErrorZero and the level creator is off the move is perfect and both ends snap
//                onto the matched pegs; Squeezer::Squeeze, BandController::OnStretchModeUp,
//                UIController::OnBandSpend, OnButtonUp, CheckLevelFinish
//
// CheckIsMoveCorrect()   a touch-down is held and IsValidMove(FirstPosition(), SecondPosition()):
//                        |second - first| >= 0.9, and one of three rays meets layer "Sponge": from the main
//                        camera towards first, from it towards second, and along the ground (y = 0) from
//                        first's x, z towards second's, as far as the two ends are apart
// CheckLevelFinish()     once BandController::BandCount() reaches LevelMoveCount() (never while
//                        DebugOptions::DontEnd): NoSnapAccuracy = NodeController::Accuracy(raw average),
//                        accuracy = Accuracy(average); won exactly when GameSettings::MinAccuracyToPassLevel
//                        < accuracy (70: 71 passes, 70 fails); a level without pegs has accuracy 0 and fails
// Finish(true)           input off; no more guide lines at the next set-up; StampController::Activate,
//                        Squeezer::CorrectSqueezeValues, UIController::OnLevelSuccessful, LevelsManager::
//                        OnLevelSuccessful (the index + 1), SpongeController::OnLevelSuccessful,
//                        OnLevelSuccessful, DashedLineController::Reset; then at 0.75 s every band is cut, at
//                        2 s CameraController::GoAway, at 3.5 s OnLevelEndAnimationsCompleted and the reset
//                        that builds the next level
// Finish(false)          input off; at 0.1 s the bands follow the sponge, at 0.4 s its fail shake, at 0.9 s
//                        the bands are cut one by one and then the squeezes go one by one, at 1.2 s the
//                        reset that builds the same level again; OnLevelFailed at once
// ResetComponents()      refused while a finish sequence runs (IsFinishing: restart, the debug reset and
//                        the skins flow wait for the sequence's own reset). Otherwise, when
//                        SkipLevelResetOnce is set, only clears it; else the finish steps and a box-cutter
//                        flight of this attempt are dropped, the held touch forgotten, then
//                        Squeezer::RemoveAllSqueezeInstantly, BandController::Reset, NodeController::Reset,
//                        DashedLineController::Reset and Initialize (the level the player level index names
//                        now)
// ActivateBoxcutter()    with a placed band: the held band (if any) is given up, input off, the cutter flies
//                        to the last placed band; none placed: nothing
// OnCut()                the cutter arrived: input on; with a placed band BandController::OnUndo, Squeezer::
//                        RemoveLastSqueeze, NodeController::OnUndo, UIController::IncreaseBandAmount(1),
//                        DashedLineController::OnUndo, OnUndo
// GiveHint()             the held band (if any) is given up; guide lines from now on in this level; the
//                        non-perfect matches, bands and squeezes go and their moves come back; guide lines
//                        over the free pairs. Input stays as it is
// GiveUp()               the held band is destroyed and its pair forgotten, OnGiveUp; nothing is counted
// Complete()             the level counts as won without its sequence: index + 1,
//                        OnLevelEndAnimationsCompleted, ResetComponents
// SetTouchAreaPosition() the touch area's world y = 0.999, x and z kept
//
// Delays are game time on the timing service. Main thread only.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/singletons/SceneSingleton.h"
#include "game/core/GameplayEvents.h"
#include "game/mechanics/TimedSteps.h"

namespace UI {
class UIController;
}

namespace Gameplay {

class Boxcutter;
class BandController;
class CameraController;
class DashedLineController;
class Level;
class LevelCreator;
class LevelsManager;
class NodeController;
class SpongeController;
class Squeezer;
class StampController;

class GameplayController : public Helper::Patterns::Singleton::SceneSingleton<GameplayController>,
                           public GameplayEvents {
public:
    static constexpr float kMinMoveLength = 0.9f;
    static constexpr float kTouchAreaHeight = 0.999f;
    // Success sequence.
    static constexpr float kCutDelay = 0.75f;
    static constexpr float kCameraAwayDelay = 2.0f;
    static constexpr float kNextLevelDelay = 3.5f;
    // Failure sequence.
    static constexpr float kBandsFollowSpongeDelay = 0.1f;
    static constexpr float kFailShakeDelay = 0.4f;
    static constexpr float kRemoveBandsDelay = 0.9f;
    static constexpr float kRetryDelay = 1.2f;

    bool SkipLevelResetOnce = false;

    // Scene references.
    engine::Ref<NodeController> nodeController;
    engine::Ref<CameraController> cameraController;
    engine::Ref<LevelsManager> levelsManager;
    engine::Ref<BandController> bandController;
    engine::Ref<SpongeController> spongeController;
    engine::Ref<Squeezer> squeezer;
    engine::Ref<UI::UIController> uiController;
    engine::Ref<LevelCreator> levelCreator;
    engine::Ref<StampController> stampController;
    engine::Ref<DashedLineController> dashedLineController;
    engine::Ref<Boxcutter> boxcutter;
    engine::Ref<engine::Transform> touchArea;

    void Initialize();
    void Update() override;
    bool CheckIsMoveCorrect() const;
    void CheckLevelFinish();
    void Finish(bool isSuccessful);
    void ResetComponents();
    void ActivateBoxcutter();
    void OnCut();
    void GiveHint();
    void GiveUp();
    void Complete();
    void SetTouchAreaPosition();

    Level* CurrentLevel() const;
    int LevelMoveCount() const { return levelMoveCount_; }
    bool IsFirstPositionSet() const { return isFirstPositionSet_; }
    engine::Vector3 FirstPosition() const { return firstPosition_; }
    engine::Vector3 SecondPosition() const { return secondPosition_; }
    bool IsDashedLineShouldEnabled() const { return isDashedLineShouldEnabled_; }
    // From Finish until the sequence's own reset.
    bool IsFinishing() const { return finishing_; }
    // The integer accuracy of the last finish test (NoSnapAccuracy is the raw one).
    int LastAccuracy() const { return lastAccuracy_; }

    // The length and sponge tests of CheckIsMoveCorrect on given ends (no touch-down needed).
    static bool IsValidMove(engine::Vector3 first, engine::Vector3 second);

private:
    // Names of the scene references that are not wired; empty when all are.
    std::string MissingReferences() const;
    bool Ready() const;
    void OnTouchDown();
    void OnTouchUp();
    // Where the main camera's ray through the pointer meets the touch area.
    bool PointerOnTouchArea(engine::Vector3& point) const;
    void EndFinish();

    engine::Ref<Level> currentLevel_;
    engine::Vector3 firstPosition_;
    engine::Vector3 secondPosition_;
    bool isFirstPositionSet_ = false;
    int levelMoveCount_ = 0;
    bool isDashedLineShouldEnabled_ = false;
    bool finishing_ = false;
    bool ready_ = false;
    int lastAccuracy_ = 0;
    TimedSteps finishSteps_;
};

}  // namespace Gameplay
