#pragma once
// A small banner asking the player to allow data sharing; it lives beside the panels, which never hide it.
//
//   Texts, first showing: Text BannerDesc; stored texts with an empty BannerDesc show kDefaultText
//   OnPrivacyButtonClicked   the banner hidden, then the privacy settings
//   OnCloseButtonClicked     the banner hidden
// Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/ConsentPanel.h"

namespace veko {

class UISupportBannerGDPR : public ConsentPanel {
public:
    static constexpr const char* kDefaultText = "Support us by allowing data sharing";

    engine::Ref<engine::Text> Text;

    void OnPrivacyButtonClicked();
    void OnCloseButtonClicked();

protected:
    void ApplyTexts(const Localization* texts) override;
};

}  // namespace veko
