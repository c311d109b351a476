#pragma once
// Popup type 10 (IDFAOptinPopupType6): plain yes and no, with optional emojis beside the labels.
//
//   Refresh()      emojis hidden, yes label and no button shown, the no button usable unless
//                  "disabled_no"; "emoji": each emoji at (50 + 0.5 w + 10, 0) beside its label and shown;
//                  then the texts
//   OnOptionYes()  IDFAOptinUI::OnClickedYes(false);  OnOptionNo()  IDFAOptinUI::OnClickedNo()
// The body is GetPopupSize() large. Main thread.

#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType6 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType6* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* YesButton = nullptr;
    engine::Text* NoButtonText = nullptr;
    engine::Button* NoButton = nullptr;
    engine::Image* EmojiYes = nullptr;
    engine::Image* EmojiNo = nullptr;
    engine::CanvasGroup* CanvasGroup = nullptr;

    void Awake() override;
    void Start() override;
    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();

private:
    engine::Image* body_ = nullptr;
};

}  // namespace veko
