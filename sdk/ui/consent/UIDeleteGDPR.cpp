/*
 * Fills the delete panel's labels, opens links tapped in its description and leads back to the
 * settings.
 */
#include "sdk/ui/consent/UIDeleteGDPR.h"

#include "sdk/ui/consent/GDPRUI.h"

namespace veko {

void UIDeleteGDPR::ApplyTexts(const Localization* texts) {
    // Without stored texts the labels keep what they already show.
    if (texts == nullptr)
        return;
    ConsentTexts::SetLabel(TitleText, texts->delete_title());
    ConsentTexts::SetLabel(DescText, texts->delete_desc());
    ConsentTexts::SetLabel(BackButtonText, texts->am_back_btn());
}

void UIDeleteGDPR::OnPointerClick(const engine::PointerEventData& data) {
    const engine::Text* desc = DescText.Get();
    if (desc == nullptr)
        return;
    // The tap position picks the link; when LinkAt returns no value, nothing opens.
    if (const std::optional<std::string> address = ConsentTexts::LinkAt(*desc, data.position))
        ConsentTexts::OpenAddress(*address, "OnPointerClick");
}

void UIDeleteGDPR::OnClose() {
    if (GDPRUI* ui = GDPRUI::Instance())
        ui->ActivateSettingsPanel();
}

}  // namespace veko
