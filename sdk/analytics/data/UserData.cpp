/*
 * Creates the player record and converts it to and from JSON. Saving goes from ToJsonText through
 * ToJson to Dump; loading goes from FromJsonText through Parse to FromJson. The member names in
 * ToJson and FromJson must stay in step, because a name changed on one side alone reads back as
 * its default without an error.
 */
#include "sdk/analytics/data/UserData.h"

#include "sdk/analytics/data/Guid.h"

namespace veko {

UserData UserData::CreateNew(std::int64_t nowUnixMilliseconds) {
    UserData user;
    user.userId_ = Guid::NewText();
    // An engaged but empty location makes "geo" come from GeoLocation::ToJson; a
    // default-constructed record writes null there instead.
    user.Location = GeoLocation();
    // The run that creates the record already counts as the first session.
    user.amountSession_ = 1;
    user.firstTouchTimestamp_ = nowUnixMilliseconds;
    user.playCount_ = 0;
    return user;
}

RecordJson UserData::ToJson() const {
    return RecordJson{
        {"user_id", record_json::Text(userId_)},
        {"first_touch_timestamp", firstTouchTimestamp_},
        {"amount_session", amountSession_},
        {"PlayCount", playCount_},
        {"Progress", progress_},
        {"SuccessfulLevels", successfulLevels_},
        {"advertising_id", record_json::Text(advertisingIdentifier_)},
        {"amount_inter_impressions", amountInterstitialImpressions_},
        {"amount_rewarded_impressions", amountRewardedImpressions_},
        {"amount_banner_impressions", amountBannerImpressions_},
        {"geo", Location ? Location->ToJson() : RecordJson(nullptr)},
    };
}

std::string UserData::ToJsonText() const {
    return record_json::Dump(ToJson());
}

UserData UserData::FromJson(const RecordJson& json) {
    const RecordJson& object = record_json::Object(json, "player record");
    // Starts from the defaults, and a throw below discards this local, so a caller never receives
    // a half-read record.
    UserData user;
    user.userId_ = record_json::OptionalText(object, "user_id");
    user.firstTouchTimestamp_ = record_json::Int64(object, "first_touch_timestamp");
    user.amountSession_ = record_json::Int32(object, "amount_session");
    user.playCount_ = record_json::Int32(object, "PlayCount");
    user.progress_ = record_json::Int32(object, "Progress");
    user.successfulLevels_ = record_json::Int32(object, "SuccessfulLevels");
    user.advertisingIdentifier_ = record_json::OptionalText(object, "advertising_id");
    user.amountInterstitialImpressions_ = record_json::Int32(object, "amount_inter_impressions");
    user.amountRewardedImpressions_ = record_json::Int32(object, "amount_rewarded_impressions");
    user.amountBannerImpressions_ = record_json::Int32(object, "amount_banner_impressions");
    // A null "geo" leaves Location disengaged, which is what ToJson writes null for, so the two
    // states survive a round trip.
    if (const RecordJson* geo = record_json::Member(object, "geo"))
        user.Location = GeoLocation::FromJson(*geo);
    return user;
}

UserData UserData::FromJsonText(std::string_view text) {
    return FromJson(record_json::Parse(text));
}

}  // namespace veko
