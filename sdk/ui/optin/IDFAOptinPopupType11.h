#pragma once
// Popup type 15 (IDFAOptinPopupType11): a bar that taps fill, with a marker, a percentage and a diamond.
//
//   Refresh()          hand and diamond hidden and stopped, bar animations stopped, taps and progress 0,
//                      decay off; "hand_gif" / "diamond_icon" pulse them; "kill_progress" turns the decay on;
//                      title, description and the button label (the option-1 button)
//   OnButtonClick()    "progress_amount": its `order` / 100 more progress; one more tap; the bar redrawn;
//                      at the "tap_count" entry's `order` taps, IDFAOptinUI::OnClickedYes(true). Without a
//                      "tap_count" entry the popup completes once the bar is full (at the first tap when
//                      taps do not move it), so it can always be answered
//   UpdateProgressBar  progress clamped to 1; fill and marker (x = p * 775 - 10) animated in 0.1 s; the
//                      label "{p * 100, rounded down}%"
//   Decay (per frame while shown and on)   0.11 per second off the progress; at 0 it stops without a redraw
// Main thread.

#include <cstdint>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType11 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType11* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Image* ProgressBarImage = nullptr;
    engine::RectTransform* Stick = nullptr;
    engine::Text* ProgressBarText = nullptr;
    engine::Text* ButtonText = nullptr;
    engine::Image* Hand = nullptr;
    engine::Image* DiamondIcon = nullptr;

    void Update() override;
    void Refresh() override;
    void OnButtonClick();
    void UpdateProgressBar();

    float CurrentProgress() const { return currentProgress_; }
    int ClickCount() const { return clickCount_; }

private:
    engine::Sequence handSeq_;
    engine::Sequence diamondSeq_;
    engine::Tween progressTween_;
    engine::Tween stickTween_;
    int clickCount_ = 0;
    float currentProgress_ = 0.0f;
    bool hasDecreaseProgress_ = false;
};

// The tap rule shared with popup type 16: the progress one tap adds, and whether `taps` taps complete.
struct OptinTapRule {
    static float ProgressPerTap();
    static bool Completes(int taps, float progress);
};

}  // namespace veko
