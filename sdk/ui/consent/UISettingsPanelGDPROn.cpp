/*
 * Drives a consent panel whose wording moves from a first to a second phase when a link in the
 * description is tapped. Each enable resets the labels and remembers the description then on
 * screen; a link tap rewrites two labels and sets a flag, and the save handler reads that flag to
 * pick the next screen. Awake has to capture the authored texts before the first OnEnable writes
 * them back.
 */
#include "sdk/ui/consent/UISettingsPanelGDPROn.h"

#include <exception>

#include "sdk/core/Log.h"
#include "sdk/core/StringUtils.h"
#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

namespace {

constexpr const char* kThreeLineBreaks = "\n\n\n";

std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label.Get() != nullptr ? label->GetText() : std::string();
}

void Put(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get())
        target->SetText(text);
}

// A stored value as it stands, only its escaped line breaks made real, as the first phase shows them.
std::string AsStored(const std::string& value) {
    return value.empty() ? value : StringUtils::GetValueOrOriginal(value, value);
}

}  // namespace

void UISettingsPanelGDPROn::Awake() {
    authoredTitle_ = TextOf(TitleText);
    authoredDesc_ = TextOf(DescText);
    authoredButton_ = TextOf(ButtonText);
}

void UISettingsPanelGDPROn::OnEnable() {
    // A link tap leaves second-phase wording in the labels, so without this reset a label that
    // SetUpTexts does not replace would still show it on the next visit.
    Put(TitleText, authoredTitle_);
    Put(DescText, authoredDesc_);
    Put(ButtonText, authoredButton_);
    SetUpTexts();
    // Read after SetUpTexts, so it matches what is shown, and before a tap, so repeated taps
    // extend this text and not an already extended one.
    firstPhaseDesc_ = TextOf(DescText);
}

void UISettingsPanelGDPROn::OnDisable() {
    isHyperLinkClicked_ = false;
}

void UISettingsPanelGDPROn::ApplyTexts(const Localization* texts) {
    if (texts == nullptr)
        return;
    ConsentTexts::SetLabel(TitleText, texts->privacy_title());
    ConsentTexts::SetLabel(DescText, texts->privacy_desc());
    ConsentTexts::SetLabel(ButtonText, texts->privacy_button_first_phase());
}

void UISettingsPanelGDPROn::OnPointerClick(const engine::PointerEventData& data) {
    const engine::Text* desc = DescText.Get();
    if (desc != nullptr && ConsentTexts::LinkAt(*desc, data.position))
        OnHyperLinkClicked();
}

void UISettingsPanelGDPROn::OnHyperLinkClicked() {
    // Set before the stored texts are read, so saving leads to the warning even when that read
    // throws.
    isHyperLinkClicked_ = true;
    try {
        const std::optional<Localization> texts = ConsentTexts::ReadStored();
        if (texts) {
            Put(DescText,
                AsStored(texts->privacy_desc()) + kThreeLineBreaks + AsStored(texts->privacy_desc_2()));
            Put(ButtonText, AsStored(texts->privacy_button_second_phase()));
            return;
        }
    } catch (...) {
        Log::Exception(std::current_exception(), "OnHyperLinkClicked");
    }
    // Reached with no stored texts and after a caught exception; the stored case has returned
    // above.
    Put(DescText, firstPhaseDesc_ + kThreeLineBreaks + kSecondPhaseSentence);
    Put(ButtonText, kSecondPhaseButton);
}

void UISettingsPanelGDPROn::OnSaveButtonClicked() {
    GDPRUI* ui = GDPRUI::Instance();
    if (ui == nullptr)
        return;
    if (isHyperLinkClicked_)
        ui->ActivateWarningScreen(false, true, true);
    else
        ui->DeactivateAllScreens();
}

}  // namespace veko
