#pragma once
// Popup type 14 (IDFAOptinPopupType10): two screens with emoji buttons; every path ends in yes.
//
//   screen 0   main texts and labels; yes: yes; no: screen 1 with the first ordered "multiple" entry's text
//   screen 1   "Are you sure?"; without "aggressive_optin": "Back" (back to screen 0) and
//              "I understand and confirm" (yes), emojis hidden; with it: the configured labels, both yes
//   Refresh()  YouTube logo, screen 0, emojis hidden (placed and shown with "emoji"), "multiple" read,
//              the main texts
// Without "multiple" the popup answers plainly (yes: yes, no: no) rather than holding the player.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>

#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType10 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType10* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OptionYesText = nullptr;
    engine::Text* OptionNoText = nullptr;
    std::shared_ptr<engine::Sprite> YoutubeIcon;
    std::shared_ptr<engine::Sprite> WarningIcon;
    engine::Image* LogoImage = nullptr;
    engine::Image* EmojiYes = nullptr;
    engine::Image* EmojiNo = nullptr;

    void Start() override;
    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    // Screen 0 (a refresh) or screen 1 with the text set textId (nothing: the texts stay).
    void TransitionToMultipleIndex(int index, std::optional<std::int64_t> textId);

    int CurrentMultipleIndex() const { return currentMultipleIndex_; }

private:
    bool multipleMode_ = false;
    int currentMultipleIndex_ = 0;
};

}  // namespace veko
