/*
 * Ties a popup's close button to its own Close call and reports its four lifecycle hooks through
 * one shared template. Each concrete popup passes itself as Self and supplies kName, which the
 * template reads for the log prefix, so the classes at the bottom need no code of their own. The
 * button has to be set before Start runs, because the click subscription is made there once.
 */
#pragma once
// The example scene's popups: each closes itself (Close(false)) when its close button is clicked, from its
// first frame on, and logs its hooks: "[SampleOptionsPopup] => OnOpenBegan", "... => OnOpened",
// "... => OnCloseBegan", "... => OnClosed" (after the one-shot close listeners have run).

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/log/Logger.h"
#include "engine/ui/Button.h"
#include "foundation/popups/Popup.h"

namespace HolmGames::PopupSystem::Examples {

template <typename Self>
class SamplePopup : public Scripts::Popup<Self> {
public:
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    void SetCloseButton(engine::Button* button) { _closeButton = button; }

    void Start() override {
        // Without a button the popup simply gets no click handler. A button set after this point
        // would be returned by CloseButton but would not close the popup.
        if (engine::Button* button = _closeButton.Get()) {
            // The handler holds a Ref instead of a bare this and tests it at each click, so a
            // click that finds it null does nothing.
            button->OnClick.Subscribe([self = engine::Ref<SamplePopup>(this)] {
                if (SamplePopup* popup = self.Get())
                    popup->Close(false);
            });
        }
    }
    void OnOpenBegan() override {
        // The base hook runs before the log line here and in the three hooks below, so each
        // message is written after the base class has done its part.
        Scripts::Popup<Self>::OnOpenBegan();
        Say("OnOpenBegan");
    }
    void OnOpened() override {
        Scripts::Popup<Self>::OnOpened();
        Say("OnOpened");
    }
    void OnCloseBegan() override {
        Scripts::Popup<Self>::OnCloseBegan();
        Say("OnCloseBegan");
    }
    void OnClosed() override {
        Scripts::Popup<Self>::OnClosed();
        Say("OnClosed");
    }

protected:
    SamplePopup() = default;

private:
    static void Say(std::string_view hook) {
        // Both views are turned into std::string first because string concatenation with + needs a
        // std::string operand here.
        engine::Logger::Log("[" + std::string(Self::kName) + "] => " + std::string(hook));
    }

    engine::Ref<engine::Button> _closeButton;
};

class SampleOptionsPopup final : public SamplePopup<SampleOptionsPopup> {
public:
    static constexpr std::string_view kName = "SampleOptionsPopup";
};

class SamplePausePopup final : public SamplePopup<SamplePausePopup> {
public:
    static constexpr std::string_view kName = "SamplePausePopup";
};

class SampleWinPopup final : public SamplePopup<SampleWinPopup> {
public:
    static constexpr std::string_view kName = "SampleWinPopup";
};

}  // namespace HolmGames::PopupSystem::Examples
