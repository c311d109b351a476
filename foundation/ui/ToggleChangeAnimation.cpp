/*
 * Keeps a knob and a background in step with a toggle's value. Waking subscribes to the toggle and
 * applies its current value without animation; later changes arrive through the handler and are
 * animated. Both paths share one method that picks the targets, and the kept sequence lets a new
 * change replace the one in progress.
 */
#include "foundation/ui/ToggleChangeAnimation.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace HolmGames::UI {

// Only a found toggle is cached: after a miss the next call searches again.
engine::Toggle* ToggleChangeAnimation::Toggle() {
    if (_toggle.Get() == nullptr)
        _toggle = GetComponent<engine::Toggle>();
    return _toggle.Get();
}

void ToggleChangeAnimation::Awake() {
    engine::Toggle* toggle = Toggle();
    if (toggle == nullptr)
        return;
    // The token is kept because destruction needs it to unsubscribe. The callback holds a
    // reference it tests on each call, not a bare this.
    _valueChangedToken =
        toggle->OnValueChanged.Subscribe([self = engine::Ref<ToggleChangeAnimation>(this)](bool on) {
            if (ToggleChangeAnimation* animation = self.Get())
                animation->OnValueChanged(on);
        });
    ToggleOperations(toggle->IsOn(), false);
}

void ToggleChangeAnimation::OnDestroy() {
    // Reads the cached reference directly, so no component lookup happens during destruction.
    if (engine::Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged.Unsubscribe(_valueChangedToken);
    _valueChangedToken = {};
}

void ToggleChangeAnimation::OnValueChanged(bool value) {
    ToggleOperations(value, true);
}

void ToggleChangeAnimation::ToggleOperations(bool value, bool useAnimation) {
    const engine::Vector2 position = value ? _onAnchoredPos : _offAnchoredPos;
    const engine::Color color = value ? _onColor : _offColor;
    engine::Image* knob = _checkmarkImage.Get();
    engine::Image* background = toggleBackground.Get();

    if (!useAnimation) {
        if (knob != nullptr)
            knob->GetRectTransform().SetAnchoredPosition(position);
        if (background != nullptr)
            background->SetColor(color);
        return;
    }
    _tweenSequence.Kill(false);
    _tweenSequence = engine::Tweens::NewSequence();
    _tweenSequence.SetTarget(*this);
    // Joined tweens start together; appending would make the colour wait for the knob.
    if (knob != nullptr)
        _tweenSequence.Join(engine::UiTweens::AnchorPos(knob->GetRectTransform(), position, _changeDuration));
    if (background != nullptr)
        _tweenSequence.Join(engine::UiTweens::Color(*background, color, _changeDuration));
}

}  // namespace HolmGames::UI
