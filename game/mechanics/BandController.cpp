/*
 * Creates a band at touch-down, stretches it while the pointer is held, and on release hands it
 * over to be attached after the update. A band enters previousBands_ as soon as it is created, so
 * that list also holds the one still being stretched, and the undo methods filter it with
 * IsPlaced. Undo removes entries from the list and swaps each band for a cutting object, while
 * giving up and Reset destroy bands directly. Bands are held as Refs, so each use first checks
 * that the band still exists.
 */
#include "game/mechanics/BandController.h"

#include <algorithm>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "foundation/helpers/Layers.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/mechanics/BandCutting.h"
#include "game/mechanics/MechanicsFeedback.h"

namespace Gameplay {

using engine::Vector3;

// Only forgets the bands; Reset is the method that also destroys their objects.
void BandController::Initialize() {
    bandCount_ = 0;
    previousBands_.clear();
    currentBand_.Reset();
    steps_.CancelAll();
}

void BandController::OnStretchModeDown(Vector3 point, std::shared_ptr<engine::Material> bandMaterial) {
    Band* band = engine::Object::Instantiate<Band>(bandTemplate, point, engine::Quaternion::Identity());
    if (band == nullptr)
        return;
    band->Initialize(point, std::move(bandMaterial));
    previousBands_.emplace_back(band);
    currentBand_ = band;
    firstPosition_ = point;
    // The band's instance id identifies this vibration; OnGiveup passes the same id to stop it.
    MechanicsFeedback::Current().StretchVibrate(band->GetGameObject().InstanceId());
}

void BandController::Update() {
    if (!engine::Input::GetPointer())
        return;
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr)
        return;
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}),
                                  engine::Mathf::Infinity, Core::Helper::Utility::Layers::TouchArea.value,
                                  &hit))
        return;
    // Recorded on each hit of the touch area, even when no band is being stretched.
    bandStretchPosition_ = hit.point;
    if (Band* band = currentBand_.Get()) {
        band->Stretch(hit.point);
        // Vibration strength grows with distance up to 5 units: 2.5 gives 0.5, and 8 gives 1.
        const float d = engine::Mathf::Clamp(Vector3::Distance(hit.point, firstPosition_), 0.0f, 5.0f) / 5.0f;
        MechanicsFeedback::Current().UpdateStretchVibrate(d);
    }
}

void BandController::OnStretchModeUp(Vector3 first, Vector3 second, bool isPerfect) {
    ++bandCount_;
    MechanicsFeedback& feedback = MechanicsFeedback::Current();
    feedback.StopAllHaptics();
    feedback.PlayBandReleaseSound();
    feedback.SuccessVibrate();
    // Copied before the reset, so the deferred attach can still find the band while Update no
    // longer stretches it.
    const engine::Ref<Band> released = currentBand_;
    currentBand_.Reset();
    // A hint in the frame before the attach must already see how the move went.
    if (Band* band = released.Get())
        band->IsPerfect = isPerfect;
    // The callback holds a Ref and no pointer to this controller, so a band destroyed before it
    // runs is simply skipped.
    HolmGames::CoroutineSystem::CoroutineManager::DoAfterUpdate([released, first, second, isPerfect] {
        if (Band* band = released.Get())
            band->Attach(first, second, isPerfect);
    });
}

bool BandController::IsAnyBandsLeft() const {
    return LastPlacedIndex() >= 0;
}

Vector3 BandController::LastBandCenter() const {
    const int last = LastPlacedIndex();
    if (last < 0)
        return {};
    const Band* band = previousBands_[static_cast<std::size_t>(last)].Get();
    return band != nullptr ? band->MidPoint() : Vector3{};
}

// Takes back the newest placed band, and does nothing when there is none.
void BandController::OnUndo() {
    const int last = LastPlacedIndex();
    if (last < 0)
        return;
    --bandCount_;
    // The copy is needed because erase destroys the list entry, and Cut still has to reach the
    // band.
    const engine::Ref<Band> band = previousBands_[static_cast<std::size_t>(last)];
    previousBands_.erase(previousBands_.begin() + last);
    if (Band* live = band.Get())
        Cut(*live);
}

void BandController::UndoAllBandsInstantly() {
    // Counted up front, because each OnUndo shortens the list and a bound read from it would
    // change during the loop.
    const auto placed = std::count_if(previousBands_.begin(), previousBands_.end(),
                                      [this](const engine::Ref<Band>& b) { return IsPlaced(b); });
    for (std::ptrdiff_t i = 0; i < placed; ++i)
        OnUndo();
}

void BandController::UndoAllBandsInOrder() {
    const auto placed = std::count_if(previousBands_.begin(), previousBands_.end(),
                                      [this](const engine::Ref<Band>& b) { return IsPlaced(b); });
    // The steps fall due at 0, 1, 2 and so on times kUndoInOrderStep. Each takes whichever band is
    // newest when it runs, so bands go newest first, and a step that finds none left does nothing.
    for (std::ptrdiff_t i = 0; i < placed; ++i)
        steps_.After(static_cast<float>(i) * kUndoInOrderStep, [this] { OnUndo(); });
}

int BandController::RemoveNonPerfectBandsInstantly() {
    int removed = 0;
    // The index advances only past bands that stay, since erase moves the next one into the same
    // slot. From perfect, loose, loose, slot 1 is erased twice and the result is 2.
    for (std::size_t i = 0; i < previousBands_.size();) {
        const engine::Ref<Band> band = previousBands_[i];
        const Band* live = band.Get();
        if (!IsPlaced(band) || (live != nullptr && live->IsPerfect)) {
            ++i;
            continue;
        }
        previousBands_.erase(previousBands_.begin() + static_cast<std::ptrdiff_t>(i));
        if (Band* cut = band.Get())
            Cut(*cut);
        ++removed;
        --bandCount_;
    }
    return removed;
}

void BandController::SetBandsParent(engine::Transform& parent) {
    for (const engine::Ref<Band>& band : previousBands_) {
        if (Band* live = band.Get())
            live->GetTransform().SetParent(&parent, true);
    }
}

void BandController::OnGiveup() {
    Band* band = currentBand_.Get();
    if (band == nullptr)
        return;
    // Stopping the vibration needs the instance id, so it comes before the object is destroyed.
    // bandCount_ is left alone, because it rises only on release.
    MechanicsFeedback::Current().StopContinuousVibrations(band->GetGameObject().InstanceId());
    const engine::Ref<Band> given = currentBand_;
    previousBands_.erase(std::remove(previousBands_.begin(), previousBands_.end(), given),
                         previousBands_.end());
    currentBand_.Reset();
    Destroy(&band->GetGameObject());
}

void BandController::Reset() {
    // Includes a band still being stretched, as it is in the list too.
    for (const engine::Ref<Band>& band : previousBands_) {
        if (Band* live = band.Get())
            Destroy(&live->GetGameObject());
    }
    previousBands_.clear();
    currentBand_.Reset();
    // Drops undo steps still waiting from UndoAllBandsInOrder, which would otherwise remove bands
    // placed later.
    steps_.CancelAll();
}

// The pointers are valid only while the bands live, so fetch them again rather than keep them.
std::vector<Band*> BandController::Bands() const {
    std::vector<Band*> bands;
    for (const engine::Ref<Band>& band : previousBands_) {
        if (Band* live = band.Get())
            bands.push_back(live);
    }
    return bands;
}

int BandController::LastPlacedIndex() const {
    // A signed index lets the loop run down past 0 and end.
    for (int i = static_cast<int>(previousBands_.size()) - 1; i >= 0; --i) {
        if (IsPlaced(previousBands_[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

// Copies pose, scale and material as they are now, so a band cut during its attach is replaced at
// its position of that moment. If the cutting object cannot be created, the band just disappears.
// Callers take the band off the list first.
void BandController::Cut(Band& band) {
    engine::Transform& t = band.GetTransform();
    if (auto* cutting =
            engine::Object::Instantiate<BandCutting>(bandCuttingTemplate, t.Position(), t.Rotation())) {
        cutting->GetTransform().SetLocalScale(t.LocalScale());
        cutting->Activate(band.BandMaterial());
    }
    Destroy(&band.GetGameObject());
}

}  // namespace Gameplay
