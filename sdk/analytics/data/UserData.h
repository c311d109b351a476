#pragma once
// The persisted player record of the analytics facade, stored as JSON text under "Veko.AnalyticsUserData".
//
//   UserData()                     every member at its default: missing texts, zeros, no location
//   UserData::CreateNew(nowMs)     a first-run record: a new GUID user id, first touch = nowMs,
//                                  AmountSession 1, an empty location
//   ToJsonText() / FromJsonText()  the stored form; ToJson() / FromJson() the same as a JSON value
//
//   member                          type     JSON member                    changed by the facade
//   UserId                          text     "user_id"                      never after creation
//   FirstTouchTimestamp             int64    "first_touch_timestamp"        never after creation (Unix ms)
//   AmountSession                   int32    "amount_session"               +1 per later start, per split
//   PlayCount                       int32    "PlayCount"                    +1 per failed or won level
//   Progress                        int32    "Progress"                     +1 per won level
//   SuccessfulLevels                int32    "SuccessfulLevels"             +1 per won level
//   AdvertisingIdentifier           text     "advertising_id"               set with the identifier
//   AmountInterstitialImpressions   int32    "amount_inter_impressions"     +1 per interstitial impression
//   AmountRewardedImpressions       int32    "amount_rewarded_impressions"  +1 per rewarded impression
//   AmountBannerImpressions         int32    "amount_banner_impressions"    +1 per banner impression
//   Location                        GeoLocation, optional   "geo"           never
//
// Reading follows the JSON reader's defaults: member order is free, unknown members are ignored, absent or
// null members keep the defaults above. A text that is no JSON object, or a member of the wrong type or
// out of range, throws RecordJsonError; the caller decides what to do with such a stored text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/data/GeoLocation.h"
#include "sdk/analytics/data/RecordJson.h"

namespace veko {

class UserData {
public:
    using Text = std::optional<std::string>;

    static UserData CreateNew(std::int64_t nowUnixMilliseconds);

    const Text& UserId() const { return userId_; }
    void SetUserId(Text value) { userId_ = std::move(value); }
    std::int64_t FirstTouchTimestamp() const { return firstTouchTimestamp_; }
    void SetFirstTouchTimestamp(std::int64_t value) { firstTouchTimestamp_ = value; }
    std::int32_t AmountSession() const { return amountSession_; }
    void SetAmountSession(std::int32_t value) { amountSession_ = value; }
    std::int32_t PlayCount() const { return playCount_; }
    void SetPlayCount(std::int32_t value) { playCount_ = value; }
    std::int32_t Progress() const { return progress_; }
    void SetProgress(std::int32_t value) { progress_ = value; }
    std::int32_t SuccessfulLevels() const { return successfulLevels_; }
    void SetSuccessfulLevels(std::int32_t value) { successfulLevels_ = value; }
    const Text& AdvertisingIdentifier() const { return advertisingIdentifier_; }
    void SetAdvertisingIdentifier(Text value) { advertisingIdentifier_ = std::move(value); }
    std::int32_t AmountInterstitialImpressions() const { return amountInterstitialImpressions_; }
    void SetAmountInterstitialImpressions(std::int32_t value) { amountInterstitialImpressions_ = value; }
    std::int32_t AmountRewardedImpressions() const { return amountRewardedImpressions_; }
    void SetAmountRewardedImpressions(std::int32_t value) { amountRewardedImpressions_ = value; }
    std::int32_t AmountBannerImpressions() const { return amountBannerImpressions_; }
    void SetAmountBannerImpressions(std::int32_t value) { amountBannerImpressions_ = value; }

    // A public field, as the record has always had it.
    std::optional<GeoLocation> Location;

    RecordJson ToJson() const;
    std::string ToJsonText() const;
    static UserData FromJson(const RecordJson& json);
    static UserData FromJsonText(std::string_view text);

    friend bool operator==(const UserData&, const UserData&) = default;

private:
    Text userId_;
    std::int64_t firstTouchTimestamp_ = 0;
    std::int32_t amountSession_ = 0;
    std::int32_t playCount_ = 0;
    std::int32_t progress_ = 0;
    std::int32_t successfulLevels_ = 0;
    Text advertisingIdentifier_;
    std::int32_t amountInterstitialImpressions_ = 0;
    std::int32_t amountRewardedImpressions_ = 0;
    std::int32_t amountBannerImpressions_ = 0;
};

}  // namespace veko
