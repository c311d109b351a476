/*
 * Shows one failure text per activation, starting again at the end of the list.
 */
#include "game/ui/LevelFailArea.h"

namespace UI {

void LevelFailArea::Activate() {
    if (!failTexts.empty()) {
        if (engine::Text* text = failText.Get())
            text->SetText(failTexts[static_cast<std::size_t>(currentTextIndex_) % failTexts.size()]);
        // Moves on even when failText is missing; with three texts, index 3 gives 3 % 3 = 0.
        ++currentTextIndex_;
    }
    GetGameObject().SetActive(true);
}

void LevelFailArea::Deactivate() {
    GetGameObject().SetActive(false);
}

}  // namespace UI
