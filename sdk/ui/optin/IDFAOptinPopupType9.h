#pragma once
// Popup type 13 (IDFAOptinPopupType9): title, description and a single yes.
//
//   SetTexts() (its refresh)   title, description and the yes label from the main text set
//   OnOptionYes()              IDFAOptinUI::OnClickedYes(false);  OnOptionNo()  nothing
// Main thread.

#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType9 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType9* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* OptionYes = nullptr;

    void Refresh() override { SetTexts(); }
    void SetTexts();
    void OnOptionYes();
    void OnOptionNo() {}
};

}  // namespace veko
