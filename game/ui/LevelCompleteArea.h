#pragma once
// The level-passed area of the results panel (a scene component).
//
//   Activate()     shows its object; the canvas group's alpha goes to 0 and fades to 1 in 0.6 s; textArea =
//                  "关卡{0} 通过" with {0} = PlayerLevelIndex, which the win has already raised, so it is the
//                  1-based number of the level just won (the HUD showed the same number during play); 0.2 s
//                  later the shine sweeps from its start
//   Deactivate()   hides its object (a pending shine goes with it)
//
// Scene data: shine (the moving-shine effect), canvasGroup, textArea. Delays are game time. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/uifx/Shine.h"

class LevelCompleteArea : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kShineDelay = 0.2f;

    engine::Ref<engine::uifx::Shine> shine;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> textArea;

    void Activate();
    void Deactivate();
};
