#pragma once
// Fades a UI group in a while after it is shown (a scene component).
//
//   enabled    the group's alpha 0, not interactable; GameSettings::LoseItYield seconds of game time later
//              (2.14 by default) its running tweens are completed, it becomes interactable and its alpha
//              fades to 1 over 0.8 s. Every enabling starts the wait over
//   disabled   the wait is dropped; not interactable; alpha 0 (so an object hidden 1 s after it was shown
//              never shows its group)
//
// Scene data: sbjCanvasGroup. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class LoseItUIBehaviour : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.8f;

    engine::Ref<engine::CanvasGroup> sbjCanvasGroup;

    void OnEnable() override;
    void OnDisable() override;
};
