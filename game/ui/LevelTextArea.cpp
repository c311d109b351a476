#include "game/ui/LevelTextArea.h"

#include <cstdint>
#include <string>

#include "game/level/LevelsManager.h"

void LevelTextArea::Initialize() {
    if (engine::Text* text = levelText.Get())
        // In 64 bits: a stored index at the int maximum still has a next number.
        text->SetText("关卡" + std::to_string(std::int64_t{Gameplay::LevelsManager::PlayerLevelIndex()} + 1));
}
