#include "game/ui/LevelTextArea.h"

#include <string>

#include "game/level/LevelsManager.h"

void LevelTextArea::Initialize() {
    if (engine::Text* text = levelText.Get())
        text->SetText("关卡" + std::to_string(Gameplay::LevelsManager::PlayerLevelIndex() + 1));
}
