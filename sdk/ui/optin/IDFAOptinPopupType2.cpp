#include "sdk/ui/optin/IDFAOptinPopupType2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinEffects.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

namespace {

using namespace optin_layout;
using engine::Color;

Color Grey(float level) {
    return Color(level / 255.0f, level / 255.0f, level / 255.0f, 1.0f);
}

}  // namespace

IDFAOptinPopupType2* IDFAOptinPopupType2::Build(engine::RectTransform& parent) {
    Card card = BuildCard(parent, "IDFAOptinPopupType2", {812.0f, 850.0f});
    auto* popup = card.root->GetGameObject().AddComponent<IDFAOptinPopupType2>();
    engine::RectTransform& panel = *card.panel;
    popup->CanvasGroup = Group(panel);
    popup->BackgroundImage = card.panelImage;
    popup->NonStylizedBackgroundSprite = OptinSprites::Panel();
    popup->StylizedBackgroundSprite = OptinSprites::Panel();
    popup->NonStylizedIconSprite = OptinSprites::Icon("logo");
    popup->StylizedIconSprite = OptinSprites::Icon("heart");
    popup->NonStylizedButtonSprite = OptinSprites::Bar();
    popup->StylizedButtonSprite = OptinSprites::Bar();
    popup->TopIconImage =
        ImageAt(panel, "TopIcon", popup->NonStylizedIconSprite, {0.0f, 280.0f}, {200.0f, 200.0f});
    popup->TitleText = Label(panel, "Title", "", {0.0f, 110.0f}, {720.0f, 130.0f}, 46.0f, Color::Black());
    popup->DescText = Label(panel, "Desc", "", {0.0f, -40.0f}, {720.0f, 170.0f}, 32.0f, Grey(140.0f));
    popup->ButtonImage =
        ImageAt(panel, "ButtonImage", OptinSprites::Bar(), {0.0f, -210.0f}, {620.0f, 120.0f}, kLinkBlue);
    LabelledButton yes =
        ButtonAt(panel, "YesButton", "", {0.0f, -210.0f}, {620.0f, 120.0f}, 40.0f, Color::White());
    LabelledButton no = ButtonAt(panel, "NoButton", "", {0.0f, -340.0f}, {620.0f, 90.0f}, 34.0f, kLinkBlue);
    popup->YesButton = yes.label;
    popup->NoButton = no.label;
    popup->NoButtonButton = no.button;
    Bind(*yes.button, *popup, &IDFAOptinPopupType2::OnOptionYes);
    Bind(*no.button, *popup, &IDFAOptinPopupType2::OnOptionNo);
    LabelledButton x =
        ButtonAt(panel, "XButton", "", {350.0f, 370.0f}, {60.0f, 60.0f}, 30.0f, Color::Black());
    ImageAt(*x.button->GetGameObject().GetComponent<engine::RectTransform>(), "Cross", OptinSprites::Cross(),
            {0.0f, 0.0f}, {44.0f, 44.0f}, Grey(120.0f));
    popup->XButton = x.button;
    Bind(*x.button, *popup, &IDFAOptinPopupType2::OnXButtonClick);
    popup->Overlay =
        ImageAt(panel, "Overlay", nullptr, {0.0f, -210.0f}, {620.0f, 120.0f}, Color(1, 1, 1, 0.12f));
    popup->Hand =
        ImageAt(panel, "Hand", OptinSprites::Hand(), {200.0f, -265.0f}, {110.0f, 140.0f}, kHandTint);
    popup->ThumbsUpEmoji =
        ImageAt(panel, "ThumbsUpEmoji", OptinSprites::Icon("happy"), {0.0f, 280.0f}, {220.0f, 220.0f});
    popup->PensiveEmoji =
        ImageAt(panel, "PensiveEmoji", OptinSprites::Icon("pensive"), {0.0f, 280.0f}, {220.0f, 220.0f});
    popup->WinkEmoji =
        ImageAt(panel, "WinkEmoji", OptinSprites::Icon("wink"), {0.0f, 280.0f}, {220.0f, 220.0f});
    popup->ConfettiParticle = optin_effects::BurstParticles(*card.root, "ConfettiParticle", 60);
    popup->EmojiParticle = optin_effects::BurstParticles(*card.root, "EmojiParticle", 20);
    popup->HappyEmojiSprite = OptinSprites::Icon("happy");
    popup->PensiveEmojiSprite = OptinSprites::Icon("pensive");
    return popup;
}

void IDFAOptinPopupType2::Awake() {
    if (BackgroundImage != nullptr)
        BackgroundImage->GetRectTransform().SetSizeDelta(IDFAOptinUI::GetPopupSize());
}

void IDFAOptinPopupType2::Start() {
    Refresh();
}

void IDFAOptinPopupType2::Update() {
    if (xButton_.Tick(engine::Time::DeltaTime()) && XButton != nullptr)
        XButton->GetGameObject().SetActive(true);
}

bool IDFAOptinPopupType2::XButtonShown() const {
    return XButton != nullptr && XButton->GetGameObject().ActiveSelf();
}

void IDFAOptinPopupType2::Refresh() {
    if (TitleText == nullptr)
        return;
    hasTransitioned_ = false;
    answerPending_ = false;
    xButton_.Reset();
    XButton->GetGameObject().SetActive(false);
    YesButton->GetGameObject().SetActive(true);
    NoButton->GetGameObject().SetActive(true);
    Hand->GetGameObject().SetActive(false);
    NoButtonButton->SetInteractable(true);
    Overlay->GetGameObject().SetActive(true);
    for (engine::Image* emoji : {ThumbsUpEmoji, PensiveEmoji, WinkEmoji})
        emoji->GetGameObject().SetActive(false);
    handSeq_.Kill();
    handSeq_.Reset();
    SetTextsFrom(-1, {TitleText, DescText, YesButton, NoButton});
    if (Has(Extras::XButton)) {
        xButton_.hasXButton = true;
        if (const IDFAOptinUI::DataExtra* data = ExtraData(Extras::XButton))
            xButton_.waitSeconds = data->after_seconds();
    }
    const bool stylized = Has(Extras::Stylized);
    BackgroundImage->SetSprite(stylized ? StylizedBackgroundSprite : NonStylizedBackgroundSprite);
    ButtonImage->SetSprite(stylized ? StylizedButtonSprite : NonStylizedButtonSprite);
    TopIconImage->SetSprite(stylized ? StylizedIconSprite : NonStylizedIconSprite);
    DescText->SetColor(stylized ? Grey(100.0f) : Grey(140.0f));
    YesButton->SetColor(stylized ? Grey(100.0f) : Color::White());
    NoButton->SetColor(stylized ? Grey(100.0f) : kLinkBlue);
    ButtonImage->SetColor(stylized ? Grey(225.0f) : kLinkBlue);
    if (Has(Extras::DisabledNo))
        NoButtonButton->SetInteractable(false);
    if (Has(Extras::Hand)) {
        Hand->GetGameObject().SetActive(true);
        handSeq_ = Pulse(Hand->GetTransform());
        handSeq_.SetTarget(*Hand);
    }
}

void IDFAOptinPopupType2::OnOptionYes() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr || answerPending_)
        return;
    if (Has(Extras::ConfettiParticle) || Has(Extras::HappyFaceParticle)) {
        PlayEmojiParticles(true);
    } else if (Has(Extras::HappyThumbsUp)) {
        answerPending_ = true;
        const engine::Ref<IDFAOptinPopupType2> self(this);
        optin_effects::WinkGrow(*WinkEmoji, 2.0f).OnComplete([self] {
            IDFAOptinPopupType2* popup = self.Get();
            if (popup == nullptr || !popup->answerPending_)
                return;
            popup->answerPending_ = false;
            if (IDFAOptinUI* controller = Controller())
                controller->OnClickedYes(false);
        });
    } else if (!hasTransitioned_) {
        ui->OnClickedYes(false);
    } else {
        hasTransitioned_ = false;
        Refresh();
    }
}

void IDFAOptinPopupType2::OnOptionNo() {
    IDFAOptinUI* ui = Controller();
    if (ui == nullptr || answerPending_)
        return;
    if (Has(Extras::MoreInfoTransition)) {
        if (const IDFAOptinUI::DataExtra* entry = ExtraData(Extras::MoreInfoTransition)) {
            YesButton->SetText(OptinTexts::Back);
            DescText->SetText(entry->text());
            hasTransitioned_ = true;
            NoButton->GetGameObject().SetActive(false);
            Hand->GetGameObject().SetActive(false);
        }
    }
    if (Has(Extras::SadFaceParticle))
        PlayEmojiParticles(false);
    else if (!hasTransitioned_)
        ui->OnClickedNo();
}

void IDFAOptinPopupType2::OnXButtonClick() {
    if (IDFAOptinUI* ui = Controller())
        ui->OnClickedX();
}

void IDFAOptinPopupType2::PlayEmojiParticles(bool option) {
    IDFAOptinUI* ui = Controller();
    const IDFAOptinUI::OptinConfig* config = ui != nullptr ? ui->GetConfig() : nullptr;
    if (config == nullptr)
        return;
    const engine::Ref<IDFAOptinPopupType2> self(this);
    // One answer per press: the first effect to end gives it, always as yes (the sad face after a no too:
    // this is only the warm-up, the platform's own prompt still asks).
    auto answer = [self] {
        IDFAOptinPopupType2* popup = self.Get();
        IDFAOptinUI* controller = Controller();
        if (popup == nullptr || controller == nullptr || !popup->answerPending_)
            return;
        popup->answerPending_ = false;
        controller->OnClickedYes(false);
    };
    for (const IDFAOptinUI::DataExtra& extra : config->data().extras()) {
        if (extra.type() == ExtraKey(Extras::SadFaceParticle) && !option) {
            EmojiParticle->GetRenderer().Material()->SetMainTexture(PensiveEmojiSprite->Texture());
            EmojiParticle->Play();
            answerPending_ = true;
            optin_effects::GrowEmoji(*PensiveEmoji, 1.2f, 0.8f, answer);
        } else if (extra.type() == ExtraKey(Extras::HappyFaceParticle) && option) {
            EmojiParticle->GetRenderer().Material()->SetMainTexture(HappyEmojiSprite->Texture());
            EmojiParticle->Play();
            answerPending_ = true;
            optin_effects::GrowEmoji(*ThumbsUpEmoji, 0.9f, 0.5f, answer);
        } else if (extra.type() == ExtraKey(Extras::ConfettiParticle) && option) {
            ConfettiParticle->Play();
            answerPending_ = true;
            optin_effects::GrowEmoji(*ThumbsUpEmoji, 1.2f, 0.8f, answer);
        }
    }
}

}  // namespace veko
