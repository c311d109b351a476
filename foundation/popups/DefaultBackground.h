#pragma once
// HolmGames::PopupSystem::Scripts::Background::DefaultBackground: the fading background behind a popup.
//
//   Setup()                 the image's alpha 0, colour kept
//   Clear()                 forgets the close request; stops a running fade; alpha 0
//   Open(request, onOpened) keeps the close request; Setup(); fades to DestinationAlphaValue over
//                           OpenAnimDuration, then onOpened
//   Close(onClosed)         fades to 0 over CloseAnimDuration, then Clear() and onClosed
//   OnPointerClick          invokes the close request kept, when there is one
//
// A new fade stops the one running, so a close during the fade-in never lets the fade-in finish and open
// the popup. Without an image the fades take no time: their end actions run inside the call.
// Defaults: alpha 0.75, 0.25 s both ways; the image is set by the scene.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/popups/BackgroundItem.h"

namespace HolmGames::PopupSystem::Scripts::Background {

class DefaultBackground : public BackgroundItem {
public:
    void Setup() override;
    void Clear() override;
    void Open(std::function<void()> closeCallback, std::function<void()> onOpened) override;
    void Close(std::function<void()> onClosed) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    engine::Image* BackgroundImage() const { return _backgroundImage.Get(); }
    void SetBackgroundImage(engine::Image* image) { _backgroundImage = image; }
    float DestinationAlphaValue() const { return _destinationAlphaValue; }
    void SetDestinationAlphaValue(float alpha) { _destinationAlphaValue = alpha; }
    float OpenAnimDuration() const { return _openAnimDuration; }
    void SetOpenAnimDuration(float seconds) { _openAnimDuration = seconds; }
    float CloseAnimDuration() const { return _closeAnimDuration; }
    void SetCloseAnimDuration(float seconds) { _closeAnimDuration = seconds; }

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::Image> _backgroundImage;
    float _destinationAlphaValue = 0.75f;
    float _openAnimDuration = 0.25f;
    float _closeAnimDuration = 0.25f;
    engine::Tween _fade;
};

}  // namespace HolmGames::PopupSystem::Scripts::Background
