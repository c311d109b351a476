#pragma once
// Popups: dialog panels shown over the game's UI, on their own or through a PopupManager.
//
//   Popup<>    the abstract base every popup is seen as (the manager's stack, strategies, Utility)
//   Popup<T>   the implementation every concrete popup derives from, T being the popup class itself:
//                class PausePopup : public Popup<PausePopup> { ... };
//
// Popup<> state: BaseSettings (PopupSettings.h), CloseCallback (what asks the owner to close it),
// Background (its live background, or null), AnimationStrategy, CanvasGroup() (the first canvas group on the
// popup's object or below it, inactive ones included, found on first use; null when there is none) and
// Rect() (the popup's own rect transform).
//
// What Popup<T> does:
//   Init()                 installs DefaultAnimationStrategy(0.25 s, 0.25 s), replacing any strategy
//   Configure(callback)    keeps the close callback; the panel interactable; with HasBackground and a
//                          BackgroundTemplate: a copy of the template under the popup's parent, last among
//                          its siblings, becomes Background
//   Close(immediately)     keeps the flag for the next AnimateOut and invokes CloseCallback (the owner
//                          then closes it)
//   AnimateIn(onEnded)     the background fades in first; then the popup goes last among its siblings, is
//                          activated, non-interactable, OnOpenBegan(); the strategy's open animation; at
//                          its end interactable, OnOpened(), onEnded
//   AnimateOut(onEnded)    OnCloseBegan(); then
//                            immediately: background Clear(), popup deactivated, onEnded, OnClosed(), all in
//                                         this call
//                            else:        non-interactable, the strategy's close animation; at its end the
//                                         popup is deactivated and interactable again, the background fades
//                                         out, then onEnded and OnClosed()
//   Enable()               as AnimateIn without hooks, callback or sibling move (a popup shown again)
//   Disable()              deactivates the popup and its background
//   Clear()                destroys the popup and its background
//   OnClosed()             fires the one-shot listeners added by CloseListener, then forgets them
//
// Interruptions: a close, a Disable() or a new open of a popup whose open or close animation is running
// stops that animation where it stands (its tweens of the popup's transform, rect and canvas group are
// killed) and its pending steps never run, so no OnOpened() follows a close that began first and a hidden
// popup never shows itself over the one that hid it. A popup destroyed meanwhile is never touched: every
// pending step holds it by handle. A popup destroyed by other means takes its background with it.
//
// Panel interactivity is off while an open or close animation runs, on otherwise. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/popups/BackgroundItem.h"
#include "foundation/popups/IAnimationStrategy.h"
#include "foundation/popups/PopupSettings.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace HolmGames::PopupSystem::Scripts {

template <typename Self = void>
class Popup;

template <>
class Popup<void> : public engine::Component {
public:
    const PopupSettings& BaseSettings() const { return _baseSettings; }
    void SetBaseSettings(PopupSettings settings) { _baseSettings = std::move(settings); }
    const std::function<void()>& CloseCallback() const { return _closeCallback; }
    void SetCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }
    BackgroundItem* Background() const { return _background.Get(); }
    void SetBackground(BackgroundItem* background) { _background = background; }
    const std::shared_ptr<IAnimationStrategy>& AnimationStrategy() const { return _animationStrategy; }
    void SetAnimationStrategy(std::shared_ptr<IAnimationStrategy> strategy) {
        _animationStrategy = std::move(strategy);
    }
    engine::CanvasGroup* CanvasGroup();
    engine::RectTransform* Rect();

    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void Configure(std::function<void()> closeCallback) = 0;
    virtual void Close(bool closeImmediately) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void AnimateIn(std::function<void()> onOpenAnimationEnded) = 0;
    virtual void AnimateOut(std::function<void()> onCloseAnimationEnded) = 0;
    // Hooks for derived popups; empty here.
    virtual void OnOpened() {}
    virtual void OnOpenBegan() {}
    virtual void OnClosed() {}
    virtual void OnCloseBegan() {}

    void OnDestroy() override;

protected:
    Popup() = default;

    // What Popup<T> does, kept out of the template.
    void InstallDefaultStrategy();
    void ConfigurePopup(std::function<void()> closeCallback);
    void EnablePopup();
    void DisablePopup();
    void AnimatePopupIn(std::function<void()> onOpenAnimationEnded);
    void AnimatePopupOut(bool immediately, std::function<void()> onCloseAnimationEnded);
    void ClearPopup();

private:
    enum class Phase { Hidden, Opening, Shown, Closing };

    // Starts a phase: stops a running open or close animation and makes its pending steps stale.
    std::uint64_t BeginPhase(Phase phase);
    bool IsCurrent(std::uint64_t generation) const;
    // `step`, run later only while this popup lives and no other phase has begun.
    std::function<void()> Continue(std::uint64_t generation, std::function<void()> step);
    void StopAnimation();
    void RunStrategy(bool open, std::function<void()> onEnded);
    void OpenBackground(std::function<void()> continuation);
    void CloseBackground(std::function<void()> continuation);
    void SetPanelInteractable(bool interactable);

    PopupSettings _baseSettings;
    std::function<void()> _closeCallback;
    engine::Ref<BackgroundItem> _background;
    std::shared_ptr<IAnimationStrategy> _animationStrategy;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _rect;
    Phase _phase = Phase::Hidden;
    std::uint64_t _generation = 0;
};

template <typename Self>
class Popup : public Popup<void> {
public:
    void Init() override { InstallDefaultStrategy(); }
    void Configure(std::function<void()> closeCallback) override { ConfigurePopup(std::move(closeCallback)); }
    void Close(bool shouldCloseImmediately) override {
        _shouldCloseImmediately = shouldCloseImmediately;
        const std::function<void()> callback = CloseCallback();  // the close may replace it
        if (callback)
            callback();
    }
    void Enable() override { EnablePopup(); }
    void Disable() override { DisablePopup(); }
    void AnimateIn(std::function<void()> onOpenAnimationEnded) override {
        AnimatePopupIn(std::move(onOpenAnimationEnded));
    }
    void AnimateOut(std::function<void()> onCloseAnimationEnded) override {
        AnimatePopupOut(std::exchange(_shouldCloseImmediately, false), std::move(onCloseAnimationEnded));
    }
    void Clear() override { ClearPopup(); }
    void OnClosed() override {
        Popup<void>::OnClosed();
        for (const auto& listener : std::exchange(_onClosed, {})) {
            if (listener)
                listener();
        }
    }

    // Runs once, at the next OnClosed().
    void CloseListener(std::function<void()> onClosed) { _onClosed.push_back(std::move(onClosed)); }

protected:
    Popup() = default;

private:
    std::vector<std::function<void()>> _onClosed;
    bool _shouldCloseImmediately = false;
};

}  // namespace HolmGames::PopupSystem::Scripts
