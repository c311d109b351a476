/*
 * Plays the dialog as a chain of tweens in which each stage starts the next from its completion
 * callback. Open and OnYes return at once and the rest happens on later frames, so the callbacks
 * hold a Ref to the panel and look it up again in case it was destroyed meanwhile. OnYes builds on
 * the state Open leaves behind: buttons at full size and the message still at scale 0.
 */
#include "sdk/ui/rateus/RateUsPanelMiddle.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/VekoGameConfig.h"

namespace veko {

namespace {

template <typename T>
void SetScale(const engine::Ref<T>& part, float scale) {
    if (T* live = part.Get())
        live->GetTransform().SetLocalScale({scale, scale, scale});
}

// Gives back a default-constructed tween when the part is gone, so the call still has a value to
// return.
template <typename T>
engine::ValueTween<engine::Vector3> ScaleTo(const engine::Ref<T>& part, float scale, float seconds) {
    if (T* live = part.Get())
        return engine::Tweens::Scale(live->GetTransform(), scale, seconds);
    return {};
}

}  // namespace

void RateUsPanelMiddle::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::R))
        Open();
    if (engine::Input::GetKeyDown(engine::KeyCode::T))
        Close();
}

bool RateUsPanelMiddle::IsOpen() const {
    // Looks at the background's own active flag, so it is already true during the opening fade.
    return _bg.Get() != nullptr && _bg->GetGameObject().ActiveSelf();
}

void RateUsPanelMiddle::Open(Callback onComplete) {
    engine::Image* background = _bg.Get();
    // Without a background nothing opens and onComplete is not called.
    if (background == nullptr)
        return;
    background->GetGameObject().SetActive(true);
    const VekoGameConfig& config = VekoGameConfig::Instance();
    if (engine::Text* title = _titleText.Get())
        title->SetText(config.GetStringValueWithOverride(GlobalConfigKeys::RateUsTitleText(),
                                                         RemoteConfigGlobalConfigKeys::RateUsTitleText()));
    if (engine::Text* review = _reviewText.Get())
        review->SetText(config.GetStringValueWithOverride(GlobalConfigKeys::RateUsText(),
                                                          RemoteConfigGlobalConfigKeys::RateUsText()));
    SetScale(_titleText, 0.0f);
    SetScale(_reviewText, 0.0f);
    SetScale(_yesButton, 0.0f);
    SetScale(_noButton, 0.0f);

    // Only the alpha is changed, which keeps the tint chosen by the template.
    engine::Color color = background->Color();
    color.a = 0.0f;
    background->SetColor(color);
    const engine::Ref<RateUsPanelMiddle> self(this);
    engine::UiTweens::Fade(*background, kBackgroundAlpha, kFadeSeconds)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            RateUsPanelMiddle* panel = self.Get();
            if (panel == nullptr)
                return;
            ScaleTo(panel->_titleText, 1.0f, kGrowSeconds);
            ScaleTo(panel->_yesButton, 1.0f, kGrowSeconds);
            // The three grow tweens start together and last equally long, so one of them is enough
            // to signal the end of the opening.
            ScaleTo(panel->_noButton, 1.0f, kGrowSeconds).OnComplete([onComplete] {
                if (onComplete)
                    onComplete();
            });
        });
}

void RateUsPanelMiddle::OnYes(Callback onComplete) {
    engine::Text* review = _reviewText.Get();
    if (review == nullptr)
        return;
    engine::RectTransform& rect = review->GetRectTransform();
    // The resting position is saved before the drop because the later tween needs it as its
    // target. With a resting y of 20, the message jumps to -80 and afterwards slides back up to
    // 20.
    const engine::Vector2 start = rect.AnchoredPosition();
    rect.SetAnchoredPosition({start.x, start.y - kMessageDrop});
    ScaleTo(_yesButton, 0.0f, kShrinkSeconds);
    const engine::Ref<RateUsPanelMiddle> self(this);
    ScaleTo(_noButton, 0.0f, kShrinkSeconds).OnComplete([self, start, onComplete = std::move(onComplete)] {
        RateUsPanelMiddle* panel = self.Get();
        engine::Text* message = panel != nullptr ? panel->_reviewText.Get() : nullptr;
        if (message == nullptr)
            return;
        // The message goes to full scale in one step, unseen because its alpha is set to 0 right
        // after. From there only the fade and the slide are visible.
        SetScale(panel->_reviewText, 1.0f);
        engine::Color color = message->Color();
        color.a = 0.0f;
        message->SetColor(color);
        engine::UiTweens::Fade(*message, 1.0f, kMessageFadeSeconds);
        engine::UiTweens::AnchorPos(message->GetRectTransform(), start, kMessageMoveSeconds)
            .SetDelay(kMessageMoveDelaySeconds)
            .OnComplete([self, onComplete] {
                // The routine is started on the panel itself, after checking that it still exists.
                if (RateUsPanelMiddle* live = self.Get())
                    live->StartRoutine(live->CloseAfter(kCloseAfterSeconds, onComplete));
            });
    });
}

engine::Routine RateUsPanelMiddle::CloseAfter(double seconds, Callback onComplete) {
    // Waits in real time, so a slowed or paused game clock does not keep the dialog on screen.
    co_await engine::WaitForRealSeconds(seconds);
    Close(std::move(onComplete));
}

// The callback runs even if the background no longer exists, so a caller waiting for the close is
// still told.
void RateUsPanelMiddle::Close(Callback onComplete) {
    if (engine::Image* background = _bg.Get())
        background->GetGameObject().SetActive(false);
    if (onComplete)
        onComplete();
}

}  // namespace veko
