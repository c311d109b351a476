/*
 * Shows and hides the level-passed area: a showing fades it in, writes the caption and leaves one
 * delayed shine behind. Scene references are looked up at use, and a missing one skips just its
 * own part.
 */
#include "game/ui/LevelCompleteArea.h"

#include <string>

#include "engine/ui/UiTweens.h"
#include "foundation/timing/ComponentExtensions.h"
#include "game/level/LevelsManager.h"

void LevelCompleteArea::Activate() {
    // Goes active first, because the shine below is scheduled only while this component is active
    // and enabled.
    GetGameObject().SetActive(true);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        engine::UiTweens::Fade(*group, 1.0f, kFadeSeconds);
    }
    if (engine::Text* text = textArea.Get())
        text->SetText("关卡" + std::to_string(Gameplay::LevelsManager::PlayerLevelIndex()) + " 通过");
    // Hosted here, so hiding the area drops a shine that has not started.
    if (IsActiveAndEnabled())
        ComponentExtensions::Invoke(*this, kShineDelay, [this] {
            if (engine::uifx::Shine* effect = shine.Get())
                effect->Play(true);
        });
}

void LevelCompleteArea::Deactivate() {
    GetGameObject().SetActive(false);
}
