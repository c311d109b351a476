#pragma once
// The bands of the level (a scene component): creates one at every accepted touch-down, stretches it under
// the finger every frame, lays it across the sponge after a valid release, counts the bands placed and cuts
// them away for undo, hint, failure and success. The level flow decides which touches count; this only
// renders and counts.
//
//   Initialize()                      band count 0, the list forgotten (objects are left alone: Reset
//                                     destroys them); timed steps of the last attempt are dropped
//   OnStretchModeDown(point, material)   a band from bandTemplate at `point`, unrotated; it becomes the
//                                     current band (the one being stretched) and the last of Bands();
//                                     the stretch haptic starts with the band's instance id
//   every frame                       while the pointer is held: the main camera's ray through it is cast
//                                     at layer "TouchArea"; on a hit P, BandStretchPosition() = P and the
//                                     current band stretches to P (haptic intensity from |P - touch-down|,
//                                     clamped to 0..5, / 5)
//   OnStretchModeUp(first, second, perfect)   counts the current band (BandCount() + 1), stops the haptics,
//                                     plays the release sound and the success haptic; the band is no longer
//                                     current and is attached to first..second a frame later
//                                     (DoAfterUpdate), unless it is gone by then
//   IsAnyBandsLeft() / LastBandCenter()   of the placed bands (call LastBandCenter only when there is one)
//   OnUndo()                          cuts the newest placed band (BandCount() - 1); none: nothing
//   UndoAllBandsInstantly()           OnUndo once per placed band
//   UndoAllBandsInOrder()             with n placed bands, OnUndo at 0, 0.1, ... (n - 1) x 0.1 s of
//                                     game time, newest first
//   RemoveNonPerfectBandsInstantly()  cuts every placed band whose IsPerfect is false, oldest first, and
//                                     returns how many (BandCount() - 1 each)
//   SetBandsParent(parent)            every band becomes a child of `parent`, keeping its world pose
//   OnGiveup()                        the current band, if any, is destroyed and forgotten (its haptic stops)
//   Reset()                           destroys every band and forgets them; drops pending timed steps
//
// Undo, hint and the in-order cut act on placed bands only: a band being stretched is never cut and keeps
// being the current band (the level flow gives it up first). Cutting a band puts a bandCuttingTemplate copy
// at the band's world pose and local scale (BandCutting::Activate with its material) and destroys the band.
// Timed steps (the in-order cut) belong to one attempt: Reset and Initialize drop those not yet run.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/mechanics/Band.h"
#include "game/mechanics/TimedSteps.h"

namespace Gameplay {

class BandController : public engine::Component {
public:
    static constexpr float kUndoInOrderStep = 0.1f;

    // Scene data: template names.
    std::string bandTemplate;
    std::string bandCuttingTemplate;

    int BandCount() const { return bandCount_; }
    engine::Vector3 BandStretchPosition() const { return bandStretchPosition_; }

    void Initialize();
    void OnStretchModeDown(engine::Vector3 point, std::shared_ptr<engine::Material> bandMaterial);
    void OnStretchModeUp(engine::Vector3 first, engine::Vector3 second, bool isPerfect);
    bool IsAnyBandsLeft() const;
    engine::Vector3 LastBandCenter() const;
    void OnUndo();
    void UndoAllBandsInstantly();
    void UndoAllBandsInOrder();
    int RemoveNonPerfectBandsInstantly();
    void SetBandsParent(engine::Transform& parent);
    void OnGiveup();
    void Reset();

    // The band being stretched, or nullptr.
    Band* CurrentBand() const { return currentBand_.Get(); }
    // Every band of the level in creation order, the current one included.
    std::vector<Band*> Bands() const;

    void Update() override;

private:
    bool IsPlaced(const engine::Ref<Band>& band) const { return !(band == currentBand_); }
    // Index of the newest placed band in previousBands_, or -1.
    int LastPlacedIndex() const;
    void Cut(Band& band);

    int bandCount_ = 0;
    engine::Vector3 bandStretchPosition_;
    std::vector<engine::Ref<Band>> previousBands_;
    engine::Ref<Band> currentBand_;
    engine::Vector3 firstPosition_;
    TimedSteps steps_;
};

}  // namespace Gameplay
