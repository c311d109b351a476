#pragma once
// Popup type 9 (IDFAOptinPopupType5): one button that a privacy toggle enables, and a more-information
// screen.
//
//   Refresh()            toggle off, more-info cleared, the button blocked, separator and toggle row shown,
//                        more-info button hidden; title, description and the yes label; with
//                        "more_info_transition" the more-info button shows
//   OnToggle()           flips the toggle; the button is usable exactly while it is on
//   OnMoreInfoClicked()  the extra's text as description, "Back" on the usable button; toggle row,
//                        separator and more-info button hidden
//   OnClickYes()         after more info: Refresh; otherwise IDFAOptinUI::OnClickedYes(false)
//   OnClickLink()        the privacy site's page "/privacy" in the system browser (ConsentTexts::OpenPage:
//                        without a site, a warning and nothing opens)
// Main thread.

#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType5 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType5* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OptionYes = nullptr;
    engine::Button* OptionButton = nullptr;
    // The consent panels' toggle is not shared with this flow; a plain toggle carries the state.
    engine::Toggle* PrivacyToggle = nullptr;
    engine::Button* MoreInfoButton = nullptr;
    engine::GameObject* ToggleRow = nullptr;
    engine::Image* Separator = nullptr;

    void Refresh() override;
    void OnToggle();
    void OnMoreInfoClicked();
    void OnClickYes();
    void OnClickLink();

    bool MoreInfoTransitioned() const { return moreInfoTransitioned_; }

private:
    void ShowToggleState();

    bool moreInfoTransitioned_ = false;
    engine::Image* toggleKnob_ = nullptr;
    engine::Image* toggleTrack_ = nullptr;
};

}  // namespace veko
