#pragma once
// Popup type 2: a card with a top icon, a hand, emoji effects and a more-information screen.
//
//   Refresh()        transition and close button cleared; labels shown, hand hidden, no button usable,
//                    overlay shown, emojis hidden, hand stopped; texts; "x_button"; "stylized" sprites and
//                    grey (100) texts, else plain sprites, grey (140) description, white yes, blue no;
//                    "disabled_no" blocks the no button; "hand_gif" pulses the hand
//   OnOptionYes()    confetti / happy face: their effects, ending in one yes; "happy_thumbsup_face": the
//                    wink grows for 2 s, then yes; on the more-info screen ("Back"): back; else yes
//   OnOptionNo()     "more_info_transition": the more-info screen; then "sad_face_particle": its effect,
//                    ending in one yes answer (a warm-up: the platform's prompt still asks); otherwise (not
//                    transitioned) IDFAOptinUI::OnClickedNo
//   OnXButtonClick() IDFAOptinUI::OnClickedX
// The body is GetPopupSize() large; the close button's clock runs while shown. Main thread.

#include <memory>

#include "engine/tween/Sequence.h"
#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType2 : public IDFAOptinPopupBase {
public:
    static IDFAOptinPopupType2* Build(engine::RectTransform& parent);

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* YesButton = nullptr;
    engine::Text* NoButton = nullptr;
    engine::Button* XButton = nullptr;
    engine::Button* NoButtonButton = nullptr;
    engine::CanvasGroup* CanvasGroup = nullptr;
    std::shared_ptr<engine::Sprite> NonStylizedBackgroundSprite, NonStylizedIconSprite,
        NonStylizedButtonSprite, StylizedBackgroundSprite, StylizedIconSprite, StylizedButtonSprite;
    engine::Image* BackgroundImage = nullptr;
    engine::Image* TopIconImage = nullptr;
    engine::Image* ButtonImage = nullptr;
    engine::Image* Hand = nullptr;
    engine::Image* ThumbsUpEmoji = nullptr;
    engine::Image* PensiveEmoji = nullptr;
    engine::ParticleSystem* ConfettiParticle = nullptr;
    engine::ParticleSystem* EmojiParticle = nullptr;
    engine::Image* Overlay = nullptr;
    std::shared_ptr<engine::Sprite> HappyEmojiSprite, PensiveEmojiSprite;
    engine::Image* WinkEmoji = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Refresh() override;
    void OnOptionYes();
    void OnOptionNo();
    void OnXButtonClick();
    void PlayEmojiParticles(bool option);

    bool HasTransitioned() const { return hasTransitioned_; }
    bool XButtonShown() const;

private:
    bool hasTransitioned_ = false;
    XButtonClock xButton_;
    engine::Sequence handSeq_;
    bool answerPending_ = false;
};

}  // namespace veko
