#pragma once
// Popup type 6 (IDFAOptinPopupType4): a game icon and a title; the description slides in on the
// more-information screen.
//
//   Refresh()      transition cleared; both labels shown; description emptied; close button cleared; title
//                  and icon move back to (0, -422) and (0, -117) in 0.3 s; "x_button"; texts (the
//                  description stays empty)
//   OnOptionYes()  on the more-info screen: Refresh (the slide back); otherwise IDFAOptinUI::OnClickedYes
//   OnOptionNo()   "more_info_transition": "Back" on the yes label, the no label hidden, title to (0, -315)
//                  and icon to (0, -20) in 0.3 s, then the extra's text as description; otherwise
//                  IDFAOptinUI::OnClickedNo
//   OnXButtonClick()   IDFAOptinUI::OnClickedX
// Positions are anchored to the top of the card. Main thread.

#include "engine/math/Vector3.h"
#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType4 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType4* Build(engine::RectTransform& parent);

    engine::CanvasGroup* CanvasGroup = nullptr;
    engine::Image* GameIconImage = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OptionYes = nullptr;
    engine::Text* OptionNo = nullptr;
    engine::Button* XButton = nullptr;

    void Update() override;
    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void OnXButtonClick();

    bool HasTransitioned() const { return hasTransitioned_; }
    bool XButtonShown() const;

private:
    void MoveTitleAndIcon(engine::Vector3 title, engine::Vector3 icon, bool thenShowMoreInfo);

    bool hasTransitioned_ = false;
    XButtonClock xButton_;
    engine::Vector3 initialIconPos_{0.0f, -117.0f, 0.0f};
    engine::Vector3 initialTextPos_{0.0f, -422.0f, 0.0f};
};

}  // namespace veko
