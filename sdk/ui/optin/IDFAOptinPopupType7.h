#pragma once
// Popup type 11 (IDFAOptinPopupType7): three screens that all lead to yes.
//
//   screen 0   the main text set and the configured labels; yes: yes; no: screen 1 with the text of the
//              ordered "multiple" extras' second entry
//   screen 1   "Are you sure?", "OK", "More Info"; yes: yes; no: screen 2 with the first entry's text
//   screen 2   "Are you sure?", "Back", "I understand and confirm"; yes: back to screen 0; no: yes
//   Refresh()  the YouTube logo, screen 0, "multiple" read, the main texts
//   TransitionToMultipleIndex(index, textId)   screen 1 or 2 (2 refreshes first), the warning logo, the
//              text set textId (nothing: the texts stay)
// Without "multiple" the popup answers plainly (yes: yes, no: no) rather than holding the player on a
// screen that cannot be left. An entry the configuration lacks leaves the description as it was.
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

class IDFAOptinPopupType7 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType7* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OptionYesText = nullptr;
    engine::Text* OptionNoText = nullptr;
    std::shared_ptr<engine::Sprite> YoutubeIcon;
    std::shared_ptr<engine::Sprite> WarningIcon;
    engine::Image* LogoImage = nullptr;

    void Start() override;
    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void TransitionToMultipleIndex(int index, std::optional<std::int64_t> textId);

    int CurrentMultipleIndex() const { return currentMultipleIndex_; }

private:
    bool multipleMode_ = false;
    int currentMultipleIndex_ = 0;
};

}  // namespace veko
