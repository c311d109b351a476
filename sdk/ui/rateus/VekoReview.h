#pragma once
// The rate-us prompt: once in an installation, at a successful-level count or a session chosen remotely, it
// takes an interstitial's place. A persistent scene-component singleton on the rate-us template
// "VekoRateUs" (RegisterTemplate), which the start hook instantiates.
//
//   ShouldShowThisLevel()   false once "Veko.RateUsShown" exists or without a player record; with
//                           "rate_us_show_session" -1: "rate_us_show_level" is not -1 and equals
//                           SuccessfulLevels; otherwise: "rate_us_show_level" is -1, the session equals
//                           AmountSession and this session has completed exactly one level. A debug line
//                           (tag "ShouldShowThisLevel") tells the values.
//   Show()                  "rate_us_type" 0: the SDK's dialog (RateUsPanelMiddle::Open); any other value:
//                           the store's review flow (Veko::StartReview) as a routine here. Then the
//                           PlayCount is kept for the answer, "rate_us_impression" goes to the transport and
//                           "Veko.RateUsShown" = 1 is saved: the prompt counts as shown whatever follows.
//   OnNoButtonClicked()     the dialog closes; "rate_us_choice" (AmountSession, kept PlayCount, false)
//   OnYesButtonClicked()    "rate_us_choice" (..., true); the dialog's yes sequence, then the store flow
//
// Creation (Awake): registration, kept across scene loads, renamed "_Veko_Review"; the advertisements ask
// it before each interstitial (AdsLinks shouldShowRateUs and showRateUs). Remote values are read with
// their override keys at every use. Main thread.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class RateUsPanelMiddle;

class VekoReview : public AutoSingletonComponent<VekoReview> {
public:
    static constexpr const char* kObjectName = "_Veko_Review";

    // The rate-us canvas with this component and its dialog laid out in code (RateUsCanvas.cpp).
    static void RegisterTemplate(engine::TemplateRegistry& registry);

    engine::Ref<RateUsPanelMiddle> RateUsPanel;

    void Awake() override;

    bool ShouldShowThisLevel();
    void Show();
    void OnYesButtonClicked();
    void OnNoButtonClicked();

    std::int32_t LastShowedLevel() const { return lastShowedLevel_; }

private:
    void StartStoreReview();

    std::int32_t lastShowedLevel_ = 0;
};

}  // namespace veko
