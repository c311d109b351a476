#pragma once
// The consent (GDPR) flow: decides once per run, from the consent state the game-config client cached from
// its last answer, whether the player must be asked; shows the consent panels when so; records, reports and
// announces the answer. A plain lazy singleton (AutoSingleton).
//
//   Start(userAdvertisingId, onComplete)   onComplete is held (replacing an earlier one), then, by the
//                                          cached VekoGameConfig::CachedGDPRConsentResponse (tests in order):
//     none                          debug "GDPR does not seem to be applicable" (tag "Start"); {false, true}
//     has_consent                   support banner when ads_consent is false; {needs_consent, ads_consent}
//     needs_consent                 the texts stored as JSON under "Veko.GDPR" (a failure is logged, tag
//                                   "Start", and the flow goes on), the initial panel,
//                                   "gdpr_consent_screen_show"; completes only on GiveConsent
//     neither                       {false, true}
//   GiveConsent(adsConsent)         completes with {true, adsConsent}, then the consent report to the
//                                   backend (VekoGameConfig::GDPRSetConsent) and "gdpr_gave_consent" with
//                                   "consent" 1 or 0 straight to the analytics transport; every call does all
//                                   three, also with no callback held
//   SessionConsentResult()          the last outcome; nothing until the flow has decided (settable)
// Completion stores the result and invokes the held callback once, clearing it first; what the callback
// throws is logged (tag "Start" or "GiveConsent"). userAdvertisingId is not used. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "sdk/core/AutoSingleton.h"
#include "sdk/core/Veko.h"

namespace veko {

class GDPR : public AutoSingleton<GDPR> {
public:
    using CompleteAction = std::function<void(const ::veko::SessionConsentResult& result)>;

    static constexpr const char* kNotApplicable = "GDPR does not seem to be applicable";

    void Start(const std::string& userAdvertisingId, CompleteAction onComplete);
    void GiveConsent(bool adsConsent);

    const std::optional<::veko::SessionConsentResult>& SessionConsentResult() const { return result_; }
    void SetSessionConsentResult(std::optional<::veko::SessionConsentResult> result) {
        result_ = std::move(result);
    }
    bool HoldsCallback() const { return static_cast<bool>(completeAction_); }
    // Back to the state of a new run: no callback held, no outcome (tests).
    void Reset() {
        completeAction_ = nullptr;
        result_.reset();
    }

private:
    friend class AutoSingleton<GDPR>;
    GDPR() = default;

    void Complete(::veko::SessionConsentResult result, const char* tag);
    void AskForConsent(const VekoGameConfig::ConsentResponse& response);

    CompleteAction completeAction_;
    std::optional<::veko::SessionConsentResult> result_;
};

}  // namespace veko
