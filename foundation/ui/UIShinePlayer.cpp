/*
 * Repeats a sweep by chaining: each tween's completion calls Play, which builds the next one.
 * Because every cycle is built anew, changed timings take effect from the next cycle. Stopping
 * works by killing the current tween, which breaks the chain.
 */
#include "foundation/ui/UIShinePlayer.h"

#include "foundation/tweens/TweenExtensionMethods.h"

namespace HolmGames::UI {

void UIShinePlayer::Awake() {
    if (_playOnAwake)
        Play();
}

void UIShinePlayer::OnDestroy() {
    Stop();
}

void UIShinePlayer::Play() {
    // Replaces a running cycle; inside the cycle's own completion the finished sweep is left to the kit.
    if (_playTweener.IsActive() && !_playTweener.IsComplete())
        _playTweener.Kill(false);
    const engine::Ref<UIShinePlayer> self(this);
    _playTweener = engine::Tweens::Virtual(1.0f, 0.0f, _loopDuration,
                                           [self](float factor) {
                                               if (UIShinePlayer* player = self.Get()) {
                                                   // Looked up at every step, so the cycle keeps
                                                   // running without a shine and drives one that is set
                                                   // later.
                                                   if (engine::uifx::Shine* shine = player->_shine.Get())
                                                       shine->SetEffectFactor(factor);
                                               }
                                           })
                       .SetEase(engine::Ease::Linear)
                       .SetDelay(_delayBetweenLoop)
                       .SetTarget(*this)  // the cycle ends with its player
                       .OnComplete([self] {
                           if (UIShinePlayer* player = self.Get())
                               player->Play();
                       });
}

void UIShinePlayer::Stop() {
    // Kills without completing, so the completion callback does not run and cannot start another
    // cycle.
    Helper::Extensions::TweenExtensionMethods::SafeKill(_playTweener);
}

}  // namespace HolmGames::UI
