#pragma once
// The SDK's own rate-us dialog: a dimming background holding a card with the title, the message and the
// yes and no buttons. The dialog's object is the background's: Open shows it, Close hides it. The
// component itself sits on the rate-us canvas, which stays active, so the debug keys work while hidden.
// A scene-component singleton that keeps the base creation step (AutoSingletonComponent).
//
//   Open(onComplete)     the dialog shown; _titleText "rate_us_title_text", _reviewText "rate_us_text"
//                        (with their override keys); title, message and buttons at scale 0; the background
//                        at alpha 0 fades to 0.4 in 0.2 s; then title, yes and no grow to 1 in 0.2 s
//                        together, and onComplete runs when the no button's grow ends. The message stays
//                        at scale 0 until yes.
//   OnYes(onComplete)    the message moved 100 units down; yes and no shrink to 0 in 0.15 s; then the
//                        message at scale 1 and alpha 0 fades in over 0.2 s while it moves back in 0.3 s
//                        after 0.2 s; 0.625 s of real time after the move, Close(onComplete): 1.275 s in all
//   Close(onComplete)    the dialog hidden, then onComplete
//   Update               debug keys of a keyboard: R Open(), T Close(); neither records anything
// Tweens use the kit's default easing. Main thread.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class RateUsPanelMiddle : public AutoSingletonComponent<RateUsPanelMiddle> {
public:
    using Callback = std::function<void()>;

    static constexpr float kBackgroundAlpha = 0.4f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kShrinkSeconds = 0.15f;
    static constexpr float kMessageFadeSeconds = 0.2f;
    static constexpr float kMessageMoveDelaySeconds = 0.2f;
    static constexpr float kMessageMoveSeconds = 0.3f;
    static constexpr double kCloseAfterSeconds = 0.625;
    static constexpr float kMessageDrop = 100.0f;

    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _reviewText;
    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;

    void Update() override;

    void Open(Callback onComplete = nullptr);
    void Close(Callback onComplete = nullptr);
    void OnYes(Callback onComplete = nullptr);

    bool IsOpen() const;

private:
    engine::Routine CloseAfter(double seconds, Callback onComplete);
};

}  // namespace veko
