/*
 * Drives the loading bar's fill amount, by a delayed tween or by a jump to full.
 */
#include "game/boot/SplashScreenView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void SplashScreenView::OnEnable() {
    if (loadingBar == nullptr)
        return;
    loadingBar->SetFillAmount(0.0f);
    engine::UiTweens::FillAmount(*loadingBar, 1.0f, kFillSeconds).SetDelay(kFillDelaySeconds);
}

void SplashScreenView::SetFull() {
    if (loadingBar == nullptr)
        return;
    // A tween left running would overwrite the full value.
    engine::Tweens::Kill(*loadingBar);
    loadingBar->SetFillAmount(1.0f);
}
