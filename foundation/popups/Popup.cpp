#include "foundation/popups/Popup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/AnimationStrategies.h"

namespace HolmGames::PopupSystem::Scripts {

engine::CanvasGroup* Popup<void>::CanvasGroup() {
    if (_canvasGroup.Get() == nullptr)
        _canvasGroup = GetComponentInChildren<engine::CanvasGroup>(true);
    return _canvasGroup.Get();
}

engine::RectTransform* Popup<void>::Rect() {
    if (_rect.Get() == nullptr)
        _rect = GetComponent<engine::RectTransform>();
    return _rect.Get();
}

void Popup<void>::OnDestroy() {
    // The popup owns its background: one destroyed by other means than Clear() takes it along.
    if (BackgroundItem* background = Background())
        engine::Object::Destroy(&background->GetGameObject());
}

void Popup<void>::InstallDefaultStrategy() {
    SetAnimationStrategy(
        std::make_shared<Scripts::AnimationStrategy::DefaultAnimationStrategy>(0.25f, 0.25f));
}

void Popup<void>::ConfigurePopup(std::function<void()> closeCallback) {
    _closeCallback = std::move(closeCallback);
    SetPanelInteractable(true);
    if (!_baseSettings.HasBackground || _baseSettings.BackgroundTemplate.empty())
        return;
    if (BackgroundItem* previous = Background())
        engine::Object::Destroy(&previous->GetGameObject());
    _background.Reset();
    engine::GameObject* copy =
        engine::Object::Instantiate(_baseSettings.BackgroundTemplate, GetTransform().Parent());
    if (copy == nullptr)
        return;  // an unknown template; the engine has said so
    auto* background = copy->GetComponent<BackgroundItem>();
    if (background == nullptr) {
        engine::Logger::Error("The background template \"" + _baseSettings.BackgroundTemplate +
                              "\" has no BackgroundItem on its root");
        engine::Object::Destroy(copy);
        return;
    }
    copy->GetTransform().SetAsLastSibling();
    _background = background;
}

void Popup<void>::EnablePopup() {
    const std::uint64_t generation = BeginPhase(Phase::Opening);
    OpenBackground(Continue(generation, [this, generation] {
        GetGameObject().SetActive(true);
        SetPanelInteractable(false);
        RunStrategy(true, Continue(generation, [this] {
                        _phase = Phase::Shown;
                        SetPanelInteractable(true);
                    }));
    }));
}

void Popup<void>::DisablePopup() {
    // A popup hidden while it opens must not finish opening over the popup that hid it.
    if (_phase == Phase::Opening)
        BeginPhase(Phase::Hidden);
    GetGameObject().SetActive(false);
    if (BackgroundItem* background = Background())
        background->GetGameObject().SetActive(false);
}

void Popup<void>::AnimatePopupIn(std::function<void()> onOpenAnimationEnded) {
    const std::uint64_t generation = BeginPhase(Phase::Opening);
    OpenBackground(Continue(generation, [this, generation, onEnded = std::move(onOpenAnimationEnded)] {
        GetTransform().SetAsLastSibling();
        GetGameObject().SetActive(true);
        SetPanelInteractable(false);
        OnOpenBegan();
        if (!IsCurrent(generation))
            return;  // the hook closed or hid it
        RunStrategy(true, Continue(generation, [this, onEnded] {
                        _phase = Phase::Shown;
                        SetPanelInteractable(true);
                        OnOpened();
                        if (onEnded)
                            onEnded();
                    }));
    }));
}

void Popup<void>::AnimatePopupOut(bool immediately, std::function<void()> onCloseAnimationEnded) {
    const std::uint64_t generation = BeginPhase(Phase::Closing);
    OnCloseBegan();
    if (!IsCurrent(generation))
        return;
    if (immediately) {
        const engine::Ref<Popup<void>> self(this);
        if (BackgroundItem* background = Background())
            background->Clear();
        GetGameObject().SetActive(false);
        _phase = Phase::Hidden;
        if (onCloseAnimationEnded)
            onCloseAnimationEnded();
        if (self)
            OnClosed();
        return;
    }
    SetPanelInteractable(false);
    RunStrategy(false, Continue(generation, [this, generation, onEnded = std::move(onCloseAnimationEnded)] {
                    GetGameObject().SetActive(false);
                    SetPanelInteractable(true);
                    CloseBackground(Continue(generation, [this, onEnded] {
                        const engine::Ref<Popup<void>> self(this);
                        _phase = Phase::Hidden;
                        if (onEnded)
                            onEnded();  // the owner's close steps: they may clear this popup
                        if (self)
                            OnClosed();
                    }));
                }));
}

void Popup<void>::ClearPopup() {
    if (BackgroundItem* background = Background())
        engine::Object::Destroy(&background->GetGameObject());
    _background.Reset();
    engine::Object::Destroy(&GetGameObject());
}

std::uint64_t Popup<void>::BeginPhase(Phase phase) {
    if (_phase == Phase::Opening || _phase == Phase::Closing)
        StopAnimation();
    _phase = phase;
    return ++_generation;
}

bool Popup<void>::IsCurrent(std::uint64_t generation) const {
    return _generation == generation && !GetGameObject().DestroyRequested();
}

std::function<void()> Popup<void>::Continue(std::uint64_t generation, std::function<void()> step) {
    return [self = engine::Ref<Popup<void>>(this), generation, step = std::move(step)] {
        const Popup<void>* popup = self.Get();
        if (popup != nullptr && popup->IsCurrent(generation))
            step();
    };
}

void Popup<void>::StopAnimation() {
    engine::Tweens::Kill(GetTransform());
    if (engine::RectTransform* rect = Rect())
        engine::Tweens::Kill(*rect);
    if (engine::CanvasGroup* group = CanvasGroup())
        engine::Tweens::Kill(*group);
}

void Popup<void>::RunStrategy(bool open, std::function<void()> onEnded) {
    // Held here, so a strategy replaced while it runs stays alive until it returns.
    const std::shared_ptr<IAnimationStrategy> strategy = _animationStrategy;
    if (!strategy) {
        if (onEnded)
            onEnded();
        return;
    }
    if (open)
        strategy->PerformOpenAnimation(*this, std::move(onEnded));
    else
        strategy->PerformCloseAnimation(*this, std::move(onEnded));
}

void Popup<void>::OpenBackground(std::function<void()> continuation) {
    BackgroundItem* background = Background();
    if (background == nullptr) {
        continuation();
        return;
    }
    background->GetGameObject().SetActive(true);
    std::function<void()> closeRequest;
    if (_baseSettings.BackgroundClosable) {
        closeRequest = [self = engine::Ref<Popup<void>>(this)] {
            if (Popup<void>* popup = self.Get())
                popup->Close(false);
        };
    }
    background->Open(std::move(closeRequest), std::move(continuation));
}

void Popup<void>::CloseBackground(std::function<void()> continuation) {
    BackgroundItem* background = Background();
    if (background == nullptr) {
        continuation();
        return;
    }
    background->Close(std::move(continuation));
}

void Popup<void>::SetPanelInteractable(bool interactable) {
    if (engine::CanvasGroup* group = CanvasGroup())
        group->SetInteractable(interactable);
}

}  // namespace HolmGames::PopupSystem::Scripts
