#pragma once
// HolmGames::UI::UiPressAnimation: press feedback on a UI element, shrink on pointer down, spring back on
// release, handing the element back to its pulse (a UiLoopAnimation on the same object, when there is one).
//
//   creation       the local scale now is the rest scale; the pulse beside it is looked up
//   pointer down   stops the pulse (back to rest scale), then scales to rest x DownScaleMultiplier over
//                  DownDuration with DownEase
//   pointer up     (with or without a down before it) scales back to rest over UpDuration with UpEase; at its
//                  end the pulse restarts at once, without its start delay
//   disable        the rest scale is put back; a press or release tween still running is left to finish
//
// Defaults: 0.85, 0.15 s out-sine down; 0.3 s out-back up.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEvents.h"

namespace HolmGames::UI {

class UiLoopAnimation;

class UiPressAnimation : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    float DownScaleMultiplier() const { return _downScaleMultiplier; }
    void SetDownScaleMultiplier(float multiplier) { _downScaleMultiplier = multiplier; }
    float DownDuration() const { return _downDuration; }
    void SetDownDuration(float seconds) { _downDuration = seconds; }
    float UpDuration() const { return _upDuration; }
    void SetUpDuration(float seconds) { _upDuration = seconds; }
    engine::Ease DownEase() const { return _downEase; }
    void SetDownEase(engine::Ease ease) { _downEase = ease; }
    engine::Ease UpEase() const { return _upEase; }
    void SetUpEase(engine::Ease ease) { _upEase = ease; }
    engine::Vector3 InitialLocalScale() const { return _initialLocalScale; }

    void Awake() override;
    void OnDisable() override;

private:
    float _downScaleMultiplier = 0.85f;
    float _downDuration = 0.15f;
    float _upDuration = 0.3f;
    engine::Ease _downEase = engine::Ease::OutSine;
    engine::Ease _upEase = engine::Ease::OutBack;
    engine::Vector3 _initialLocalScale = engine::Vector3::One();
    engine::Tween _tween;
    engine::Ref<UiLoopAnimation> _loopAnimation;
};

}  // namespace HolmGames::UI
