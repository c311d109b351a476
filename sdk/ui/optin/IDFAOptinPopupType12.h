#pragma once
// Popup type 16 (IDFAOptinPopupType12): the plain tap-to-fill bar.
//
//   Refresh()        the hand loop stopped and, with "hand_gif", started again; "kill_progress" turns the
//                    decay on; the texts. Taps, progress and a decay turned on before stay as they were
//   OnButtonClick()  as popup type 15 (OptinTapRule), completing with IDFAOptinUI::OnClickedYes(false)
//   UpdateProgressBar  progress clamped to 1, the fill animated in 0.1 s
//   Decay (per frame while shown and on)   0.11 per second; at 0 it stops without a redraw
// Main thread.

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType12 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType12* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* ButtonText = nullptr;
    engine::Image* Hand = nullptr;
    engine::Image* ProgressBarImage = nullptr;

    void Update() override;
    void Refresh() override;
    void OnButtonClick();
    void UpdateProgressBar();

    float CurrentProgress() const { return currentProgress_; }
    int ClickCount() const { return clickCount_; }

private:
    engine::Sequence handSeq_;
    engine::Tween progressTween_;
    int clickCount_ = 0;
    float currentProgress_ = 0.0f;
    bool hasDecreaseProgress_ = false;
};

}  // namespace veko
