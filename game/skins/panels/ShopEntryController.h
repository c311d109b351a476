#pragma once
// One entry of the skins shop (a scene component): the skin's icon with its state badges, and a tap.
//
//   Init(skin, layout)     keeps both and refreshes
//   enabled / disabled     listens to the layout's OnEntrySelected and refreshes / stops listening
//   Refresh()              iconOutput = the skin's Icon; starLockIcon hidden; lockedIcon shown exactly when
//                          locked, the icon's object exactly when not; watchAddImage when neither locked nor
//                          purchased; newImage when not locked and never selected; loadingImage (and
//                          LoadingIconEnabled) when LoadingIconShouldBeEnabled; discolorationEffect on while
//                          not purchased; selectionImage when DataIsSelected
//   every frame            a shown loading badge hides itself (and the flag clears) once a video is loaded;
//                          only Refresh shows it again
//   OnEntryClicked()       locked: the error shake. Purchased: select, Refresh. Otherwise a rewarded video
//                          "Buy Skin From Shop": with the reward the mark shows, the skin is purchased,
//                          selected, Refresh; without it the layout's notice and the error shake
//   OnSomeEntrySelected(e) another entry became selected: this mark hides
//   DataIsSelected()       the skin is the model's selected record
//   LoadingIconShouldBeEnabled()   false when purchased or locked; else true while no video is loaded
//   Set()                  discolorationEffect = the first Discoloration among the entry's children
// Select: unless DataIsSelected, the layout's InvokeOnEntrySelected(this); holderTransform's tweens complete
// and its scale punches by 0.1 (0.35 s, 10 oscillations, elasticity 1); then SetCurrentSkin(skin, true)
// outside the Trial stage or once every skin is unlocked, else SetSelectedSkin(skin) only (the trial skin
// stays shown until its trial ends). Error shake: the tweens complete and the local position punches 30 units
// along x (0.35 s, 10, 1).
//
// Scene data: holderTransform, iconOutput, selectionImage, discolorationEffect, newImage, loadingImage,
// watchAddImage, lockedIcon, starLockIcon, starLockTextOutput (unused). Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/uifx/Discoloration.h"
#include "game/skins/EnvironSkinData.h"
#include "game/skins/panels/ShopLayoutController.h"

class ShopEntryController : public engine::Component {
public:
    static constexpr const char* kPlacement = "Buy Skin From Shop";
    static constexpr float kPunchDuration = 0.35f;
    static constexpr float kPunchScale = 0.1f;
    static constexpr float kShakeDistance = 30.0f;
    static constexpr int kVibrato = 10;

    engine::Ref<engine::Transform> holderTransform;
    engine::Ref<engine::Image> iconOutput;
    engine::Ref<engine::GameObject> selectionImage;
    engine::Ref<engine::uifx::Discoloration> discolorationEffect;
    engine::Ref<engine::GameObject> newImage;
    engine::Ref<engine::GameObject> loadingImage;
    engine::Ref<engine::GameObject> watchAddImage;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> starLockIcon;
    engine::Ref<engine::Text> starLockTextOutput;

    const std::shared_ptr<EnvironSkinData>& SkinData() const { return skinData_; }
    bool LoadingIconEnabled() const { return loadingIconEnabled_; }
    bool DataIsSelected() const;
    bool LoadingIconShouldBeEnabled() const;

    void Init(std::shared_ptr<EnvironSkinData> skinData, ShopLayoutController& shopLayoutController);
    void Refresh();
    void OnEntryClicked();
    void OnSomeEntrySelected(ShopEntryController& entry);
    void Set();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Select();
    void ErrorShake();
    void OnVideoCompleted(bool isSuccessful);
    void Subscribe();
    void Unsubscribe();

    engine::Ref<ShopLayoutController> shopLayoutController_;
    std::shared_ptr<EnvironSkinData> skinData_;
    bool loadingIconEnabled_ = false;
    engine::Ref<ShopLayoutController> listened_;
    engine::EventToken selected_;
};
