#pragma once
// The privacy settings while the player shares data, in two phases: the first says so and offers a link
// in its description; a tap on that link turns it into the second phase, whose save leads to the warning.
//
//   Texts, every showing (from the authored texts): TitleText PrivacyTitle, DescText PrivacyDesc,
//       ButtonText PrivacyButtonFirstPhase; every hiding drops the link tap, so each visit starts in the
//       first phase
//   OnPointerClick(tap)     a tap on a link region of DescText: OnHyperLinkClicked; elsewhere nothing
//   OnHyperLinkClicked()    the second phase. Stored texts: DescText PrivacyDesc + three line breaks +
//                           PrivacyDesc2, ButtonText PrivacyButtonSecondPhase (no fallback for empty
//                           values). None, or a failure (logged, tag "OnHyperLinkClicked"): the first
//                           phase's description + three line breaks + kSecondPhaseSentence, ButtonText
//                           "Save my choice". Tapping again gives the same texts.
//   OnSaveButtonClicked     after a link tap: the warning {false, true, true}; otherwise all panels
//                           hidden, nothing recorded
// Main thread.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/ConsentPanel.h"

namespace veko {

class UISettingsPanelGDPROn : public ConsentPanel, public engine::IPointerClickHandler {
public:
    static constexpr const char* kSecondPhaseSentence =
        "You will stop sharing information for Advertising purposes. Please click on 'Save my choice.'";
    static constexpr const char* kSecondPhaseButton = "Save my choice";

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Text> ButtonText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEventData& data) override;

    void OnHyperLinkClicked();
    void OnSaveButtonClicked();
    bool IsHyperLinkClicked() const { return isHyperLinkClicked_; }

protected:
    void ApplyTexts(const Localization* texts) override;

private:
    bool isHyperLinkClicked_ = false;
    // The authored texts, which every showing starts from.
    std::string authoredTitle_;
    std::string authoredDesc_;
    std::string authoredButton_;
    // The first phase's description of this showing.
    std::string firstPhaseDesc_;
};

}  // namespace veko
