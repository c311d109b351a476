#pragma once
// Popup type 12 (IDFAOptinPopupType8): titles stepped through by yes.
//
//   Refresh()      the step back to 0; the title from the main text set
//   OnOptionYes()  while steps remain, the title of the next ordered "multiple" entry's text set; then
//                  IDFAOptinUI::OnClickedYes(true) (the popup stays up for the real prompt)
//   OnOptionNo()   nothing
// Main thread.

#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType8 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType8* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;

    void Start() override;
    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo() {}

    int MultipleIndex() const { return multipleIndex_; }

private:
    int multipleIndex_ = 0;
};

}  // namespace veko
