/*
 * Keeps the two switches of the settings popup in step with the vibration and sound controllers,
 * which hold the real state. Each showing copies controller to toggle, and the value-changed
 * handlers copy toggle to controller. Activation refreshes silently, while the popup framework's
 * open uses the setter that notifies.
 */
#include "game/ui/SettingsScreen.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "foundation/popups/AnimationStrategies.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/VibrationController.h"
#include "game/ui/ToggleController.h"
#include "platform/browser/UrlOpener.h"

namespace UI {

namespace {

// No event is raised here, so a ToggleController on the same object is told the value directly;
// otherwise its look would stay at the old state.
void ShowSilently(engine::Toggle* toggle, bool on) {
    if (toggle == nullptr)
        return;
    toggle->SetIsOnWithoutNotify(on);
    if (auto* look = toggle->GetGameObject().GetComponent<ToggleController>())
        look->SetValue(on);
}

}  // namespace

void SettingsScreen::Awake() {
    SetAnimationStrategy(
        std::make_shared<HolmGames::PopupSystem::Scripts::AnimationStrategy::SubtleAnimationStrategy>(
            kOpenDuration, kCloseDuration, 1.0f));
}

void SettingsScreen::OnEnable() {
    ShowSilently(_vibrationToggle.Get(), Core::VibrationController::Enabled());
    ShowSilently(_soundToggle.Get(), Gameplay::SoundController::Enabled());
}

void SettingsScreen::OnOpenBegan() {
    Popup<SettingsScreen>::OnOpenBegan();
    // Unlike OnEnable this may raise the value-changed event, but only when the toggle differs
    // from the stored switch.
    if (engine::Toggle* toggle = _vibrationToggle.Get())
        toggle->SetIsOn(Core::VibrationController::Enabled());
    if (engine::Toggle* toggle = _soundToggle.Get())
        toggle->SetIsOn(Gameplay::SoundController::Enabled());
}

void SettingsScreen::OnVibrationToggleValueChanged(bool value) {
    Core::VibrationController::SetEnabled(value);
}

void SettingsScreen::OnSoundToggleValueChanged(bool value) {
    Gameplay::SoundController::SetEnabled(value);
}

void SettingsScreen::OnPrivacyPolicyButtonClicked() {
    if (privacyPolicyUrl.empty()) {
        engine::Logger::Warning("Settings: no privacy-policy address is set");
        return;
    }
    platform::browser::UrlOpener::Current().OpenUrl(privacyPolicyUrl);
}

void SettingsScreen::OnCloseButtonClicked() {
    // The next activation runs OnEnable again, which reads both switches afresh.
    GetGameObject().SetActive(false);
}

}  // namespace UI
