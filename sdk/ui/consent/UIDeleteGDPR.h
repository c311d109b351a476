#pragma once
// How to have one's data deleted: a description with a link to the privacy site's request page.
//
//   Texts, first showing: TitleText DeleteTitle, DescText DeleteDesc, BackButtonText AmBackBtn
//   OnPointerClick(tap)   a tap on a link region of DescText opens the link's id as an address, when it is
//                         on the privacy site (ConsentTexts::OpenAddress; a path such as "/request" is
//                         taken on the site)
//   OnClose               the privacy settings
// Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/ConsentPanel.h"

namespace veko {

class UIDeleteGDPR : public ConsentPanel, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Text> BackButtonText;
    bool AdsConsent = false;        // never read
    bool AnalyticsConsent = false;  // never read

    void OnPointerClick(const engine::PointerEventData& data) override;
    void OnClose();

protected:
    void ApplyTexts(const Localization* texts) override;
};

}  // namespace veko
