#pragma once
// The settings panel: sound and vibration switches, the privacy-policy page and a close button. A popup of
// the popup framework; the HUD hub shows and hides it by activating its object.
//
//   creation                        popup animation: SubtleAnimationStrategy (open 0.25 s, close 0.1 s,
//                                   destination scale 1)
//   OnOpenBegan()                   (the popup framework's open) the base hook, then the two toggles are set
//                                   to VibrationController::Enabled and SoundController::Enabled; a toggle
//                                   set to another state raises its value-changed event
//   enabled                         (every showing, also by activation) the toggles show the stored
//                                   switches silently, so a showing neither stores nor sounds anything
//   OnVibrationToggleValueChanged(v)  VibrationController::SetEnabled(v) (stored; a medium haptic when on)
//   OnSoundToggleValueChanged(v)    SoundController::SetEnabled(v) (stored; the jump sound when on)
//   OnPrivacyPolicyButtonClicked()  opens privacyPolicyUrl in the device's browser; nothing without one
//   OnCloseButtonClicked()          deactivates the screen's object at once (no animation, no popup close)
//
// Scene data: _vibrationToggle, _soundToggle (their value-changed events call the two handlers; a
// ToggleController on a toggle's object follows the silent refresh too), privacyPolicyUrl. Main thread.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "foundation/popups/Popup.h"

namespace UI {

class SettingsScreen : public HolmGames::PopupSystem::Scripts::Popup<SettingsScreen> {
public:
    static constexpr float kOpenDuration = 0.25f;
    static constexpr float kCloseDuration = 0.1f;

    engine::Ref<engine::Toggle> _vibrationToggle;
    engine::Ref<engine::Toggle> _soundToggle;
    std::string privacyPolicyUrl;

    void Awake() override;
    void OnEnable() override;
    void OnOpenBegan() override;

    void OnVibrationToggleValueChanged(bool value);
    void OnSoundToggleValueChanged(bool value);
    void OnPrivacyPolicyButtonClicked();
    void OnCloseButtonClicked();
};

}  // namespace UI
