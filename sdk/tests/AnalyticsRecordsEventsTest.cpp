// The analytics event records: the envelope, the user-property snapshot and its refresh, how values become
// text, and the event data of every kind of the catalogue.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "platform/appservices/AppServices.h"
#include "sdk/analytics/data/Guid.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/events/StaticEventParameters.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/tests/AnalyticsRecordsTestSupport.h"

namespace {

using veko::AdUnitType;
using veko::EventBase;
using veko::EventMap;
using veko::EventParameter;
using veko::EventPtr;
using veko::LevelStatus;
using Text = std::optional<std::string>;

// Builds events under known facts and compares their envelope, user properties and event data with
// literal values. An event takes its snapshot when it is constructed, so device facts, network
// values, the time zone and the player record must be set before that. Later changes reach it only
// through SetUserProperties. UsePlayer returns the live player record and the fixture's facts
// object acts as the facade, so tests can change both between snapshots. The event kinds are
// covered by a table of builder functions and expected maps that one loop runs through.
class AnalyticsRecordsEventsTest : public sdk_test::AnalyticsRecordsTest {};

// Sets TZ for a scope (a POSIX zone text needs no zone database).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid after the environment changes.
        if (const char* previous = std::getenv("TZ"))
            previous_ = previous;
        // The last argument, 1, makes setenv replace a value that is already there.
        setenv("TZ", zone, 1);
    }
    // A variable that was not set before is removed rather than set to empty text, because an
    // empty TZ is a setting of its own and would not bring back the system's zone.
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
    }

private:
    // Empty when TZ was not set on entry, which the destructor answers with unsetenv.
    std::optional<std::string> previous_;
};

TEST_F(AnalyticsRecordsEventsTest, EnvelopeIsDrawnAtConstruction) {
    // The two readings bracket the construction. The bounds are inclusive because all three
    // readings can fall in the same millisecond.
    const std::int64_t before = veko::UnixTime::NowMilliseconds();
    const EventBase event;
    const std::int64_t after = veko::UnixTime::NowMilliseconds();

    EXPECT_TRUE(veko::Guid::IsText(event.Id())) << event.Id();
    EXPECT_GE(event.Time(), before);
    EXPECT_LE(event.Time(), after);
    EXPECT_EQ(event.EventType(), "event_base");
    EXPECT_EQ(event.Platform(), "android");
    // A device record built now equals the event's own, since the device facts have not changed in
    // between.
    EXPECT_EQ(event.Device(), veko::DeviceData());
    EXPECT_EQ(event.App(), veko::StaticEventParameters::AppInfo());
    EXPECT_TRUE(event.EventData().Empty());
}

TEST_F(AnalyticsRecordsEventsTest, EventsOfOneRunShareTheAppRecordAndBuildTheirOwnDeviceRecord) {
    engine::DeviceFacts device = engine::Device::Facts();
    device.deviceModel = "first model";
    device.version = "1.0.0";
    engine::ScopedDeviceFacts first(device);
    // Built while only the first scope is in force, so its device record holds "first model" and
    // keeps it after the facts change.
    const EventBase early;

    device.deviceModel = "second model";
    device.version = "9.9.9";  // the app record keeps the values of its first use
    // The scopes nest: the second covers the first and is destroyed before it, so the facts are
    // undone in reverse order.
    engine::ScopedDeviceFacts second(device);
    const EventBase late;

    EXPECT_EQ(early.Device().DeviceModel(), "first model");
    EXPECT_EQ(late.Device().DeviceModel(), "second model");
    EXPECT_EQ(early.App(), late.App());
    // This needs the shared app record to be built for the first time in this test, under version
    // 1.0.0. A record kept from an earlier test would bring its own version.
    EXPECT_EQ(late.App().AppVersion(), "1.0.0");
}

TEST_F(AnalyticsRecordsEventsTest, EventsBuiltTogetherHaveDistinctIds) {
    std::set<std::string> ids;
    // A tight loop draws many ids within the same millisecond, so ids that leaned on the time
    // alone would collide. The set drops duplicates, and its size would then fall below 500.
    for (int i = 0; i < 500; ++i)
        ids.insert(veko::GenericEvent("burst").Id());
    EXPECT_EQ(ids.size(), 500u);
}

TEST_F(AnalyticsRecordsEventsTest, WithoutAPlayerRecordTheEventCarriesNoUserFacts) {
    // With no facade registered, construction still succeeds: the user id is missing, the
    // timestamp is 0 and the property map is empty rather than filled with defaults.
    const veko::GenericEvent unregistered("no_facade");
    EXPECT_FALSE(unregistered.UserId());
    EXPECT_EQ(unregistered.FirstEventTimestamp(), 0);
    EXPECT_TRUE(unregistered.UserProperties().Empty());

    veko::EventFactsSource::Register(&facts);  // a facade without a player record
    const veko::GenericEvent noRecord("no_record");
    EXPECT_FALSE(noRecord.UserId());
    EXPECT_TRUE(noRecord.UserProperties().Empty());
}

TEST_F(AnalyticsRecordsEventsTest, UserPropertiesAreTheSeventeenFactsInOrder) {
    engine::DeviceFacts device = engine::Device::Facts();
    device.processorFrequencyMHz = 2841;
    device.processorCount = 8;
    device.processorType = "ARM64 FP ASIMD AES";
    engine::ScopedDeviceFacts scope(device);
    // POSIX zone texts count westward, so the minus sign means east: 5 x 3600 + 30 x 60 = 19800
    // seconds, the timezone_offset expected below.
    ScopedTimeZone zone("IST-5:30");  // 5 h 30 min east of UTC
    // The accessor returns a reference, so this assignment replaces the value that would otherwise
    // come from the device's reachability.
    veko::StaticNetworkEventParameters::IsConnectedToInternet() = true;
    veko::StaticNetworkEventParameters::IsConnectedViaWifi() = false;
    // 59.5 is exact in binary, so its text is "59.5" without rounding digits.
    veko::StaticGameEventParameters::AvgFps = 59.5f;
    // Must come before the event is constructed. The returned reference is the live record, so the
    // session number set next is part of the snapshot.
    veko::UserData& user = UsePlayer("3f2b8c1e-5d4a-4b6f-9e7d-1a2b3c4d5e6f", 1700000000123);
    user.SetAmountSession(3);
    // Larger than 2^53, so a detour through a double would change the last digits. The text has to
    // come from the integer itself.
    facts.sessionId = 7301234567890123456;
    facts.pushToken = "fcm:token/1";
    facts.installationId = "inst-42";

    const veko::GenericEvent event("probe");
    EXPECT_EQ(event.UserId(), Text("3f2b8c1e-5d4a-4b6f-9e7d-1a2b3c4d5e6f"));
    EXPECT_EQ(event.FirstEventTimestamp(), 1700000000123);
    // A property without a value keeps its key: advertising_id is listed with no text instead of
    // being left out. Flags and numbers are texts as well, such as "0" or "19800".
    const EventMap expected{
        {"session_id", "7301234567890123456"},
        {"session_number", "3"},
        {"advertising_id", std::nullopt},
        {"is_lat", "0"},
        {"timezone_offset", "19800"},
        {"free_diskspace", "-1"},
        {"total_diskspace", "-1"},
        {"push_notifications_status", "0"},
        {"connection_state", "1"},
        {"wifi_state", "0"},
        {"processor_frequency", "2841"},
        {"processor_count", "8"},
        {"processor_type", "ARM64 FP ASIMD AES"},
        {"avg_fps", "59.5"},
        {"att_status", "0"},
        {"fcm_token", "fcm:token/1"},
        {"firebase_instance_id", "inst-42"},
    };
    EXPECT_EQ(event.UserProperties(), expected);
}

// Before the facade's first reachability tick the network facts are the device's own, not "offline".
TEST_F(AnalyticsRecordsEventsTest, NetworkFactsStartFromTheDeviceWhenFirstUsed) {
    struct Case {
        engine::NetworkReachability reachability;
        const char* connected;
        const char* wifi;
    };
    // Both kinds of network count as connected, but only the local area network sets the wifi
    // state.
    const Case cases[] = {
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "1", "1"},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "1", "0"},
        {engine::NetworkReachability::NotReachable, "0", "0"},
    };
    // Without a player record the property map would be empty, and the lookups below would have
    // nothing to dereference.
    UsePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reachability));
        engine::DeviceFacts device = engine::Device::Facts();
        device.reachability = c.reachability;
        engine::ScopedDeviceFacts scope(device);
        // Forgets the network values of the previous case, so the next use reads the device again.
        // Without it, the first case's "1" and "1" would hold for all three.
        veko::StaticNetworkEventParameters::Reset();
        const veko::GenericEvent event("probe");
        EXPECT_EQ(*event.UserProperties().Find("connection_state"), Text(c.connected));
        EXPECT_EQ(*event.UserProperties().Find("wifi_state"), Text(c.wifi));
    }
    // Leaves no network value of the last case behind for the tests that follow.
    veko::StaticNetworkEventParameters::Reset();
}

TEST_F(AnalyticsRecordsEventsTest, TimeZoneOffsetIsNegativeWestOfUtc) {
    // A positive number lies west of UTC in POSIX notation: -8 x 3600 = -28800 seconds.
    ScopedTimeZone zone("PST8");  // no daylight rule: always 8 h west
    UsePlayer();
    const veko::GenericEvent event("probe");
    // Checks that the property is present before the next line dereferences the lookup.
    ASSERT_TRUE(event.UserProperties().Find("timezone_offset"));
    EXPECT_EQ(*event.UserProperties().Find("timezone_offset"), Text("-28800"));
}

TEST_F(AnalyticsRecordsEventsTest, RefreshTakesTheFactsOfThatMomentAndKeepsThemWithoutAFacade) {
    veko::UserData& user = UsePlayer("user-before");
    veko::GenericEvent event("stored_offline");
    ASSERT_EQ(*event.UserProperties().Find("is_lat"), Text("0"));

    // These changes do not touch the existing event. It still holds "user-before" until
    // SetUserProperties is called.
    user.SetUserId("user-after");
    user.SetAmountSession(4);
    // facts.isLat is not changed in this test, so the switch of is_lat from "0" to "1" comes from
    // this identifier. The identifier itself is still reported as it stands.
    user.SetAdvertisingIdentifier(std::string(EventBase::kAllZeroAdvertisingId));
    facts.pushToken = "new-token";
    event.SetUserProperties();
    EXPECT_EQ(event.UserId(), Text("user-after"));
    EXPECT_EQ(*event.UserProperties().Find("session_number"), Text("4"));
    EXPECT_EQ(*event.UserProperties().Find("advertising_id"), Text("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(*event.UserProperties().Find("is_lat"), Text("1"));
    EXPECT_EQ(*event.UserProperties().Find("fcm_token"), Text("new-token"));

    // An ordinary identifier sets is_lat back to "0", so the flag is worked out anew on each
    // refresh and does not stick.
    user.SetAdvertisingIdentifier("6d1f0c3a-0000-4000-8000-00000000a1b2");
    event.SetUserProperties();
    EXPECT_EQ(*event.UserProperties().Find("is_lat"), Text("0"));

    // A copy, not a reference, since a reference would follow the refresh and make the comparison
    // below meaningless.
    const EventMap before = event.UserProperties();
    // A refresh without a facade keeps the last snapshot, whereas an event constructed without one
    // starts empty. Stored events therefore do not lose their user facts.
    veko::EventFactsSource::Unregister(&facts);
    event.SetUserProperties();
    EXPECT_EQ(event.UserId(), Text("user-after"));
    EXPECT_EQ(event.UserProperties(), before);
}

TEST_F(AnalyticsRecordsEventsTest, ParameterValuesUseTheInvariantTextWhateverTheDeviceCulture) {
    engine::DeviceFacts culture = engine::Device::Facts();
    culture.cultureName = "de-DE";  // a decimal comma and "." as group separator
    engine::ScopedDeviceFacts scope(culture);
    // setlocale with a null locale only asks for the current one. The returned text may be
    // overwritten by the next call, so it is copied into a string.
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    // Returns null and changes nothing when the locale is not installed, in which case only the
    // device culture above is tested.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // best effort: the C library's culture too, where installed

    struct Case {
        EventParameter parameter;
        Text expected;
    };
    // A float must be written by its own precision: 0.1f widened to double would read
    // 0.10000000149. -9007199254740993 is one step past 2^53 and cannot be held by a double. Empty
    // text stays empty, while a missing text or a null pointer gives no value.
    const std::vector<Case> cases{
        {{"float", 0.5f}, "0.5"},
        {{"float", 87.5f}, "87.5"},
        {{"float", 0.1f}, "0.1"},
        {{"double", 1234.5}, "1234.5"},
        {{"double", 0.012}, "0.012"},
        {{"double", 1e-05}, "1E-05"},
        {{"int", 1234567}, "1234567"},
        {{"int", -42}, "-42"},
        {{"long", std::int64_t{-9007199254740993}}, "-9007199254740993"},
        {{"text", std::string("1,5")}, "1,5"},
        {{"text", std::string()}, ""},
        {{"text", Text()}, std::nullopt},
        {{"text", static_cast<const char*>(nullptr)}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.parameter.Value(), c.expected) << *c.parameter.Key();
    }
    // A default parameter has neither key nor value, which makes it the keyless case that
    // AppendData has to drop.
    EXPECT_FALSE(EventParameter().Key());
    EXPECT_FALSE(EventParameter().Value());
    // The locale belongs to the whole process and would otherwise leak into later tests. The
    // checks above do not leave the function on failure, so this line is reached.
    std::setlocale(LC_ALL, previousLocale.c_str());
}

TEST_F(AnalyticsRecordsEventsTest, ExtrasBecomeTextByTheirExactType) {
    // Booleans become "True" and "False", not 1 and 0. 4000000000 is above the largest int,
    // 2147483647, so narrowing it would give a negative number. Quotes inside a text are kept
    // without escapes, as this is the value and not its JSON form.
    const veko::GenericEventWithParams event("typed", {{"a", true},
                                                       {"b", std::int64_t{7}},
                                                       {"c", 7},
                                                       {"d", 87.5f},
                                                       {"e", 0.25},
                                                       {"f", false},
                                                       {"g", std::uint32_t{4000000000}},
                                                       {"h", std::string("as \"is\"")},
                                                       {"i", std::string()}});
    const EventMap expected{{"a", "True"},       {"b", "7"},         {"c", "7"},
                            {"d", "87.5"},       {"e", "0.25"},      {"f", "False"},
                            {"g", "4000000000"}, {"h", "as \"is\""}, {"i", ""}};
    EXPECT_EQ(event.EventData(), expected);
}

TEST_F(AnalyticsRecordsEventsTest, RepeatedOrKeylessParametersAreDroppedAndTheFirstValueStays) {
    // The last check looks for a warning in the log, so warnings have to be let through.
    veko::Log::SetLogLevel(veko::LogLevel::Warning);
    // The extra "status" repeats a key that the event already holds, so 9 is dropped and the 1 for
    // Success stays. "Accuracy" is new and is appended after the event's own data.
    veko::LevelEvent event(3, 3, LevelStatus::Success, 12.0f, {{"status", 9}, {"Accuracy", 90.0f}});
    event.AppendData(EventParameter());
    // The rule also holds after construction: "Accuracy" keeps 90 from the extras and ignores 1.
    event.AppendData(EventParameter("Accuracy", 1.0f));
    // Compares the keys as a list, so their order counts as well as their presence.
    EXPECT_EQ(event.EventData().Keys(), (std::vector<std::string>{"level", "progress", "duration", "status",
                                                                  "play_count", "Accuracy"}));
    EXPECT_EQ(*event.EventData().Find("status"), Text("1"));
    // A whole float is written without a decimal part: 90.0f becomes "90".
    EXPECT_EQ(*event.EventData().Find("Accuracy"), Text("90"));
    EXPECT_TRUE(AnyLineContains("A repeated parameter \"status\" was dropped from level_event"));
}

// One row of the catalogue: how to build an event, and the type and data it must then report.
struct CatalogueCase {
    // Used only to name the row in failure messages.
    const char* name;
    // A function rather than a finished event, so construction happens in the loop, after the
    // player and the facts are set. Builders may return a pointer to their own event type, which
    // converts to EventPtr.
    std::function<EventPtr()> build;
    std::string type;
    EventMap data;
};

TEST_F(AnalyticsRecordsEventsTest, EveryKindNamesItselfAndAppendsItsDataInOrder) {
    // Both level events must report this count as play_count "12", although it is not among their
    // arguments.
    UsePlayer().SetPlayCount(12);
    facts.isLat = true;
    // The five counts differ, so an ad load event that picked the wrong one would fail.
    // Interstitials expect 3 shown and 5 missed, rewarded ads 2 and 6, and banners 4 with no
    // missed count.
    facts.bannerCount = 4;
    facts.interCount = 3;
    facts.rewardedCount = 2;
    facts.missedInterCount = 5;
    facts.missedRewardedCount = 6;

    // The order is network, network placement, placement and ad unit, as the expected ad load maps
    // show.
    const veko::AdLoadInfo info{"AppLovin", "ca-app-pub/123", "end_level", "inter-unit-1"};
    veko::StepbackFillEvent fill;
    fill.AdType = "INTERSTITIAL";
    fill.Stepback = 2;
    fill.FillIndex = 4;
    fill.PreviousFillIndex = 3;
    // The opposite of facts.isLat, so the line item's is_lat "0" proves that the record's own flag
    // is used and not the facade's.
    fill.IsLat = false;
    fill.Network = "Unity";
    fill.LineItemName = "li-0.35";
    fill.CurrentFloor = "0.35";
    fill.PreviousFloor = "0.5";
    // Too large for 32 bits, so the duration must stay a 64-bit number until it becomes text.
    fill.Duration = 1234567890123;

    // Neighbouring arguments differ so that swapped ones show. RateUsChoiceEvent(3, 25, true, 2,
    // 20, 1), for example, takes the configured session 2 before the configured level 20, while
    // its data lists the level first. A unit type outside the enumeration, here 7, gives an empty
    // type text and no counts.
    const std::vector<CatalogueCase> cases{
        {"won level with extras",
         [] {
             // The progress comes before the level: 7 is reported as progress and 5 as level.
             // Extra keys are kept as written, blanks included, and follow play_count.
             return std::make_shared<veko::LevelEvent>(
                 7, 5, LevelStatus::Success, 42.5f,
                 veko::ExtraParameters{{"Accuracy", 87.5f}, {"Calculated Level Duration", 41.25f}});
         },
         "level_event",
         {{"level", "5"},
          {"progress", "7"},
          {"duration", "42.5"},
          {"status", "1"},
          {"play_count", "12"},
          {"Accuracy", "87.5"},
          {"Calculated Level Duration", "41.25"}}},
        {"level as text",
         [] { return std::make_shared<veko::LevelEvent>(8, Text("Level 5-B"), LevelStatus::Retry, 0.1f); },
         "level_event",
         {{"level", "Level 5-B"},
          {"progress", "8"},
          {"duration", "0.1"},
          {"status", "3"},
          {"play_count", "12"}}},
        {"generic", [] { return std::make_shared<veko::GenericEvent>("level_10"); }, "level_10", {}},
        {"generic with params",
         [] {
             return std::make_shared<veko::GenericEventWithParams>("fcm_token_received",
                                                                   veko::ExtraParameters{{"token", "t-1"}});
         },
         "fcm_token_received",
         {{"token", "t-1"}}},
        {"session start",
         [] { return std::make_shared<veko::SessionStartEvent>(7301234567890123456, 3); },
         "session_start",
         {{"session_id", "7301234567890123456"}, {"session_number", "3"}}},
        {"session disrupt",
         [] { return std::make_shared<veko::SessionDisruptEvent>(1800.25f); },
         "session_disrupt",
         {{"time_spent", "1800.25"}}},
        {"first open",
         [] { return std::make_shared<veko::FirstOpenEvent>(1700000000123); },
         "first_open",
         {{"first_open_time", "1700000000123"}}},
        {"app update",
         [] { return std::make_shared<veko::AppUpdateEvent>("1.0", "1.1"); },
         "app_update",
         {{"from", "1.0"}, {"to", "1.1"}}},
        {"engagement",
         [] { return std::make_shared<veko::UserEngagement>(1500.0, "resume"); },
         "engagement",
         {{"engagement_time_msec", "1500"}, {"origin", "resume"}}},
        {"low performance",
         [] { return std::make_shared<veko::LowPerformanceEvent>(5, 20.0f, 30); },
         "low_performance",
         {{"level", "5"}, {"fps", "20"}, {"threshold", "30"}}},
        {"low performance, level text",
         [] { return std::make_shared<veko::LowPerformanceEvent>(Text("5"), 19.5f, 30); },
         "low_performance",
         {{"level", "5"}, {"fps", "19.5"}, {"threshold", "30"}}},
        {"rewarded impression, missing creative",
         [] {
             // A missing creative keeps its key without a value, while the empty placement stays
             // empty text. The final true does not appear in the event data.
             return std::make_shared<veko::ImpressionEvent>(AdUnitType::Rewarded, "AppLovin", "", 0.012,
                                                            std::nullopt, true);
         },
         "rewarded_impression",
         {{"creative_id", std::nullopt},
          {"network", "AppLovin"},
          {"placement_id", ""},
          {"revenue", "0.012"}}},
        {"banner impression, missing network",
         [] {
             // A missing network or placement turns into empty text, unlike a missing creative. A
             // revenue of zero is still reported, as "0".
             return std::make_shared<veko::ImpressionEvent>(AdUnitType::Banner, std::nullopt, std::nullopt,
                                                            0.0, "cr-1");
         },
         "banner_impression",
         {{"creative_id", "cr-1"}, {"network", ""}, {"placement_id", ""}, {"revenue", "0"}}},
        {"ad request",
         [] { return std::make_shared<veko::AdRequestEvent>(AdUnitType::Interstitial); },
         "ad_request",
         {{"type", "interstitial"}}},
        {"ad load, interstitial",
         [&] { return std::make_shared<veko::AdLoadEvent>(AdUnitType::Interstitial, 2.5, info); },
         "ad_load",
         {{"type", "interstitial"},
          {"load_time", "2.5"},
          {"network", "AppLovin"},
          {"network_placement", "ca-app-pub/123"},
          {"placement", "end_level"},
          {"ad_unit", "inter-unit-1"},
          {"is_lat", "1"},
          {"impression_count", "3"},
          {"missed_count", "5"}}},
        {"ad load, rewarded, missing texts",
         [] { return std::make_shared<veko::AdLoadEvent>(AdUnitType::Rewarded, 0.75, veko::AdLoadInfo{}); },
         "ad_load",
         {{"type", "rewarded"},
          {"load_time", "0.75"},
          {"network", std::nullopt},
          {"network_placement", std::nullopt},
          {"placement", std::nullopt},
          {"ad_unit", std::nullopt},
          {"is_lat", "1"},
          {"impression_count", "2"},
          {"missed_count", "6"}}},
        {"ad load, banner: no missed count",
         [&] { return std::make_shared<veko::AdLoadEvent>(AdUnitType::Banner, 1.0, info); },
         "ad_load",
         {{"type", "banner"},
          {"load_time", "1"},
          {"network", "AppLovin"},
          {"network_placement", "ca-app-pub/123"},
          {"placement", "end_level"},
          {"ad_unit", "inter-unit-1"},
          {"is_lat", "1"},
          {"impression_count", "4"}}},
        {"ad load, unknown type: no counts",
         [&] { return std::make_shared<veko::AdLoadEvent>(static_cast<AdUnitType>(7), 1.0, info); },
         "ad_load",
         {{"type", ""},
          {"load_time", "1"},
          {"network", "AppLovin"},
          {"network_placement", "ca-app-pub/123"},
          {"placement", "end_level"},
          {"ad_unit", "inter-unit-1"},
          {"is_lat", "1"}}},
        {"missed opportunity",
         [] { return std::make_shared<veko::MissedOpportunityEvent>(AdUnitType::Rewarded); },
         "missed_opportunity",
         {{"type", "rewarded"}}},
        {"line item",
         [&] { return std::make_shared<veko::StepbackFill>(AdUnitType::Interstitial, fill, true); },
         "line_item_request",
         {{"ad_type", "interstitial"},
          {"is_lat", "0"},
          {"network", "Unity"},
          {"line_item_name", "li-0.35"},
          {"duration", "1234567890123"},
          {"status", "1"},
          {"fill_index", "4"},
          {"previous_fill_index", "3"},
          {"current_floor", "0.35"},
          {"previous_floor", "0.5"}}},
        {"expired rewarded ad",
         [] {
             // The ad type is mapped by its text: REWARDED_VIDEO to rewarded, INTERSTITIAL to
             // interstitial and others, such as NATIVE, to banner. is_lat also comes from this
             // text: the two later rows leave it out and expect "0", although facts.isLat is true.
             return std::make_shared<veko::AdExpiredEvent>(
                 R"({"line":"li-3","network":"Unity","stepback":2,"is_lat":true,"ad_type":"REWARDED_VIDEO"})");
         },
         "ad_expired",
         {{"type", "rewarded"},
          {"line_item_name", "li-3"},
          {"network", "Unity"},
          {"stepback", "2"},
          {"is_lat", "1"}}},
        {"expired interstitial",
         [] { return std::make_shared<veko::AdExpiredEvent>(R"({"ad_type":"INTERSTITIAL","stepback":0})"); },
         "ad_expired",
         {{"type", "interstitial"},
          {"line_item_name", std::nullopt},
          {"network", std::nullopt},
          {"stepback", "0"},
          {"is_lat", "0"}}},
        {"expired ad of another type",
         [] { return std::make_shared<veko::AdExpiredEvent>(R"({"ad_type":"NATIVE","line":"n"})"); },
         "ad_expired",
         {{"type", "banner"},
          {"line_item_name", "n"},
          {"network", std::nullopt},
          {"stepback", "0"},
          {"is_lat", "0"}}},
        {"market, int id",
         [] { return std::make_shared<veko::MarketEvent>("skin", 12, 0.99); },
         "market_purchase",
         {{"type", "skin"}, {"id", "12"}, {"cost", "0.99"}}},
        {"market, text id",
         [] { return std::make_shared<veko::MarketEvent>("skin", Text("sku-1"), 1.5); },
         "market_purchase",
         {{"type", "skin"}, {"id", "sku-1"}, {"cost", "1.5"}}},
        {"in-app purchase",
         [] { return std::make_shared<veko::InAppPurchaseEvent>("gems", "EUR", 4.99, 1); },
         "iap",
         {{"product", "gems"}, {"currency", "EUR"}, {"price", "4.99"}, {"valid", "1"}}},
        {"cross-promo impression",
         [] { return std::make_shared<veko::CrossPromoImpressionEvent>("g-9", "Rope Rescue", "video_2"); },
         "cross_promo_impression",
         {{"game_id", "g-9"}, {"game_name", "Rope Rescue"}, {"creative", "video_2"}}},
        {"cross-promo click",
         [] { return std::make_shared<veko::CrossPromoClickEvent>("g-9", "Rope Rescue", "video_2"); },
         "cross_promo_click",
         {{"game_id", "g-9"}, {"game_name", "Rope Rescue"}, {"creative", "video_2"}}},
        {"rate-us choice",
         [] { return std::make_shared<veko::RateUsChoiceEvent>(3, 25, true, 2, 20, 1); },
         "rate_us_choice",
         {{"showed_session", "3"},
          {"showed_level", "25"},
          {"choice", "1"},
          {"config_show_level", "20"},
          {"config_show_session", "2"},
          {"config_show_type", "1"}}},
        {"consent",
         [] { return std::make_shared<veko::GDPRGaveConsentEvent>(1); },
         "gdpr_gave_consent",
         {{"consent", "1"}}},
        {"base record", [] { return std::make_shared<EventBase>(); }, "event_base", {}},
    };
    for (const CatalogueCase& c : cases) {
        // Some builders hold references to info and fill, so they may only be called while those
        // locals exist, as they do here.
        const EventPtr event = c.build();
        EXPECT_EQ(event->EventType(), c.type) << c.name;
        // On a mismatch the event's whole JSON is printed, since the row's name alone would not
        // show which member differs.
        EXPECT_EQ(event->EventData(), c.data) << c.name << ": " << event->ToJsonText();
    }
}

TEST_F(AnalyticsRecordsEventsTest, UnreadableExpiredAdTextIsReportedWithTheDefaults) {
    veko::Log::SetLogLevel(veko::LogLevel::Warning);
    // Empty text, broken JSON, a document that is not an object, and one member of the wrong type.
    // Construction must not throw for these, and the wrong stepback puts the whole record back to
    // its defaults.
    for (const char* text : {"", "not json", "[1]", R"({"stepback": "two"})"}) {
        const veko::AdExpiredEvent event(text);
        // The type is "banner", the same as for an unknown ad type. The two texts stay without a
        // value, while the number and the flag become "0".
        const EventMap expected{{"type", "banner"},
                                {"line_item_name", std::nullopt},
                                {"network", std::nullopt},
                                {"stepback", "0"},
                                {"is_lat", "0"}};
        EXPECT_EQ(event.EventData(), expected) << text;
    }
    // Looks at the log as a whole after the loop, so one matching warning from the four texts is
    // enough.
    EXPECT_TRUE(AnyLineContains("Unreadable expired-ad record"));
}

TEST_F(AnalyticsRecordsEventsTest, RateUsImpressionReadsTheConfiguredValuesWithTheirOverrides) {
    // Needed first, so that the configured values are the known defaults of -1, -1 and 1 before
    // the remote ones are added.
    veko::VekoGameConfig::Instance().Init();  // the built-in defaults
    EXPECT_EQ(
        veko::RateUsImpressionEvent().EventData(),
        (EventMap{{"config_show_level", "-1"}, {"config_show_session", "-1"}, {"config_show_type", "1"}}));

    // The values are set after Init, and no second Init follows, so the next event must look them
    // up when it is constructed. The type is 1 both before and after, so only the level and the
    // session prove the override.
    platform::appservices::AppServices::Current().Remote().SetActiveValues(
        {{"rate_us_show_level", "15"}, {"rate_us_show_session", "2"}, {"rate_us_type", "1"}});
    const veko::RateUsImpressionEvent event;
    EXPECT_EQ(event.EventType(), "rate_us_impression");
    const EventMap expected{
        {"config_show_level", "15"}, {"config_show_session", "2"}, {"config_show_type", "1"}};
    EXPECT_EQ(event.EventData(), expected);
}

TEST(GenericEventNamesTest, MilestoneAndThresholdNames) {
    // The level number is written as plain digits after the prefix, so each milestone gets its own
    // event name.
    EXPECT_EQ(veko::GenericEventNames::LevelMilestone(120), "level_120");
    // The threshold is passed as text and appended as it is, so "95" gives the ending "t95".
    EXPECT_EQ(veko::GenericEventNames::AdWhaleThreshold("95"), "ad_whale_d0_pct_t95");
}

}  // namespace
