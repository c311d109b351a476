/*
 * Decides when the rate-us prompt is due, shows it and reports the player's answer. Awake
 * publishes the decision and the showing as two hooks in AdsLinks. Show stores the preference key
 * that ShouldShowThisLevel checks, so after one showing the answer stays no for as long as the key
 * exists. It also notes the play count, which the button handlers later send along with the
 * choice.
 */
#include "sdk/ui/rateus/VekoReview.h"

#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/text/NumberText.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/analytics/events/PromptEvents.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Veko.h"
#include "sdk/ui/rateus/RateUsPanelMiddle.h"

namespace veko {

namespace {

// The same key is passed as the base and as the override name, unlike the dialog's texts, which
// have a separate key for each.
int RemoteInt(std::string_view key) {
    return VekoGameConfig::Instance().GetIntValueWithOverride(key, key);
}

// Null when there is no analytics object or it has no current user data, so callers must check
// before reading.
const UserData* PlayerRecord() {
    VekoAnalytics* analytics = VekoAnalytics::Instance();
    return analytics != nullptr ? analytics->CurrentUserData() : nullptr;
}

std::string Number(int value) {
    return engine::NumberText::ToString(value);
}

}  // namespace

void VekoReview::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());
    GetGameObject().SetName(kObjectName);
    const engine::Ref<VekoReview> self(this);
    AdsLinks& ads = AdsLinks::Get();
    // The hooks live in a shared object and may outlast this component, so they capture a Ref and
    // not a bare this. Once the component is gone, the first hook answers false and the second
    // does nothing.
    ads.shouldShowRateUs = [self] {
        VekoReview* review = self.Get();
        return review != nullptr && review->ShouldShowThisLevel();
    };
    ads.showRateUs = [self] {
        if (VekoReview* review = self.Get())
            review->Show();
    };
}

bool VekoReview::ShouldShowThisLevel() {
    try {
        const int level = RemoteInt(GlobalConfigKeys::RateUsShowLevel());
        const int session = RemoteInt(GlobalConfigKeys::RateUsShowSession());
        const bool shown = PrefsStorage::Instance().HasKey(Constants::RateUs);
        const int type = RemoteInt(GlobalConfigKeys::RateUsType());
        const UserData* record = PlayerRecord();
        // Both rules below compare against the player's counters, so without a record there is
        // nothing to decide on.
        if (record == nullptr)
            return false;
        Log::Debug("Trying to show RateUS: ShowedBefore: " + std::string(shown ? "True" : "False") +
                       " ShowType: " + Number(type) + " ShowLevel: " + Number(level) +
                       " ShowSession: " + Number(session) + " PlayCount: " + Number(record->PlayCount()) +
                       " CurrentSession: " + Number(record->AmountSession()),
                   "ShouldShowThisLevel");
        if (shown)
            return false;
        // A value of -1 switches a rule off, and exactly one of the two must be on. With session
        // -1 and level 5, the prompt is due when SuccessfulLevels is exactly 5; at 6 the moment
        // has passed. With both at -1 the answer is no.
        if (session == -1)
            return level != -1 && level == record->SuccessfulLevels();
        // With level -1 and session 2, the prompt is due in the second session once exactly one
        // level has been completed in it. If level is set too, the answer is no. The analytics
        // instance needs no null check here, because the record was obtained through it.
        return level == -1 && session == record->AmountSession() &&
               VekoAnalytics::Instance()->SessionCompletedLevelCount() == 1;
    } catch (...) {
        Log::Exception(std::current_exception(), "ShouldShowThisLevel");
        return false;
    }
}

void VekoReview::Show() {
    try {
        Log::Debug("Showing rate us", "Show");
        // Any type other than 0 skips the SDK's own dialog and goes straight to the store review.
        if (RemoteInt(GlobalConfigKeys::RateUsType()) != 0)
            StartStoreReview();
        else if (RateUsPanelMiddle* panel = RateUsPanel.Get())
            panel->Open();
        const UserData* record = PlayerRecord();
        // Kept for the choice event, which is sent later, when a button is pressed.
        lastShowedLevel_ = record != nullptr ? record->PlayCount() : 0;
        if (VekoAnalytics* analytics = VekoAnalytics::Instance())
            analytics->AnalyticsServer().Send(std::make_shared<RateUsImpressionEvent>());
    } catch (...) {
        Log::Exception(std::current_exception(), "Show");
    }
    // Recorded whatever happened above, so that a failing prompt does not come back at every interstitial.
    PrefsStorage::Instance().SetInt(Constants::RateUs, 1);
}

void VekoReview::OnNoButtonClicked() {
    if (RateUsPanelMiddle* panel = RateUsPanel.Get())
        panel->Close();
    const UserData* record = PlayerRecord();
    if (VekoAnalytics* analytics = VekoAnalytics::Instance())
        analytics->LogRateUsChoice(record != nullptr ? record->AmountSession() : 0, lastShowedLevel_, false);
}

void VekoReview::OnYesButtonClicked() {
    // The choice is logged at the click, before the animation, so it does not depend on the dialog
    // finishing. Session 0 is sent if there is no user record.
    const UserData* record = PlayerRecord();
    if (VekoAnalytics* analytics = VekoAnalytics::Instance())
        analytics->LogRateUsChoice(record != nullptr ? record->AmountSession() : 0, lastShowedLevel_, true);
    const engine::Ref<VekoReview> self(this);
    if (RateUsPanelMiddle* panel = RateUsPanel.Get()) {
        // The store review starts from the panel's completion callback, which runs after the
        // dialog has been hidden, so the two do not overlap.
        panel->OnYes([self] {
            if (VekoReview* review = self.Get())
                review->StartStoreReview();
        });
    }
}

// Shared by the direct path in Show and the yes button. The routine comes from Veko but is started
// on this component; without a Veko instance nothing happens.
void VekoReview::StartStoreReview() {
    if (Veko* veko = Veko::Instance())
        StartRoutine(veko->StartReview());
}

}  // namespace veko
