/*
 * Hides a UI group on enabling and leaves its return to one delayed step, which disabling cancels.
 */
#include "game/scene/LoseItUIBehaviour.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "foundation/timing/ComponentExtensions.h"
#include "game/core/GameSettings.h"

void LoseItUIBehaviour::OnEnable() {
    engine::CanvasGroup* group = sbjCanvasGroup.Get();
    if (group == nullptr)
        return;
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    // Hosted here: disabling the component stops the wait.
    ComponentExtensions::Invoke(*this, Gameplay::GameSettings::LoseItYield, [this] {
        // Looked up again, because the group may have been destroyed during the wait.
        engine::CanvasGroup* shown = sbjCanvasGroup.Get();
        if (shown == nullptr)
            return;
        // Finishes older tweens first, so none of them goes on writing the alpha against the new
        // fade.
        engine::Tweens::Complete(*shown);
        shown->SetInteractable(true);
        engine::UiTweens::Fade(*shown, 1.0f, kFadeSeconds);
    });
}

void LoseItUIBehaviour::OnDisable() {
    StopAllRoutines();
    if (engine::CanvasGroup* group = sbjCanvasGroup.Get()) {
        group->SetInteractable(false);
        group->SetAlpha(0.0f);
    }
}
