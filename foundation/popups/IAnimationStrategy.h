#pragma once
// How a popup animates in and out. Implementations: AnimationStrategies.h.
//
//   PerformOpenAnimation(popup, onEnded)    animates the popup in, then calls onEnded (when given)
//   PerformCloseAnimation(popup, onEnded)   animates it out, then calls onEnded (when given)
//
// A strategy animates the popup's transform, rect transform and canvas group (the popup stops tweens of
// those three when a close interrupts an open). Strategies hold no state of a popup and may be shared.

#include <functional>

namespace HolmGames::PopupSystem::Scripts {

template <typename Self>
class Popup;

class IAnimationStrategy {
public:
    virtual ~IAnimationStrategy() = default;
    virtual void PerformOpenAnimation(Popup<void>& popup, std::function<void()> onOpenAnimationEnded) = 0;
    virtual void PerformCloseAnimation(Popup<void>& popup, std::function<void()> onCloseAnimationEnded) = 0;
};

}  // namespace HolmGames::PopupSystem::Scripts
