#pragma once
// Popup type 1: a two-button alert in the platform's look (title, description, a yes and a no button
// separated by thin lines on a rounded panel) that the configuration decorates with extras: coloured
// backgrounds, arrows, emoji beside the labels, a highlighted yes, a delayed close button, a pulsing hand,
// swapped buttons, a label switch on the first no, "multiple" and question sequences, particle and emoji
// animations after an answer, and an icon in place of the description.
//
//   Build(parent)     the popup's layout (inactive), its buttons bound to the handlers below
//   Refresh()         colours by the controller's DarkMode; decorations hidden, labels back at their
//                     template positions, close button hidden (wait 3 s), modes cleared, hand stopped; the
//                     extras applied in list order; "reversed_options": yes at (0, 0), no at (0, 134); texts
//   SetTexts(textId)  -1: the main text set. A description that is exactly an icon name ("$ICON_ROSE" ...)
//                     shows that icon instead, and the title's upper offset becomes 170. One configured
//                     button: the no label and its separator hide. Question mode takes the buttons of the
//                     current screen (two each, or one each in single-choice mode)
//   OnOptionYes()     confetti / happy face: the animation, which answers yes once when it ends;
//                     "multiple" with fewer than two buttons: the next screen; question mode: the next
//                     question; otherwise IDFAOptinUI::OnClickedYes(false)
//   OnPopupNo()       "multiple_switch", first no: labels become buttons 4 and 3 (with four buttons), not
//                     reported; sad face: the animation, which answers yes once when it ends (a warm-up:
//                     the platform's prompt still asks); "multiple": the next
//                     screen; otherwise IDFAOptinUI::OnClickedNo()
//   OnClickedX()      IDFAOptinUI::OnClickedX()
//   OnPointerClick    a link of the title under the pointer opens in the in-app browser
// Every frame while shown: the close button's clock. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/PointerEvents.h"
#include "sdk/ui/optin/IDFAOptinPopupBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace veko {

class IDFAOptinPopupType1 : public IDFAOptinPopupBase, public engine::IPointerClickHandler {
public:
    enum class BackgroundSizeMode { Full = 0, ButtonWide = 1, Zero = 2 };

    static IDFAOptinPopupType1* Build(engine::RectTransform& parent);

    engine::Image* BackgroundTop = nullptr;
    engine::Image* BackgroundBottom = nullptr;
    engine::Image* BackgroundFull = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* YesButton = nullptr;
    engine::Image* YesButtonOverlay = nullptr;
    engine::Text* NoButton = nullptr;
    engine::Image* PopupBackgroundImage = nullptr;
    engine::Image* Seperator1 = nullptr;
    engine::Image* Seperator2 = nullptr;
    engine::Image* EmojiYes = nullptr;
    engine::Image* EmojiNo = nullptr;
    engine::Image* WinkEmoji = nullptr;
    engine::Image* ArrowsLeft = nullptr;
    engine::Image* ArrowsRight = nullptr;
    engine::CanvasGroup* CanvasGroup = nullptr;
    engine::Button* XButton = nullptr;
    engine::Image* Hand = nullptr;
    engine::Image* QuestionIcon = nullptr;
    std::shared_ptr<engine::Sprite> IconCow, IconEarth, IconAppleVAndroid, IconFlag, IconRose, IconViolet,
        IconSugar, IconHeart;
    engine::ParticleSystem* ConfettiParticle = nullptr;
    engine::ParticleSystem* EmojiParticle = nullptr;
    std::shared_ptr<engine::Sprite> HappyEmojiSprite, PensiveEmojiSprite, YoutubeIconSprite;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerClick(const engine::PointerEventData& data) override;

    void Refresh() override;
    void SetTexts(std::int64_t textId);
    bool SetIcon(const std::string& text);
    void PlayEmojiParticles(bool option);
    void AnimateCanvasGroup();
    void AnimateHand();
    void SetBackgroundColors(float t);
    void SetBackgroundSizes(BackgroundSizeMode /*mode*/) {}

    void OnOptionYes();
    void OnPopupNo();
    void OnClickedX();

    // For tests and views.
    bool XButtonShown() const;
    bool MultipleMode() const { return multipleMode_; }
    int CurrentMultipleIndex() const { return currentMultipleIndex_; }
    int CurrentQuestionModeIndex() const { return currentQuestionModeIndex_; }
    bool HandPulsing() const { return handSeq_.IsActive(); }
    // The element that carries each label (its button, overlay and separator move with it).
    engine::RectTransform& YesButtonRect() const;
    engine::RectTransform& NoButtonRect() const;

private:
    void RecordInitialPositions();
    void ApplyExtras();
    void SetLabels(int first, int count, bool all);
    bool StepMultiple();

    XButtonClock xButton_;
    bool positionsRecorded_ = false;
    engine::Vector3 initialYesButtonPos_;
    engine::Vector3 initialNoButtonPos_;
    engine::Sequence handSeq_;
    bool multipleMode_ = false;
    int currentMultipleIndex_ = 0;
    bool multipleQuestionMode_ = false;
    bool multipleQuestionSingleChoiceMode_ = false;
    int currentQuestionModeIndex_ = 0;
    bool multipleSwitched_ = false;
    // One answer per press, however many effects end in it.
    bool answerPending_ = false;
};

}  // namespace veko
