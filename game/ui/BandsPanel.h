#pragma once
// The HUD's counter of the bands left in the level (a scene component).
//
//   Initialize(n)            RemainingBandAmount() = n and the text shows it; the panel is shown and slides
//                            to initialXPos (anchored x) in 0.7 s, ease out-back. Changes of the last level
//                            still waiting to be shown are dropped
//   DecreaseBandAmount()     - 1 at once; 0.1 s later the text shows the count and, unless it is 0, the
//                            panel's scale punches to 1.2 and back (0.2 s each way); at 0 it goes away
//   IncreaseBandAmount(n)    + n at once; 0.1 s later the text shows the count and the scale punches
//   GoAway()                 the panel slides to levelEndXPos in 0.6 s, ease in-back
//
// A punch that starts while another runs begins from the resting scale, so the panel always ends at it.
// Scene data: bandsText, initialXPos, levelEndXPos, panel. Delays are game time. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mechanics/TimedSteps.h"

namespace UI {

class BandsPanel : public engine::Component {
public:
    static constexpr float kSlideInSeconds = 0.7f;
    static constexpr float kSlideOutSeconds = 0.6f;
    static constexpr float kTextDelay = 0.1f;
    static constexpr float kPunchScale = 1.2f;
    static constexpr float kPunchSeconds = 0.2f;

    engine::Ref<engine::Text> bandsText;
    float initialXPos = 0.0f;
    float levelEndXPos = 0.0f;
    engine::Ref<engine::RectTransform> panel;

    int RemainingBandAmount() const { return remainingBandAmount_; }

    void Initialize(int bandAmount);
    void DecreaseBandAmount();
    void IncreaseBandAmount(int n);
    void GoAway();

private:
    void ShowCount();
    void Punch();
    void Slide(float x, float seconds, bool in);

    int remainingBandAmount_ = 0;
    engine::Tween slide_;
    engine::Tween punch_;
    Gameplay::TimedSteps steps_;
};

}  // namespace UI
