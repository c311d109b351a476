/*
 * Keeps one shop entry's badges in step with its skin and turns taps into selections or purchases.
 * Init and OnEnable both lead to Subscribe and Refresh, and Refresh derives all badges anew from
 * the skin's flags. A tap on an unlocked skin ends in Select, directly or after a rewarded video.
 * Select first tells the sibling entries through the layout's event, then hands the skin to
 * GlobalSkinsProcessor.
 */
#include "game/skins/panels/ShopEntryController.h"

#include "engine/tween/Tweens.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/ui/RewardedVideo.h"

namespace {

// An unset or expired reference is ignored, so an entry may lack any of its badges.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

void ShopEntryController::Init(std::shared_ptr<EnvironSkinData> skinData,
                               ShopLayoutController& shopLayoutController) {
    skinData_ = std::move(skinData);
    shopLayoutController_ = &shopLayoutController;
    // An inactive entry starts listening in OnEnable instead. An entry already enabled gets no
    // further OnEnable now, so it must subscribe here.
    if (IsActiveAndEnabled())
        Subscribe();
    Refresh();
}

void ShopEntryController::OnEnable() {
    Subscribe();
    Refresh();
}

void ShopEntryController::OnDisable() {
    Unsubscribe();
}

void ShopEntryController::Subscribe() {
    ShopLayoutController* layout = shopLayoutController_.Get();
    // Init and OnEnable may both get here; the second call for the same layout does nothing, so an
    // event is not handled twice. Before Init there is no layout yet.
    if (layout == nullptr || listened_.Get() == layout)
        return;
    // The old subscription must go before selected_ is overwritten, since the token is needed to
    // end it.
    Unsubscribe();
    listened_ = layout;
    selected_ =
        layout->OnEntrySelected.Subscribe([this](ShopEntryController& entry) { OnSomeEntrySelected(entry); });
}

void ShopEntryController::Unsubscribe() {
    // Uses listened_, not shopLayoutController_, because Init may already have put another layout
    // there.
    if (ShopLayoutController* layout = listened_.Get())
        layout->OnEntrySelected.Unsubscribe(selected_);
    listened_ = {};
    selected_ = {};
}

bool ShopEntryController::DataIsSelected() const {
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    // Compares the pointers, so an equal copy of the skin's data would not count as selected.
    return skins != nullptr && skinData_ && skins->SelectedSkinData() == skinData_;
}

bool ShopEntryController::LoadingIconShouldBeEnabled() const {
    if (!skinData_ || skinData_->IsPurchased() || skinData_->IsLocked())
        return false;
    return !Gameplay::RewardedVideo::IsLoaded();
}

void ShopEntryController::Refresh() {
    if (!skinData_)
        return;
    const bool locked = skinData_->IsLocked();
    const bool purchased = skinData_->IsPurchased();
    if (engine::Image* icon = iconOutput.Get())
        icon->SetSprite(skinData_->Icon());
    Show(starLockIcon, false);
    Show(lockedIcon, locked);
    if (engine::Image* icon = iconOutput.Get())
        icon->GetGameObject().SetActive(!locked);
    Show(watchAddImage, !locked && !purchased);
    Show(newImage, !locked && skinData_->NeverSelected());
    loadingIconEnabled_ = LoadingIconShouldBeEnabled();
    Show(loadingImage, loadingIconEnabled_);
    if (engine::uifx::Discoloration* grey = discolorationEffect.Get())
        grey->SetOn(!purchased);
    Show(selectionImage, DataIsSelected());
}

void ShopEntryController::Update() {
    // The flag is tested first, so entries without a visible badge do not query the video state
    // each frame.
    if (loadingIconEnabled_ && !LoadingIconShouldBeEnabled()) {
        Show(loadingImage, false);
        loadingIconEnabled_ = false;
    }
}

void ShopEntryController::OnEntryClicked() {
    if (!skinData_)
        return;
    if (skinData_->IsLocked()) {
        ErrorShake();
        return;
    }
    if (skinData_->IsPurchased()) {
        Select();
        Refresh();
        return;
    }
    // The entry may be destroyed while the video is shown, so the callback holds a reference and
    // checks it rather than capturing this.
    const engine::Ref<ShopEntryController> self(this);
    Gameplay::RewardedVideo::Show(
        [self](bool isSuccessful) {
            if (ShopEntryController* entry = self.Get())
                entry->OnVideoCompleted(isSuccessful);
        },
        kPlacement);
}

void ShopEntryController::OnVideoCompleted(bool isSuccessful) {
    if (!isSuccessful) {
        if (ShopLayoutController* layout = shopLayoutController_.Get())
            layout->TryInstantiateVideoNotReadyPopup();
        ErrorShake();
        return;
    }
    // Shown at once, but not final: Refresh below sets the mark again from DataIsSelected.
    Show(selectionImage, true);
    skinData_->SetIsPurchased(true);
    Select();
    Refresh();
}

void ShopEntryController::OnSomeEntrySelected(ShopEntryController& entry) {
    // The event also reaches the entry that raised it, which must keep its mark.
    if (&entry != this)
        Show(selectionImage, false);
}

void ShopEntryController::Set() {
    discolorationEffect = GetGameObject().GetComponentInChildren<engine::uifx::Discoloration>(true);
}

void ShopEntryController::Select() {
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    // The event goes out before the processor is told, so during it SelectedSkinData is still the
    // previous skin. Selecting the same skin again raises nothing but still plays the punch.
    if (!DataIsSelected()) {
        if (ShopLayoutController* layout = shopLayoutController_.Get())
            layout->InvokeOnEntrySelected(*this);
    }
    if (engine::Transform* holder = holderTransform.Get()) {
        // Finishing a running tween first keeps quick taps from stacking punches on one another.
        engine::Tweens::Complete(*holder);
        engine::Tweens::PunchScale(*holder, engine::Vector3::One() * kPunchScale, kPunchDuration, kVibrato,
                                   1.0f);
    }
    if (skins == nullptr)
        return;
    if (skins->CurrentStage() != GlobalSkinsProcessor::SkinChangeStage::Trial ||
        skins->AllRewardedSkinsUnlocked())
        skins->SetCurrentSkin(skinData_, true);
    else
        skins->SetSelectedSkin(skinData_);
}

void ShopEntryController::ErrorShake() {
    engine::Transform* holder = holderTransform.Get();
    if (holder == nullptr)
        return;
    engine::Tweens::Complete(*holder);
    engine::Tweens::PunchPosition(*holder, {kShakeDistance, 0.0f, 0.0f}, kPunchDuration, kVibrato, 1.0f);
}
