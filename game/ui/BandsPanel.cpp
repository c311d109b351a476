/*
 * Keeps the band count and moves its panel. The number changes at once, while text and animation
 * follow in a delayed step that reads the count when it runs: two decreases from 3 within 0.1 s
 * take the text straight to 1. Slide and punch have separate tweens, so one doesn't stop the
 * other.
 */
#include "game/ui/BandsPanel.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace UI {

void BandsPanel::Initialize(int bandAmount) {
    // A step left from the last level would read the new count and punch the panel while it slides
    // in.
    steps_.CancelAll();
    remainingBandAmount_ = bandAmount;
    ShowCount();
    if (engine::RectTransform* rect = panel.Get()) {
        rect->GetGameObject().SetActive(true);
        Slide(initialXPos, kSlideInSeconds, true);
    }
}

void BandsPanel::DecreaseBandAmount() {
    --remainingBandAmount_;
    steps_.After(kTextDelay, [this] {
        ShowCount();
        if (remainingBandAmount_ != 0)
            Punch();
        else
            GoAway();
    });
}

void BandsPanel::IncreaseBandAmount(int n) {
    remainingBandAmount_ += n;
    steps_.After(kTextDelay, [this] {
        ShowCount();
        Punch();
    });
}

void BandsPanel::GoAway() {
    Slide(levelEndXPos, kSlideOutSeconds, false);
}

void BandsPanel::ShowCount() {
    if (engine::Text* text = bandsText.Get())
        text->SetText(std::to_string(remainingBandAmount_));
}

void BandsPanel::Punch() {
    engine::RectTransform* rect = panel.Get();
    if (rect == nullptr)
        return;
    punch_.Kill();
    engine::Transform& t = rect->GetTransform();
    // Killing a punch can leave the scale at, say, 1.1, and the yoyo returns to wherever it began.
    t.SetLocalScale(engine::Vector3::One());
    punch_ = engine::Tweens::Scale(t, kPunchScale, kPunchSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void BandsPanel::Slide(float x, float seconds, bool in) {
    engine::RectTransform* rect = panel.Get();
    if (rect == nullptr)
        return;
    slide_.Kill();
    slide_ = engine::UiTweens::AnchorPosX(*rect, x, seconds)
                 .SetEase(in ? engine::Ease::OutBack : engine::Ease::InBack);
}

}  // namespace UI
