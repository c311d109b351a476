/*
 * Builds the two-button popup in code, resets it to a known state, then lets the configuration's
 * extras decorate it and steer what each press does. Build lays out the elements and wires the
 * clicks; Refresh restores the base look, runs ApplyExtras to set decorations and mode flags, and
 * fills the texts last because they depend on those flags. A press either plays an effect, moves
 * to a further screen or reports to the controller, and the screen indexes and answerPending_
 * carry that state between presses. Refresh has to run before the handlers' state means anything,
 * and running it again starts the flow over.
 */
#include "sdk/ui/optin/IDFAOptinPopupType1.h"

#include <string_view>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/ui/optin/OptinEffects.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

namespace {

using namespace optin_layout;
using engine::Color;

constexpr Color kDefaultLabelColor = kLinkBlue;
// Height of one button row; two rows make the 268 unit strip at the bottom of the panel. The swap
// in Refresh writes the same 134 as a literal, so the two values have to change together.
constexpr float kButtonHeight = 134.0f;
constexpr engine::Vector2 kPanelSize{812.0f, 820.0f};

}  // namespace

// The labels are created with empty text and get their content from Refresh. Elements that Refresh
// uses without a null test, such as the separators, XButton and Hand, all have to be assigned
// here; its own guard looks only at the controller and TitleText.
IDFAOptinPopupType1* IDFAOptinPopupType1::Build(engine::RectTransform& parent) {
    engine::RectTransform* root = engine::CreateUiObject("IDFAOptinPopupType1", &parent);
    root->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    engine::GameObject& object = root->GetGameObject();
    object.SetActive(false);
    auto* popup = object.AddComponent<IDFAOptinPopupType1>();
    popup->CanvasGroup = Group(*root);

    popup->BackgroundFull = Overlay(*root, "BackgroundFull", Color(1.0f, 1.0f, 1.0f, 160.0f / 255.0f));
    // The two halves keep their tint from here on and start with alpha 0. SetBackgroundColors
    // later changes just the alpha, so a new tint belongs in these calls. Moving one anchor to
    // mid-height limits the first to the upper half and the second to the lower.
    engine::Image* top = Overlay(*root, "BackgroundTop", Color(0.35f, 0.8f, 0.45f, 0.0f));
    top->GetRectTransform().SetAnchorMin({0.0f, 0.5f});
    popup->BackgroundTop = top;
    engine::Image* bottom = Overlay(*root, "BackgroundBottom", Color(0.95f, 0.4f, 0.35f, 0.0f));
    bottom->GetRectTransform().SetAnchorMax({1.0f, 0.5f});
    popup->BackgroundBottom = bottom;

    popup->ArrowsLeft =
        ImageAt(*root, "ArrowsLeft", OptinSprites::Arrow(), {-480.0f, -300.0f}, {110.0f, 110.0f});
    popup->ArrowsRight =
        ImageAt(*root, "ArrowsRight", OptinSprites::Arrow(), {480.0f, -300.0f}, {110.0f, 110.0f});
    // Both point at the popup.
    popup->ArrowsRight->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});

    popup->PopupBackgroundImage = ImageAt(*root, "Panel", OptinSprites::Panel(), {0.0f, 0.0f}, kPanelSize);
    engine::RectTransform& panel = popup->PopupBackgroundImage->GetRectTransform();

    popup->QuestionIcon =
        ImageAt(panel, "QuestionIcon", OptinSprites::Icon("rose"), {0.0f, 270.0f}, {180.0f, 180.0f});
    popup->TitleText = Label(panel, "Title", "", {0.0f, 0.0f}, {0.0f, 0.0f}, 46.0f, Color::White(),
                             engine::TextAnchor::LowerCenter);
    // The title box is stretched across the panel with a 40 unit margin and reaches from 60 to 370
    // above the middle. That overlaps the question icon, which is centred at 270 and 180 high, so
    // SetTexts lowers the top edge when the icon is shown.
    engine::RectTransform& title = popup->TitleText->GetRectTransform();
    title.SetAnchorMin({0.0f, 0.5f});
    title.SetAnchorMax({1.0f, 0.5f});
    title.SetOffsetMin({40.0f, 60.0f});
    title.SetOffsetMax({-40.0f, 370.0f});
    // OnPointerClick looks for links in the title, so the title has to take pointer hits.
    popup->TitleText->SetRaycastTarget(true);
    popup->DescText = Label(panel, "Desc", "", {0.0f, -50.0f}, {730.0f, 170.0f}, 34.0f, Color::White());

    engine::RectTransform* buttons =
        Rect(panel, "Buttons", {0.0f, 0.0f}, {kPanelSize.x, 2.0f * kButtonHeight});
    buttons->SetAnchorPreset(engine::AnchorPreset::BottomCenter, true);
    // Makes one button row and hands back its separator through the reference. The separator is a
    // child of the button, 67 above its centre, which is the top edge of a 134 high row.
    auto row = [&](const std::string& name, float y, engine::Image*& separator) {
        // A little narrower than the panel, so a highlighted fill stays inside its rounded edge.
        LabelledButton made = ButtonAt(*buttons, name, "", {0.0f, y}, {kPanelSize.x - 12.0f, kButtonHeight},
                                       40.0f, kDefaultLabelColor);
        engine::RectTransform& rect = *made.button->GetGameObject().GetComponent<engine::RectTransform>();
        rect.SetAnchorPreset(engine::AnchorPreset::BottomCenter, true);
        // The preset changes the anchor that the position is measured from, so y is set again
        // afterwards: 134 puts yes on the upper row and 0 puts no on the bottom one.
        rect.SetAnchoredPosition({0.0f, y});
        separator =
            ImageAt(rect, name + " Seperator", nullptr, {0.0f, kButtonHeight * 0.5f}, {kPanelSize.x, 2.0f});
        return made;
    };
    const LabelledButton yes = row("YesButton", kButtonHeight, popup->Seperator1);
    const LabelledButton no = row("NoButton", 0.0f, popup->Seperator2);
    popup->YesButton = yes.label;
    // This is the image on the button object itself, not a separate child. YesButtonRect relies on
    // that to reach the button's rectangle, and the highlight extra colours it.
    popup->YesButtonOverlay = yes.button->GetGameObject().GetComponent<engine::Image>();
    popup->NoButton = no.label;
    // The click handlers hold a Ref rather than the raw pointer and test it on each click, so a
    // click that arrives after the popup is gone does nothing.
    const engine::Ref<IDFAOptinPopupType1> self(popup);
    yes.button->OnClick.Subscribe([self] {
        if (auto* p = self.Get())
            p->OnOptionYes();
    });
    no.button->OnClick.Subscribe([self] {
        if (auto* p = self.Get())
            p->OnPopupNo();
    });
    // Each emoji is a child of its label, so the offset computed by PlaceEmoji is relative to the
    // label and the emoji follows when the rows are swapped.
    popup->EmojiYes = ImageAt(yes.label->GetRectTransform(), "EmojiYes", OptinSprites::Icon("happy"),
                              {0.0f, 0.0f}, {70.0f, 70.0f});
    popup->EmojiNo = ImageAt(no.label->GetRectTransform(), "EmojiNo", OptinSprites::Icon("pensive"),
                             {0.0f, 0.0f}, {70.0f, 70.0f});
    popup->WinkEmoji =
        ImageAt(panel, "WinkEmoji", OptinSprites::Icon("wink"), {0.0f, 480.0f}, {220.0f, 220.0f});

    LabelledButton x =
        ButtonAt(panel, "XButton", "X", {360.0f, 360.0f}, {70.0f, 70.0f}, 40.0f, Color::White());
    popup->XButton = x.button;
    x.button->OnClick.Subscribe([self] {
        if (auto* p = self.Get())
            p->OnClickedX();
    });
    popup->Hand = ImageAt(*root, "Hand", OptinSprites::Hand(), {170.0f, -285.0f}, {110.0f, 140.0f});
    popup->ConfettiParticle = optin_effects::BurstParticles(*root, "ConfettiParticle", 60);
    popup->EmojiParticle = optin_effects::BurstParticles(*root, "EmojiParticle", 20);

    popup->IconCow = OptinSprites::Icon("cow");
    popup->IconEarth = OptinSprites::Icon("earth");
    popup->IconAppleVAndroid = OptinSprites::Icon("applevsandroid");
    popup->IconFlag = OptinSprites::Icon("usaflag");
    popup->IconRose = OptinSprites::Icon("rose");
    popup->IconViolet = OptinSprites::Icon("violet");
    popup->IconSugar = OptinSprites::Icon("sugar");
    popup->IconHeart = OptinSprites::Icon("heart");
    popup->HappyEmojiSprite = OptinSprites::Icon("happy");
    popup->PensiveEmojiSprite = OptinSprites::Icon("pensive");
    popup->YoutubeIconSprite = OptinSprites::Icon("youtube");
    return popup;
}

engine::RectTransform& IDFAOptinPopupType1::YesButtonRect() const {
    return YesButtonOverlay->GetRectTransform();
}

// NoButton is the label, so the row that moves and hides is its parent. Putting another object
// between the label and its button would break this.
engine::RectTransform& IDFAOptinPopupType1::NoButtonRect() const {
    return *NoButton->GetRectTransform().ParentRectTransform();
}

// Records the template positions once. Refresh may leave the rows swapped, and recording again on
// the next Refresh would take the swapped places for the base ones. If the buttons are not
// assigned yet the flag stays false, so a later call can still record.
void IDFAOptinPopupType1::RecordInitialPositions() {
    if (positionsRecorded_ || YesButtonOverlay == nullptr || NoButton == nullptr)
        return;
    positionsRecorded_ = true;
    initialYesButtonPos_ = YesButtonRect().AnchoredPosition3D();
    initialNoButtonPos_ = NoButtonRect().AnchoredPosition3D();
}

void IDFAOptinPopupType1::Awake() {
    RecordInitialPositions();
}

void IDFAOptinPopupType1::Start() {
    Refresh();
}

// Tick reports true just in the frame the wait ends, so the button is activated once and not on
// every frame after it.
void IDFAOptinPopupType1::Update() {
    if (xButton_.Tick(engine::Time::DeltaTime()) && XButton != nullptr)
        XButton->GetGameObject().SetActive(true);
}

bool IDFAOptinPopupType1::XButtonShown() const {
    return XButton != nullptr && XButton->GetGameObject().ActiveSelf();
}

// The id of the link that was hit is passed to the browser as the address to open. A negative
// index means that the pointer met no link.
void IDFAOptinPopupType1::OnPointerClick(const engine::PointerEventData& data) {
    if (TitleText == nullptr)
        return;
    const int link = TitleText->FindIntersectingLink(data.position, engine::Camera::Main());
    if (link < 0)
        return;
    engine::Logger::Log(std::to_string(link));
    DeviceUtils::LaunchInAppBrowser(TitleText->Links()[static_cast<std::size_t>(link)].id);
}

// The order matters: positions are recorded before anything moves, the base state is restored
// before the extras are applied, and texts come after both. Without a controller or a built title
// it returns with the popup unchanged.
void IDFAOptinPopupType1::Refresh() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr || TitleText == nullptr)
        return;
    RecordInitialPositions();
    // Drops an answer still waiting for an effect to end. While the flag stays clear, an effect
    // left over from before this call reports nothing when it finishes.
    answerPending_ = false;
    const bool dark = ui->DarkMode();
    const Color text = dark ? ui->DarkModeTextColor() : ui->LightModeTextColor();
    TitleText->SetColor(text);
    DescText->SetColor(text);
    PopupBackgroundImage->SetColor(dark ? ui->DarkModePopupBackgroundColor()
                                        : ui->LightModePopupBackgroundColor());
    const Color separator = dark ? ui->DarkModeSeperatorColor() : ui->LightModeSeperatorColor();
    Seperator1->SetColor(separator);
    Seperator2->SetColor(separator);
    if (auto* xLabel = XButton->GetGameObject().GetComponentInChildren<engine::Text>(true))
        xLabel->SetColor(dark ? Color::White() : Color::Black());

    multipleSwitched_ = false;
    TitleText->GetGameObject().SetActive(true);
    DescText->GetGameObject().SetActive(true);
    for (engine::Image* hidden : {QuestionIcon, EmojiYes, EmojiNo, ArrowsLeft, ArrowsRight, BackgroundFull})
        hidden->GetGameObject().SetActive(false);
    YesButtonRect().GetGameObject().SetActive(true);
    NoButtonRect().GetGameObject().SetActive(true);
    Seperator1->GetGameObject().SetActive(true);
    Seperator2->GetGameObject().SetActive(true);

    YesButtonRect().SetAnchoredPosition3D(initialYesButtonPos_);
    NoButtonRect().SetAnchoredPosition3D(initialNoButtonPos_);
    YesButtonOverlay->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    YesButton->SetColor(kDefaultLabelColor);
    NoButton->SetColor(kDefaultLabelColor);

    SetBackgroundColors(0.0f);

    XButton->GetGameObject().SetActive(false);
    // Has to come before ApplyExtras, which turns the clock on and may replace the default wait;
    // resetting later would wipe both.
    xButton_.Reset();

    Hand->GetGameObject().SetActive(false);
    currentMultipleIndex_ = 0;
    multipleMode_ = false;
    multipleQuestionMode_ = false;
    multipleQuestionSingleChoiceMode_ = false;
    currentQuestionModeIndex_ = 0;
    // The YouTube extra replaces this sprite, so it is put back here or it would outlast a
    // configuration that no longer has that extra.
    EmojiNo->SetSprite(PensiveEmojiSprite);
    WinkEmoji->GetGameObject().SetActive(false);
    // The pulse repeats without end, so the old sequence is stopped before AnimateHand can
    // overwrite its handle; otherwise it would keep scaling the hand with nothing left to stop it.
    handSeq_.Kill();
    handSeq_.Reset();

    ApplyExtras();
    // Runs after the whole list, so the swap does not depend on where the extra stands in it. Only
    // the places change: each row keeps its handler and its label.
    if (ui->HasExtra(Extras::ReversedButtons)) {
        YesButtonRect().SetAnchoredPosition({0.0f, 0.0f});
        NoButtonRect().SetAnchoredPosition({0.0f, 134.0f});
    }
    SetTexts(-1);
}

// Expects a live controller, which Refresh has already checked. Where two extras set the same
// property the later one wins: a list with the 0.8 background followed by the no-transparency one
// ends at alpha 1.0.
void IDFAOptinPopupType1::ApplyExtras() {
    IDFAOptinUI* ui = Controller();
    for (const Extras extra : ui->GetExtras()) {
        switch (extra) {
            case Extras::FullSubliminalColors:
                SetBackgroundColors(0.8f);
                break;
            case Extras::FullSubliminalColorsNoTransparency:
            case Extras::ButtonWideSubliminalColors:
                SetBackgroundColors(1.0f);
                break;
            case Extras::SubliminalBackground:
                BackgroundFull->SetColor(Color(1.0f, 1.0f, 1.0f, 160.0f / 255.0f));
                BackgroundFull->GetGameObject().SetActive(true);
                break;
            case Extras::SubliminalBackgroundFull:
                // The colour is written as well as the visibility, because both full-background
                // extras share one image: the other makes it white at about 0.63 alpha, this one
                // an opaque grey of about 0.71.
                BackgroundFull->SetColor(Color(180.0f / 255.0f, 180.0f / 255.0f, 180.0f / 255.0f, 1.0f));
                BackgroundFull->GetGameObject().SetActive(true);
                break;
            case Extras::ArrowsLeftRight:
                ArrowsLeft->GetGameObject().SetActive(true);
                ArrowsRight->GetGameObject().SetActive(true);
                break;
            case Extras::EmojiButtons:
                // The labels receive their texts after the extras, so the width is measured from
                // the controller's button text instead. A text 200 wide puts the emoji at x = 50 +
                // 100 + 10 = 160.
                PlaceEmoji(EmojiYes->GetRectTransform(), *YesButton, ui->YesButtonText());
                PlaceEmoji(EmojiNo->GetRectTransform(), *NoButton, ui->NoButtonText());
                EmojiYes->GetGameObject().SetActive(true);
                EmojiNo->GetGameObject().SetActive(true);
                break;
            case Extras::HighlightedYes:
                YesButtonOverlay->SetColor(kHighlightBlue);
                YesButton->SetColor(Color::White());
                break;
            case Extras::XButton:
                xButton_.hasXButton = true;
                // Without data for the extra the wait stays at the 3 seconds set by Reset.
                if (const IDFAOptinUI::DataExtra* data = ui->GetExtraData(Extras::XButton))
                    xButton_.waitSeconds = data->after_seconds();
                break;
            case Extras::Hand:
                AnimateHand();
                break;
            case Extras::Multiple:
                multipleMode_ = true;
                break;
            case Extras::MultipleQuestion:
                multipleQuestionMode_ = true;
                break;
            case Extras::MultipleQuestionSingleChoice:
                multipleQuestionMode_ = true;
                multipleQuestionSingleChoiceMode_ = true;
                break;
            case Extras::YoutubeIcon:
                // Works with the emoji extra in either order, since that one places and shows the
                // image but does not set its sprite.
                EmojiNo->SetSprite(YoutubeIconSprite);
                PlaceEmoji(EmojiNo->GetRectTransform(), *NoButton, ui->NoButtonText());
                EmojiNo->GetGameObject().SetActive(true);
                break;
            default:
                break;
        }
    }
}

void IDFAOptinPopupType1::SetBackgroundColors(float t) {
    for (engine::Image* image : {BackgroundTop, BackgroundBottom}) {
        if (image != nullptr)
            image->SetColor(image->Color().WithAlpha(t));
    }
}

// Fills title, description and button labels for one screen. A missing configuration or text set
// returns before anything is touched, so the previous screen stays readable.
void IDFAOptinPopupType1::SetTexts(std::int64_t textId) {
    IDFAOptinUI* ui = Controller();
    const IDFAOptinUI::OptinConfig* config = ui != nullptr ? ui->GetConfig() : nullptr;
    if (config == nullptr)
        return;
    const IDFAOptinUI::OptinText* text = ui->GetText(textId == -1 ? config->data().text_id() : textId);
    if (text == nullptr)
        return;
    TitleText->SetText(IDFAOptinUI::TranslateText(text->title()));
    const std::string description = IDFAOptinUI::TranslateText(text->desc());
    DescText->SetText(description);
    // The icon name is compared after translation, so a translated text must still be exactly the
    // name to count as an icon. The title's top then drops from 370 to 170, just below the icon's
    // lower edge at 180.
    if (SetIcon(description)) {
        engine::RectTransform& title = TitleText->GetRectTransform();
        title.SetOffsetMax({title.OffsetMax().x, 170.0f});
        QuestionIcon->GetGameObject().SetActive(true);
        DescText->GetGameObject().SetActive(false);
    }

    const auto& buttons = config->data().buttons();
    if (buttons.size() == 1) {
        NoButtonRect().GetGameObject().SetActive(false);
        Seperator2->GetGameObject().SetActive(false);
        SetLabels(0, 1, true);
        return;
    }
    if (multipleQuestionMode_) {
        // Picks the slice of buttons for the current question. With two per screen, index 0 uses
        // buttons 0 and 1 and index 1 uses 2 and 3; in single-choice mode index 1 uses button 1
        // alone.
        const int per = multipleQuestionSingleChoiceMode_ ? 1 : 2;
        SetLabels(per * currentQuestionModeIndex_, per, false);
    } else {
        SetLabels(0, buttons.size(), false);
    }
}

// The labels from buttons [first, first + count): the first option-1 and the first option-0 among them.
void IDFAOptinPopupType1::SetLabels(int first, int count, bool all) {
    const auto& buttons = Controller()->GetConfig()->data().buttons();
    const IDFAOptinUI::DataButton* yes = nullptr;
    const IDFAOptinUI::DataButton* no = nullptr;
    int taken = 0;
    // taken counts the buttons really found, so a slice cut short by the end of the list ends up
    // with fewer than count. A slice that starts past the end takes none and leaves both labels as
    // they were.
    for (int i = first; i < buttons.size() && taken < count; ++i, ++taken) {
        const IDFAOptinUI::DataButton& button = buttons[i];
        if (button.option() == 1 && yes == nullptr)
            yes = &button;
        if (button.option() == 0 && no == nullptr)
            no = &button;
    }
    // A screen with a single button has no use for the second row. The one-button path in SetTexts
    // passes all as true because it has hidden the row already.
    if (!all && taken == 1) {
        NoButtonRect().GetGameObject().SetActive(false);
        Seperator2->GetGameObject().SetActive(false);
    }
    if (yes != nullptr)
        YesButton->SetText(IDFAOptinUI::TranslateText(yes->text()));
    if (no != nullptr)
        NoButton->SetText(IDFAOptinUI::TranslateText(no->text()));
}

bool IDFAOptinPopupType1::SetIcon(const std::string& text) {
    if (text.empty())
        return false;
    const std::pair<std::string_view, std::shared_ptr<engine::Sprite>*> icons[] = {
        {OptinTexts::IconCow, &IconCow},
        {OptinTexts::IconEarth, &IconEarth},
        {OptinTexts::IconAppleVsAndroid, &IconAppleVAndroid},
        {OptinTexts::IconUsaFlag, &IconFlag},
        {OptinTexts::IconRose, &IconRose},
        {OptinTexts::IconViolet, &IconViolet},
        {OptinTexts::IconSugar, &IconSugar},
        {OptinTexts::IconHeart, &IconHeart},
    };
    for (const auto& [name, sprite] : icons) {
        if (text == name) {
            QuestionIcon->SetSprite(*sprite);
            return true;
        }
    }
    return false;
}

// Shows the next "multiple" screen, or returns false once they are used up so that the caller goes
// on to report. With two steps, two presses change the screen and the third is reported.
bool IDFAOptinPopupType1::StepMultiple() {
    const auto steps = OrderedExtras({Extras::Multiple});
    if (currentMultipleIndex_ >= static_cast<int>(steps.size()))
        return false;
    AnimateCanvasGroup();
    SetTexts(steps[static_cast<std::size_t>(currentMultipleIndex_)]->text_id());
    ++currentMultipleIndex_;
    return true;
}

void IDFAOptinPopupType1::OnOptionYes() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr || answerPending_)
        return;
    // Effects are tested before the screen modes, so with one of these extras a yes press plays
    // the animation and does not step through further screens.
    if (ui->HasExtra(Extras::ConfettiParticle) || ui->HasExtra(Extras::HappyFaceParticle)) {
        PlayEmojiParticles(true);
        return;
    }
    const IDFAOptinUI::OptinConfig* config = ui->GetConfig();
    // With two or more buttons the no press drives the "multiple" screens instead, so a yes falls
    // through to the checks below.
    if (multipleMode_ && config != nullptr && config->data().buttons().size() < 2 && StepMultiple())
        return;
    if (multipleQuestionMode_) {
        const auto steps = OrderedExtras({Extras::MultipleQuestion, Extras::MultipleQuestionSingleChoice});
        if (currentQuestionModeIndex_ < static_cast<int>(steps.size())) {
            AnimateCanvasGroup();
            // The index moves on before SetTexts reads it, because the main text set already used
            // the first buttons. The first press shows the text of step 0 with the buttons of
            // index 1, which are 2 and 3 in two-button mode.
            const int old = currentQuestionModeIndex_++;
            SetTexts(steps[static_cast<std::size_t>(old)]->text_id());
            return;
        }
    }
    ui->OnClickedYes(false);
}

void IDFAOptinPopupType1::OnPopupNo() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr || answerPending_)
        return;
    if (ui->HasExtra(Extras::MultipleSwitch) && !multipleSwitched_) {
        const IDFAOptinUI::OptinConfig* config = ui->GetConfig();
        // Indexes count from 0, so this needs four buttons. With fewer the labels stay as they
        // are, yet the press is still used up and the next no goes on to the checks below.
        if (config != nullptr && config->data().buttons().size() >= 4) {
            YesButton->SetText(config->data().buttons(3).text());
            NoButton->SetText(config->data().buttons(2).text());
        }
        multipleSwitched_ = true;
        return;
    }
    if (ui->HasExtra(Extras::SadFaceParticle)) {
        PlayEmojiParticles(false);
        return;
    }
    if (multipleMode_ && StepMultiple())
        return;
    ui->OnClickedNo();
}

void IDFAOptinPopupType1::OnClickedX() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedX();
}

void IDFAOptinPopupType1::PlayEmojiParticles(bool option) {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr)
        return;
    const engine::Ref<IDFAOptinPopupType1> self(this);
    // The press answers once, when the first effect with an ending ends, and always as yes: the sad face
    // after a no too, since this is only the warm-up and the platform's own prompt still asks.
    auto answer = [self] {
        IDFAOptinPopupType1* popup = self.Get();
        IDFAOptinUI* controller = Controller();
        if (popup == nullptr || controller == nullptr || !popup->answerPending_)
            return;
        popup->answerPending_ = false;
        controller->OnClickedYes(false);
    };
    auto grow = [&](engine::Image& emoji, float up, float down) {
        // The flag is raised before the effect starts, so its ending finds an answer to give.
        // Until then both button handlers ignore presses.
        answerPending_ = true;
        optin_effects::GrowEmoji(emoji, up, down, answer);
    };
    for (const Extras extra : ui->GetExtras()) {
        if (extra == Extras::ConfettiParticle && option) {
            ConfettiParticle->Play();
            grow(*EmojiYes, 1.2f, 0.8f);
        } else if (extra == Extras::HappyFaceParticle && option) {
            // The happy and sad effects share one particle system, so the face is set before each
            // Play.
            EmojiParticle->GetRenderer().Material()->SetMainTexture(HappyEmojiSprite->Texture());
            EmojiParticle->Play();
            grow(*EmojiYes, 0.9f, 0.5f);
        } else if (extra == Extras::SadFaceParticle && !option) {
            EmojiParticle->GetRenderer().Material()->SetMainTexture(PensiveEmojiSprite->Texture());
            EmojiParticle->Play();
            grow(*EmojiNo, 1.2f, 0.8f);
        } else if (extra == Extras::HappyThumbsUp && option) {
            // The wink has no answer callback, so it neither blocks presses nor reports.
            optin_effects::WinkGrow(*WinkEmoji, 2.0f);
        }
    }
}

// Drops to alpha 0 and scale 1.15 at once, then fades in and shrinks to 1 together over 0.25 s.
// Callers set the new texts right after this call, so the change happens while the popup is
// transparent.
void IDFAOptinPopupType1::AnimateCanvasGroup() {
    CanvasGroup->SetAlpha(0.0f);
    SetScale(GetTransform(), 1.15f);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Scale(GetTransform(), 1.0f, 0.25f));
    sequence.Join(engine::UiTweens::Fade(*CanvasGroup, 1.0f, 0.25f));
    sequence.SetTarget(GetGameObject());
}

void IDFAOptinPopupType1::AnimateHand() {
    Hand->GetGameObject().SetActive(true);
    // The handle is kept so that Refresh can stop the pulse and HandPulsing can query it.
    handSeq_ = Pulse(Hand->GetTransform());
    handSeq_.SetTarget(*Hand);
}

}  // namespace veko
