/*
 * Drives a level from set-up to its end by calling the scene's other controllers in a fixed order.
 * Initialize builds the level, Update turns presses and releases into bands, CheckLevelFinish
 * judges the result once enough bands are placed, and Finish schedules closing steps that lead to
 * ResetComponents and so to a fresh Initialize. Three flags guard the path: ready_ means a level
 * is set up, isFirstPositionSet_ that a band is being stretched, and finishing_ that closing steps
 * are pending and resets must wait.
 */
#include "game/core/GameplayController.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "foundation/helpers/Layers.h"
#include "game/camera/CameraController.h"
#include "game/core/GameSettings.h"
#include "game/debug/DebugOptions.h"
#include "game/level/Level.h"
#include "game/level/LevelCreator.h"
#include "game/level/LevelsManager.h"
#include "game/mechanics/BandController.h"
#include "game/mechanics/Boxcutter.h"
#include "game/mechanics/DashedLineController.h"
#include "game/mechanics/InputHelper.h"
#include "game/mechanics/NodeController.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/Squeezer.h"
#include "game/mechanics/StampController.h"
#include "game/ui/UIController.h"

namespace Gameplay {

using Core::Helper::Utility::Layers;
using engine::Vector3;

namespace {

bool HitsSponge(Vector3 origin, Vector3 direction, float maxDistance) {
    return engine::Physics::Raycast(origin, direction, maxDistance, Layers::Sponge.value, nullptr);
}

}  // namespace

Level* GameplayController::CurrentLevel() const {
    return currentLevel_.Get();
}

// levelCreator is not in the list, as the code tests it for null where it is used. With two
// references unwired the text reads, say, "squeezer, touchArea".
std::string GameplayController::MissingReferences() const {
    std::string missing;
    const auto check = [&missing](bool wired, const char* name) {
        if (!wired)
            missing += missing.empty() ? name : std::string(", ") + name;
    };
    check(nodeController.Get() != nullptr, "nodeController");
    check(cameraController.Get() != nullptr, "cameraController");
    check(levelsManager.Get() != nullptr, "levelsManager");
    check(bandController.Get() != nullptr, "bandController");
    check(spongeController.Get() != nullptr, "spongeController");
    check(squeezer.Get() != nullptr, "squeezer");
    check(uiController.Get() != nullptr, "uiController");
    check(stampController.Get() != nullptr, "stampController");
    check(dashedLineController.Get() != nullptr, "dashedLineController");
    check(boxcutter.Get() != nullptr, "boxcutter");
    check(touchArea.Get() != nullptr, "touchArea");
    return missing;
}

bool GameplayController::Ready() const {
    // The references were checked at the set-up; they live as long as the scene.
    return ready_ && currentLevel_.Get() != nullptr;
}

// ---- set-up ----

void GameplayController::Initialize() {
    // Cleared first, so that an early return below leaves Ready() false and the touch and finish
    // code idle.
    ready_ = false;
    if (const std::string missing = MissingReferences(); !missing.empty()) {
        engine::Logger::Error("GameplayController: no level set-up without " + missing);
        SetIsInputOn(false);
        return;
    }
    const bool editing = levelCreator.Get() != nullptr && levelCreator->IsActive;
    currentLevel_ = levelsManager->CreateNewLevel(editing);
    Level* level = currentLevel_.Get();
    if (level == nullptr) {
        engine::Logger::Error("GameplayController: there is no level to set up");
        SetIsInputOn(false);
        return;
    }
    ready_ = true;
    SetTouchAreaPosition();
    cameraController->GoNear(level->SpongeIndex);
    levelMoveCount_ = level->MoveCount;
    SetIsInputOn(true);
    spongeController->GenerateSponge(*level);
    squeezer->Initialize(*level);
    uiController->Initialize(level->MoveCount, level->target, level->SpongeIndex);
    stampController->Initialize();
    bandController->Initialize();
    nodeController->Initialize(*level);
    // Set by GiveHint and cleared on a won level, so after a failed try the lines are drawn again.
    if (isDashedLineShouldEnabled_)
        dashedLineController->CreateLines(*level);
    // Raised last, so handlers find the controllers already set up for the new level.
    OnLevelStarted.Raise();
}

void GameplayController::SetTouchAreaPosition() {
    if (engine::Transform* area = touchArea.Get()) {
        Vector3 position = area->Position();
        position.y = kTouchAreaHeight;
        area->SetPosition(position);
    }
}

// ---- touches ----

void GameplayController::Update() {
    if (!IsInputOn() || !Ready())
        return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Z))
        ActivateBoxcutter();
    if (engine::Input::GetKeyDown(engine::KeyCode::C))
        Complete();
    if (engine::Input::GetKeyDown(engine::KeyCode::R))
        ResetComponents();
    // A key may have turned input off (the cutter flies) or left no level to play.
    if (!IsInputOn() || !Ready())
        return;

    if (engine::Input::GetPointerDown()) {
        // A press on the interface starts no band. If input is still on at its release, OnTouchUp
        // finds no first position and ends in GiveUp.
        if (InputHelper::IsPointerOverUIElement())
            return;
        OnTouchDown();
    }
    // Tested after the press, so a tap that begins and ends in one frame still runs both halves in
    // order.
    if (engine::Input::GetPointerUp())
        OnTouchUp();
}

// point is written only when the ray through the pointer hits the touch area; on false it must not
// be used.
bool GameplayController::PointerOnTouchArea(Vector3& point) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr)
        return false;
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}),
                                  engine::Mathf::Infinity, Layers::TouchArea.value, &hit))
        return false;
    point = hit.point;
    return true;
}

void GameplayController::OnTouchDown() {
    Vector3 point;
    if (!PointerOnTouchArea(point))
        return;
    // One band at a time: a held band whose release was never seen is dropped, not left behind uncounted.
    if (isFirstPositionSet_)
        GiveUp();
    firstPosition_ = point;
    isFirstPositionSet_ = true;
    nodeController->OnStretchModeDown(point);
    squeezer->AddNewBulge();
    bandController->OnStretchModeDown(point, currentLevel_->BandMaterial);
    OnFirstTouch.Raise();
}

void GameplayController::OnTouchUp() {
    Vector3 point;
    if (!PointerOnTouchArea(point)) {
        GiveUp();
        return;
    }
    secondPosition_ = point;
    if (!CheckIsMoveCorrect()) {
        GiveUp();
        return;
    }
    // Must come before the questions below, which ask the node controller about the move just
    // ended.
    nodeController->OnStretchModeUp(secondPosition_);
    const bool editing = levelCreator.Get() != nullptr && levelCreator->IsActive;
    const Node* node1 = nodeController->CurrentNode1();
    const Node* node2 = nodeController->CurrentNode2();
    // A perfect move snaps both ends to the node positions. While editing, the raw points are kept
    // even if the error is zero.
    const bool perfect = nodeController->IsErrorZero() && !editing && node1 != nullptr && node2 != nullptr;
    if (perfect) {
        firstPosition_ = node1->Position();
        secondPosition_ = node2->Position();
    }
    // Cleared before the calls below: a handler that asks for a hint or a cut would otherwise give
    // up the band just placed.
    isFirstPositionSet_ = false;
    squeezer->Squeeze(firstPosition_, secondPosition_, perfect);
    bandController->OnStretchModeUp(firstPosition_, secondPosition_, perfect);
    uiController->OnBandSpend();
    OnButtonUp.Raise();
    CheckLevelFinish();
}

bool GameplayController::CheckIsMoveCorrect() const {
    return isFirstPositionSet_ && IsValidMove(firstPosition_, secondPosition_);
}

// A long enough move counts if at least one of three rays meets the sponge: eye to each end, and
// end to end at height 0. From (0, h, 0) to (3, h, 4) the length is 5, and the last ray leaves (0,
// 0, 0) along (0.6, 0, 0.8) for 5 units. Without a main camera just the last ray decides.
bool GameplayController::IsValidMove(Vector3 first, Vector3 second) {
    const float length = Vector3::Distance(first, second);
    if (length < kMinMoveLength)
        return false;
    bool crosses = false;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const Vector3 eye = camera->GetTransform().Position();
        crosses |= HitsSponge(eye, (first - eye).Normalized(), engine::Mathf::Infinity);
        crosses |= HitsSponge(eye, (second - eye).Normalized(), engine::Mathf::Infinity);
    }
    Vector3 along = second - first;
    along.y = 0.0f;
    crosses |= HitsSponge({first.x, 0.0f, first.z}, along.Normalized(), length);
    return crosses;
}

// ---- finishing ----

void GameplayController::CheckLevelFinish() {
    // With a move count of 5, the first four bands return here and the fifth is judged.
    if (!Ready() || bandController->BandCount() < levelMoveCount_ || DebugOptions::DontEnd)
        return;
    // Accuracy maps a level without pegs (an infinite average) to 0, never to NaN.
    SetNoSnapAccuracy(static_cast<float>(NodeController::Accuracy(nodeController->GetNoSnapAverageError())));
    lastAccuracy_ = NodeController::Accuracy(nodeController->GetAverageError());
    Finish(GameSettings::MinAccuracyToPassLevel < lastAccuracy_);
}

void GameplayController::Finish(bool isSuccessful) {
    if (!Ready())
        return;
    SetIsInputOn(false);
    // From here until a closing step clears it, ResetComponents does nothing, so no reset can cut
    // the end animations short.
    finishing_ = true;
    Level& level = *currentLevel_;
    if (!isSuccessful) {
        finishSteps_.After(kBandsFollowSpongeDelay, [this] {
            Sponge* sponge = spongeController->CurrentSponge();
            if (sponge != nullptr)
                bandController->SetBandsParent(sponge->GetTransform());
        });
        finishSteps_.After(kFailShakeDelay, [this] { spongeController->OnLevelFail(); });
        finishSteps_.After(kRemoveBandsDelay, [this] {
            bandController->UndoAllBandsInOrder();
            squeezer->RemoveAllSqueezeInOrder();
        });
        finishSteps_.After(kRetryDelay, [this] { EndFinish(); });
        OnLevelFailed.Raise();
        return;
    }
    isDashedLineShouldEnabled_ = false;
    stampController->Activate(level);
    squeezer->CorrectSqueezeValues();
    uiController->OnLevelSuccessful();
    levelsManager->OnLevelSuccessful();
    spongeController->OnLevelSuccessful();
    OnLevelSuccessful.Raise();
    dashedLineController->Reset();
    // Copied because the delayed step runs after this method has returned, when its reference to
    // the level is gone.
    const int spongeIndex = level.SpongeIndex;
    finishSteps_.After(kCutDelay, [this] { bandController->UndoAllBandsInstantly(); });
    finishSteps_.After(kCameraAwayDelay, [this, spongeIndex] { cameraController->GoAway(spongeIndex); });
    finishSteps_.After(kNextLevelDelay, [this] {
        // Must be cleared before the reset, which would otherwise return at once and leave the won
        // level standing. Clearing it ahead of the event also lets a handler reset the level
        // itself.
        finishing_ = false;
        OnLevelEndAnimationsCompleted.Raise();
        ResetComponents();
    });
}

void GameplayController::EndFinish() {
    finishing_ = false;
    ResetComponents();
}

void GameplayController::ResetComponents() {
    if (finishing_)
        return;
    // Used up by the first reset that gets this far; a reset refused by finishing_ leaves it set.
    // Set during OnLevelEndAnimationsCompleted, it holds back the reset that follows.
    if (SkipLevelResetOnce) {
        SkipLevelResetOnce = false;
        return;
    }
    if (!MissingReferences().empty()) {
        Initialize();  // reports what is missing
        return;
    }
    // Steps still waiting from the old level must not run against the new one. Both endings reach
    // this line from inside a finish step.
    finishSteps_.CancelAll();
    boxcutter->Stop();
    isFirstPositionSet_ = false;
    squeezer->RemoveAllSqueezeInstantly();
    bandController->Reset();
    nodeController->Reset();
    dashedLineController->Reset();
    Initialize();
}

void GameplayController::Complete() {
    if (!Ready())
        return;
    levelsManager->IncreasePlayerLevelIndex();
    OnLevelEndAnimationsCompleted.Raise();
    ResetComponents();
}

// ---- undo, hint, give-up ----

void GameplayController::ActivateBoxcutter() {
    if (!Ready() || !bandController->IsAnyBandsLeft())
        return;
    // The cut takes the last placed band; a band still being stretched would otherwise stay behind.
    if (isFirstPositionSet_)
        GiveUp();
    SetIsInputOn(false);
    // Holds a Ref rather than a bare this, so a callback that arrives after the controller is gone
    // finds null and does nothing.
    boxcutter->Activate(bandController->LastBandCenter(), [self = engine::Ref<GameplayController>(this)] {
        if (GameplayController* flow = self.Get())
            flow->OnCut();
    });
}

void GameplayController::OnCut() {
    // Done before the early return, or a cut that finds no band would leave input off.
    SetIsInputOn(true);
    if (!Ready() || !bandController->IsAnyBandsLeft())
        return;
    // One cut takes back one move in each controller called here, and the band counter gets its
    // band back; leaving one out would put them out of step.
    bandController->OnUndo();
    squeezer->RemoveLastSqueeze();
    nodeController->OnUndo();
    uiController->IncreaseBandAmount(1);
    dashedLineController->OnUndo();
    OnUndo.Raise();
}

void GameplayController::GiveHint() {
    if (!Ready())
        return;
    if (isFirstPositionSet_)
        GiveUp();
    isDashedLineShouldEnabled_ = true;
    nodeController->AddNonPerfectNodesToNodes();
    // The number removed goes straight back to the counter: with three bands placed and one of
    // them perfect, two come back.
    const int returned = bandController->RemoveNonPerfectBandsInstantly();
    uiController->IncreaseBandAmount(returned);
    squeezer->RemoveNonPerfectSqueezes();
    dashedLineController->CreateLines(*currentLevel_);
}

// Drops the band being stretched without spending it, since OnBandSpend is called only for an
// accepted release. It also runs when no band is held, as after a release that followed a press on
// the interface.
void GameplayController::GiveUp() {
    isFirstPositionSet_ = false;
    if (BandController* bands = bandController.Get())
        bands->OnGiveup();
    if (NodeController* nodes = nodeController.Get())
        nodes->OnGiveup();
    OnGiveUp.Raise();
}

}  // namespace Gameplay
