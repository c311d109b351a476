#pragma once
// HolmGames::UI::ToggleChangeAnimation: the on/off switch look of the UI toggle on the same object, a knob
// that slides and a background that changes colour.
//
//   creation        listens to the toggle's value changes and shows its current state at once
//   destruction     stops listening
//   Toggle()        the toggle on this object, looked up on first use (nullptr when there is none)
//   ToggleOperations(value, useAnimation = true)
//                   the knob's anchored position goes to OnAnchoredPos or OffAnchoredPos and the background's
//                   colour to OnColor or OffColor. Animated: the running switch is stopped where it stands
//                   and both move together from there over ChangeDuration (default ease); at once: both are
//                   set (a running switch is left to run)
//   OnValueChanged(value)   the toggle's handler: ToggleOperations(value, true)
//
// Defaults: 0.25 s; knob at (100, 0) on, (-100, 0) off; green on, red off. The knob (CheckmarkImage) and the
// background (ToggleBackground) are set by the scene; a missing one is left out.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace HolmGames::UI {

class ToggleChangeAnimation : public engine::Component {
public:
    engine::Toggle* Toggle();
    void ToggleOperations(bool value, bool useAnimation = true);
    void OnValueChanged(bool value);

    float ChangeDuration() const { return _changeDuration; }
    void SetChangeDuration(float seconds) { _changeDuration = seconds; }
    engine::Vector2 OnAnchoredPos() const { return _onAnchoredPos; }
    void SetOnAnchoredPos(engine::Vector2 position) { _onAnchoredPos = position; }
    engine::Vector2 OffAnchoredPos() const { return _offAnchoredPos; }
    void SetOffAnchoredPos(engine::Vector2 position) { _offAnchoredPos = position; }
    engine::Color OnColor() const { return _onColor; }
    void SetOnColor(engine::Color color) { _onColor = color; }
    engine::Color OffColor() const { return _offColor; }
    void SetOffColor(engine::Color color) { _offColor = color; }
    engine::Image* CheckmarkImage() const { return _checkmarkImage.Get(); }
    void SetCheckmarkImage(engine::Image* image) { _checkmarkImage = image; }
    engine::Image* ToggleBackground() const { return toggleBackground.Get(); }
    void SetToggleBackground(engine::Image* image) { toggleBackground = image; }
    const engine::Sequence& CurrentSequence() const { return _tweenSequence; }

    void Awake() override;
    void OnDestroy() override;

private:
    float _changeDuration = 0.25f;
    engine::Vector2 _onAnchoredPos{100.0f, 0.0f};
    engine::Vector2 _offAnchoredPos{-100.0f, 0.0f};
    engine::Color _onColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color _offColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Image> _checkmarkImage;
    engine::Ref<engine::Image> toggleBackground;
    engine::Ref<engine::Toggle> _toggle;
    engine::Sequence _tweenSequence;
    engine::EventToken _valueChangedToken;
};

}  // namespace HolmGames::UI
