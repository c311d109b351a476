#include "foundation/popups/DefaultBackground.h"

#include <utility>

#include "engine/ui/UiTweens.h"

namespace HolmGames::PopupSystem::Scripts::Background {

void DefaultBackground::SetAlpha(float alpha) {
    if (engine::Image* image = _backgroundImage.Get())
        image->SetColor(image->Color().WithAlpha(alpha));
}

void DefaultBackground::Setup() {
    SetAlpha(0.0f);
}

void DefaultBackground::Clear() {
    SetCloseCallback(nullptr);
    _fade.Kill(false);
    SetAlpha(0.0f);
}

void DefaultBackground::Open(std::function<void()> closeCallback, std::function<void()> onOpened) {
    SetCloseCallback(std::move(closeCallback));
    Setup();
    _fade.Kill(false);
    engine::Image* image = _backgroundImage.Get();
    if (image == nullptr) {
        if (onOpened)
            onOpened();
        return;
    }
    _fade = engine::UiTweens::Fade(*image, _destinationAlphaValue, _openAnimDuration)
                .OnComplete(std::move(onOpened));
}

void DefaultBackground::Close(std::function<void()> onClosed) {
    _fade.Kill(false);
    engine::Image* image = _backgroundImage.Get();
    if (image == nullptr) {
        Clear();
        if (onClosed)
            onClosed();
        return;
    }
    const engine::Ref<DefaultBackground> self(this);
    _fade = engine::UiTweens::Fade(*image, 0.0f, _closeAnimDuration)
                .OnComplete([self, onClosed = std::move(onClosed)] {
                    if (DefaultBackground* background = self.Get())
                        background->Clear();
                    if (onClosed)
                        onClosed();
                });
}

void DefaultBackground::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    const std::function<void()> request = CloseCallback();  // the request may clear itself
    if (request)
        request();
}

}  // namespace HolmGames::PopupSystem::Scripts::Background
