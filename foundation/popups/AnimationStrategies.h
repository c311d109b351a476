#pragma once
// The popup animation strategies (IAnimationStrategy.h). Scale is the popup's uniform local scale, alpha its
// canvas group's alpha, position its rect transform's anchored position; tweens without a named ease use the
// tweening kit's default (out-quad). The end action runs at the end of the tween named, once.
//
//   DefaultAnimationStrategy(open, close)      open: scale 0, then to 1; close: scale to 0
//   FadeAnimationStrategy(open, close, from)   open: alpha `from`, then to 1; close: alpha to `from`
//   SubtleAnimationStrategy(open, close, destinationScale)
//                                              open, together over `open`: alpha 0 to 1; scale from
//                                              destinationScale to 1; position 150 units down, then back up
//                                              with out-back (ends the open). Close, together over `close`:
//                                              alpha to 0; scale to destinationScale (ends the close)
//   InstantPopupAnimation                      no animation; the end action runs inside the call
//
// A popup without a canvas group or rect transform is animated without the missing parts; when the part
// that ends the animation is missing, the end action runs at once.

#include <functional>

#include "foundation/popups/IAnimationStrategy.h"

namespace HolmGames::PopupSystem::Scripts::AnimationStrategy {

class DefaultAnimationStrategy final : public IAnimationStrategy {
public:
    DefaultAnimationStrategy(float openAnimDuration, float closeAnimDuration)
        : _openAnimDuration(openAnimDuration), _closeAnimDuration(closeAnimDuration) {}
    void PerformOpenAnimation(Popup<void>& popup, std::function<void()> onOpenAnimationEnded) override;
    void PerformCloseAnimation(Popup<void>& popup, std::function<void()> onCloseAnimationEnded) override;

private:
    float _openAnimDuration;
    float _closeAnimDuration;
};

class FadeAnimationStrategy final : public IAnimationStrategy {
public:
    FadeAnimationStrategy(float openAnimDuration, float closeAnimDuration, float fromAlpha)
        : _openAnimDuration(openAnimDuration), _closeAnimDuration(closeAnimDuration), _fromAlpha(fromAlpha) {}
    void PerformOpenAnimation(Popup<void>& popup, std::function<void()> onOpenAnimationEnded) override;
    void PerformCloseAnimation(Popup<void>& popup, std::function<void()> onCloseAnimationEnded) override;

private:
    float _openAnimDuration;
    float _closeAnimDuration;
    float _fromAlpha;
};

class SubtleAnimationStrategy final : public IAnimationStrategy {
public:
    SubtleAnimationStrategy(float openAnimDuration, float closeAnimDuration, float destinationScale)
        : _openAnimDuration(openAnimDuration),
          _closeAnimDuration(closeAnimDuration),
          _destinationScale(destinationScale) {}
    void PerformOpenAnimation(Popup<void>& popup, std::function<void()> onOpenAnimationEnded) override;
    void PerformCloseAnimation(Popup<void>& popup, std::function<void()> onCloseAnimationEnded) override;

    // How far below its place the popup starts.
    static constexpr float kRise = 150.0f;

private:
    float _openAnimDuration;
    float _closeAnimDuration;
    float _destinationScale;
};

class InstantPopupAnimation final : public IAnimationStrategy {
public:
    void PerformOpenAnimation(Popup<void>& popup, std::function<void()> onOpenAnimationEnded) override;
    void PerformCloseAnimation(Popup<void>& popup, std::function<void()> onCloseAnimationEnded) override;
};

}  // namespace HolmGames::PopupSystem::Scripts::AnimationStrategy
