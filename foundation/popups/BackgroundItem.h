#pragma once
// What dims the screen behind a popup: a scene component that takes pointer clicks. DefaultBackground.h
// has the fading one.
//
//   Setup()                      back to the hidden look
//   Clear()                      forget the close request; the hidden look
//   Open(closeCallback, onOpened) keep closeCallback as CloseCallback, show itself, then call onOpened
//   Close(onClosed)              hide itself, Clear(), then call onClosed
//   OnPointerClick(data)         a click: what CloseCallback asks (the popup's close, when closable)

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace HolmGames::PopupSystem::Scripts {

class BackgroundItem : public engine::Component, public engine::IPointerClickHandler {
public:
    const std::function<void()>& CloseCallback() const { return _closeCallback; }
    void SetCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }

    virtual void Setup() = 0;
    virtual void Clear() = 0;
    virtual void Open(std::function<void()> closeCallback, std::function<void()> onOpened) = 0;
    virtual void Close(std::function<void()> onClosed) = 0;
    void OnPointerClick(const engine::PointerEventData& eventData) override = 0;

protected:
    BackgroundItem() = default;

private:
    std::function<void()> _closeCallback;
};

}  // namespace HolmGames::PopupSystem::Scripts
