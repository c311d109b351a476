#pragma once
// What the game does with the player's data, in more words. GDPRUI never opens it; it shows only where a
// canvas is authored to show it.
//
//   Texts, first showing: GameTitle LearnMoreTitle (with the game name, stored or authored), DescText
//       LearnMoreDesc, Row1Text..Row3Text LearnMoreRow1..3, AcceptButtonText LearnMoreAcceptButton;
//       Desc2Text keeps its authored text
//   OnPrivacySettingsButtonClicked   the initial panel
// Main thread.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/ConsentPanel.h"

namespace veko {

class UILearnMoreGDPR : public ConsentPanel {
public:
    engine::Ref<engine::Text> GameTitle;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Text> Row1Text;
    engine::Ref<engine::Text> Row2Text;
    engine::Ref<engine::Text> Row3Text;
    engine::Ref<engine::Text> Desc2Text;
    engine::Ref<engine::Text> AcceptButtonText;

    void OnPrivacySettingsButtonClicked();

protected:
    void ApplyTexts(const Localization* texts) override;
};

}  // namespace veko
