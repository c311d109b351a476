#pragma once
// The HUD's level caption (a scene component).
//
//   Initialize()   levelText = "关卡" followed by PlayerLevelIndex + 1 ("关卡1" for a new player); the HUD
//                  hub calls it at every level set-up
//
// Scene data: levelText. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LevelTextArea : public engine::Component {
public:
    engine::Ref<engine::Text> levelText;

    void Initialize();
};
