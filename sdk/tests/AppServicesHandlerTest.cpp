// The app-services mirror: the push token kept across runs and reported once per arrival, the
// installation id answered later, and every mirrored event with its typed parameters in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "platform/appservices/AppServices.h"
#include "sdk/analytics/appservices/AppServicesHandler.h"
#include "sdk/tests/AnalyticsRecordsTestSupport.h"

namespace {

using platform::appservices::AppServices;
using platform::appservices::MirroredEvent;
using veko::AdUnitType;
using veko::AppServicesHandler;
using veko::LevelStatus;
using Parameters = std::vector<platform::appservices::EventParameter>;
using Text = std::optional<std::string>;

// Holds copies, because the handler passes both values by const reference and a test reads them
// only after the call has returned.
struct LoggedGenericEvent {
    std::string name;
    veko::ExtraParameters extras;
};

// Members are initialised before the constructor body runs, so `services` is already bound when
// the delivery mode is set.
class AppServicesHandlerTest : public sdk_test::AnalyticsRecordsTest {
protected:
    // With delivery held, an installation id request stays pending until a test calls
    // ReleasePending. That lets the tests look at the handler between the request and its answer,
    // or destroy it in that gap.
    AppServicesHandlerTest() { services.Installation().SetDelivery(platform::Delivery::Held); }

    // Starts from a default Settings and changes one field, so the other fields keep their
    // defaults. Call it before Init: the tests that depend on the flag set it before they even
    // make the handler.
    static void UsePushNotifications(bool use) {
        veko::Settings settings;
        settings.UsePushNotifications = use;
        UseSettings(settings);
    }

    // A handler whose generic events are recorded here, as the facade would send and mirror them.
    std::unique_ptr<AppServicesHandler> MakeHandler() {
        // The lambda captures the fixture, so a handler must not outlive it. The tests keep theirs
        // in local variables or temporaries, which are gone before the fixture is destroyed.
        return std::make_unique<AppServicesHandler>(
            [this](const std::string& name, const veko::ExtraParameters& extras) {
                // Anything the handler sends through its callback lands here in call order. Events
                // that it mirrors go to `services.Analytics()` instead, so the two routes can be
                // checked apart.
                generic.push_back({name, extras});
            });
    }

    AppServices& services = AppServices::Current();
    std::vector<LoggedGenericEvent> generic;
};

// Two separate handlers are made, one before and one after the preference is written. Neither has
// Init called on it, so a stored token is available without any subscription or answer from the
// service.
TEST_F(AppServicesHandlerTest, TokenStartsFromTheStoredOne) {
    EXPECT_EQ(MakeHandler()->GetPushToken(), "");
    engine::Prefs::SetString("Veko.FCMToken", "token-of-an-earlier-run");
    EXPECT_EQ(MakeHandler()->GetPushToken(), "token-of-an-earlier-run");
}

TEST_F(AppServicesHandlerTest, NewTokenIsStoredAtOnceAndReportedOnceEvenAfterASecondInit) {
    // The flag has to be on before Init, since a token that arrives with the flag off is neither
    // kept nor reported, as a later test shows.
    UsePushNotifications(true);
    const auto handler = MakeHandler();
    handler->Init();
    handler->Init();  // the ads facade and the facade's push start may both call it

    services.Messages().DeliverMessage({"sender", "m-1", {{"k", "v"}}});  // messages are ignored
    services.Messages().DeliverToken("fcm:APA91b-new");

    // The new token is checked in two places, the handler's own copy and the preference. Both must
    // change on arrival, because nothing after the delivery tells the handler to save.
    EXPECT_EQ(handler->GetPushToken(), "fcm:APA91b-new");
    EXPECT_EQ(engine::Prefs::GetString("Veko.FCMToken"), "fcm:APA91b-new");
    // Two Inits followed by one token give exactly one event. If the second Init subscribed again,
    // the same token would be recorded twice and the size would be 2. The message delivered before
    // it must add nothing either.
    ASSERT_EQ(generic.size(), 1u);
    EXPECT_EQ(generic[0].name, "fcm_token_received");
    // The size is asserted before the element is read, because indexing an empty vector would be
    // undefined behaviour.
    ASSERT_EQ(generic[0].extras.size(), 1u);
    EXPECT_EQ(generic[0].extras[0].first, "token");
    EXPECT_EQ(generic[0].extras[0].second, veko::ExtraValue(std::string("fcm:APA91b-new")));
    EXPECT_EQ(MakeHandler()->GetPushToken(), "fcm:APA91b-new");  // the next run starts from it
}

TEST_F(AppServicesHandlerTest, WithoutPushNotificationsNoTokenArrivesButTheInstallationIdDoes) {
    UsePushNotifications(false);
    // A token from before is stored first, so the test can tell a token that was left alone from
    // one that was replaced: the handler must still answer "stored" after "ignored" is delivered.
    engine::Prefs::SetString("Veko.FCMToken", "stored");
    services.Installation().SetInstallationId("fid-0a1b2c3d");
    const auto handler = MakeHandler();
    handler->Init();

    services.Messages().DeliverToken("ignored");
    EXPECT_EQ(handler->GetPushToken(), "stored");
    // No event may be reported either; otherwise the tracker would hear of a token that the
    // handler itself does not keep.
    EXPECT_TRUE(generic.empty());

    // Init asks for the installation id even though push is off, and asks once. The request and
    // the push subscription are therefore independent, and putting both behind the push flag would
    // break this count.
    EXPECT_EQ(services.Installation().RequestCount(), 1);
    EXPECT_EQ(handler->GetInstanceID(), "");  // until the answer arrives
    // Releasing the held request runs the answer, after which the getter returns the id without
    // another Init.
    services.Installation().ReleasePending();
    EXPECT_EQ(handler->GetInstanceID(), "fid-0a1b2c3d");
}

// Three rounds of Init and release are run on one handler: a failure with nothing known, a
// success, and a failure after the success. A failed answer must not write to the id in either
// state.
TEST_F(AppServicesHandlerTest, FailedInstallationIdRequestKeepsWhatWasKnown) {
    services.Installation().SetInstallationId("fid-1");
    const auto handler = MakeHandler();
    // The failure switch is set before Init and left alone until the release, so the outcome does
    // not depend on which of the two moments the service reads it.
    services.Installation().SetFails(true);
    handler->Init();
    services.Installation().ReleasePending();
    // The service does have an id, "fid-1", yet the getter stays empty, so nothing from a failed
    // request leaks into the handler.
    EXPECT_EQ(handler->GetInstanceID(), "");

    services.Installation().SetFails(false);
    handler->Init();
    services.Installation().ReleasePending();
    // The last round fails after "fid-1" has been learned. Clearing the id at the start of a
    // request, or on a failure, would make the final expectation see an empty string.
    services.Installation().SetFails(true);
    handler->Init();
    services.Installation().ReleasePending();
    EXPECT_EQ(handler->GetInstanceID(), "fid-1");
}

TEST_F(AppServicesHandlerTest, AnswersArrivingAfterTheHandlerIsGoneAreDropped) {
    UsePushNotifications(true);
    auto handler = MakeHandler();
    handler->Init();
    // The handler is destroyed while its request is still pending and its push subscription is in
    // place. Callbacks that reach a handler must therefore cope with its end, or they would touch
    // freed memory.
    handler.reset();

    // The result of 1 shows that the request was still held and did get released after the handler
    // was gone, so the test really covers a late answer and not an empty queue.
    EXPECT_EQ(services.Installation().ReleasePending(), 1u);
    // A late token must leave no trace in either place: no event through the callback and no
    // stored preference that the next run would start from.
    services.Messages().DeliverToken("late");
    EXPECT_TRUE(generic.empty());
    EXPECT_EQ(engine::Prefs::GetString("Veko.FCMToken"), "");
}

// One row of the table: a label for failure messages, the call to make, and the mirrored events it
// must produce. Both the list of events and the parameters inside each one are ordered, so a
// reordering in the handler fails the row.
struct MirrorCase {
    const char* name;
    std::function<void(AppServicesHandler&)> call;
    std::vector<std::pair<std::string, Parameters>> expected;
};

TEST_F(AppServicesHandlerTest, EveryOperationMirrorsItsEventsWithTypedParametersInOrder) {
    // The registered facts say true while the fill event below says false. The ad load row expects
    // "1" and the line item row expects "0", which shows that each takes the flag from its own
    // source.
    facts.isLat = true;
    veko::EventFactsSource::Register(&facts);
    veko::StepbackFillEvent fill;
    fill.AdType = "BANNER";
    // Stepback, fill index and previous fill index are 2, 4 and 3, all different, so a mix-up
    // between the integer parameters shows in the line item row.
    fill.Stepback = 2;
    fill.FillIndex = 4;
    fill.PreviousFillIndex = 3;
    fill.IsLat = false;
    fill.Network = "Unity";
    fill.LineItemName = "li-0.35";
    fill.CurrentFloor = "0.35";
    fill.PreviousFloor = "0.5";
    fill.Duration = 812;
    // Of these four texts only "AppLovin" appears in the expected ad load event; the other three
    // are not mirrored.
    const veko::AdLoadInfo info{"AppLovin", "ca-app-pub/123", "end_level", "inter-unit-1"};

    // Some rows capture `fill` and `info` by reference, so both must be declared before the table
    // and stay alive until the loop has made its calls.
    const std::vector<MirrorCase> cases{
        {"won level with a float extra",
         [](AppServicesHandler& h) {
             // Numbers widen on the way: the float 87.5f arrives as the double 87.5 and the int 9
             // as a 64-bit integer. 87.5 has an exact binary form, so comparing for equality is
             // sound; a value such as 0.1f would not equal 0.1.
             h.LogLevelEvent(7, 5, LevelStatus::Success, 42.5, {{"Accuracy", 87.5f}, {"Moves", 9}});
         },
         {{"level_event",
           {{"progress", std::int64_t{7}},
            {"level", std::int64_t{5}},
            {"status", std::int64_t{1}},
            {"duration", 42.5},
            {"Accuracy", 87.5},
            {"Moves", std::int64_t{9}}}}}},
        {"level text without a duration",
         [](AppServicesHandler& h) { h.LogLevelEvent(7, Text("5-B"), LevelStatus::Start); },
         {{"level_event",
           {{"progress", std::int64_t{7}}, {"level", std::string("5-B")}, {"status", std::int64_t{2}}}}}},
        {"generic", [](AppServicesHandler& h) { h.LogGenericEvent("inter_click"); }, {{"inter_click", {}}}},
        {"generic with typed extras",
         [](AppServicesHandler& h) {
             // Five types go in and three come out. The 64-bit integer, the double and the string
             // keep their type, while the bool becomes the text "True" and the unsigned 9 becomes
             // the text "9".
             h.LogGenericEventWithParams("warmup_click", {{"tutorial", true},
                                                          {"count", std::int64_t{3}},
                                                          {"ratio", 0.25},
                                                          {"screen", std::string("optin_1")},
                                                          {"unsigned", std::uint32_t{9}}});
         },
         {{"warmup_click",
           {{"tutorial", std::string("True")},
            {"count", std::int64_t{3}},
            {"ratio", 0.25},
            {"screen", std::string("optin_1")},
            {"unsigned", std::string("9")}}}}},
        {"generic with no extras",
         [](AppServicesHandler& h) { h.LogGenericEventWithParams("plain", {}); },
         {{"plain", {}}}},
        {"rewarded impression with a place",
         [](AppServicesHandler& h) {
             // One impression gives two events in a fixed order: the detailed one named after the
             // ad type, then the realtime one, which repeats the revenue 0.012 as its value and
             // adds the currency.
             h.LogAdImpression(AdUnitType::Rewarded, "AppLovin", "pl-1", 0.012, "cr-9", Text("hint"));
         },
         {{"rewarded_impression",
           {{"network", std::string("AppLovin")},
            {"revenue", 0.012},
            {"placement_id", std::string("pl-1")},
            {"creative_id", std::string("cr-9")},
            {"rewarded_place", std::string("hint")}}},
          {"realtime_ad_impression", {{"currency", std::string("USD")}, {"value", 0.012}}}}},
        {"rewarded impression with an empty place",
         [](AppServicesHandler& h) {
             // An absent creative and an empty place are treated differently. The creative stays
             // in the list as an empty string, while the place parameter is left out, so the event
             // has four parameters here and five in the row above.
             h.LogAdImpression(AdUnitType::Rewarded, "AppLovin", "pl-1", 0.5, Text(), Text(""));
         },
         {{"rewarded_impression",
           {{"network", std::string("AppLovin")},
            {"revenue", 0.5},
            {"placement_id", std::string("pl-1")},
            {"creative_id", std::string()}}},
          {"realtime_ad_impression", {{"currency", std::string("USD")}, {"value", 0.5}}}}},
        {"interstitial impression ignores the place",
         [](AppServicesHandler& h) {
             // Absent network, placement and creative are each sent as empty strings. The place
             // "hint" is dropped because the type is not rewarded, and a revenue of 0.0 still
             // produces both events.
             h.LogAdImpression(AdUnitType::Interstitial, Text(), Text(), 0.0, Text(), Text("hint"));
         },
         {{"interstitial_impression",
           {{"network", std::string()},
            {"revenue", 0.0},
            {"placement_id", std::string()},
            {"creative_id", std::string()}}},
          {"realtime_ad_impression", {{"currency", std::string("USD")}, {"value", 0.0}}}}},
        {"ad request",
         [](AppServicesHandler& h) { h.LogAdRequest(AdUnitType::Banner); },
         {{"ad_request", {{"type", std::string("banner")}}}}},
        {"ad load",
         [&](AppServicesHandler& h) { h.LogAdStatistics(AdUnitType::Interstitial, 1.5, info); },
         {{"ad_load",
           {{"type", std::string("interstitial")},
            {"load_time", 1.5},
            {"is_lat", std::string("1")},
            {"network", std::string("AppLovin")}}}}},
        {"missed opportunity",
         [](AppServicesHandler& h) { h.LogMissedOpportunity(AdUnitType::Rewarded); },
         {{"missed_opportunity", {{"type", std::string("rewarded")}}}}},
        {"line item",
         [&](AppServicesHandler& h) { h.LogLineItemEvent(fill, true); },
         {{"line_item_request",
           {{"ad_type", std::string("BANNER")},
            {"stepback", std::int64_t{2}},
            {"previous_fill_index", std::int64_t{3}},
            {"fill_index", std::int64_t{4}},
            {"is_lat", std::string("0")},
            {"network", std::string("Unity")},
            {"line_item_name", std::string("li-0.35")},
            {"current_floor", std::string("0.35")},
            {"previous_floor", std::string("0.5")},
            {"duration", std::int64_t{812}},
            {"status", std::string("1")}}}}},
        {"market, int id",
         [](AppServicesHandler& h) { h.LogMarketEvent("skin", 12, 0.99); },
         {{"market", {{"type", std::string("skin")}, {"id", std::int64_t{12}}, {"cost", 0.99}}}}},
        {"market, text id",
         [](AppServicesHandler& h) { h.LogMarketEvent("skin", Text("sku-1"), 1.5); },
         {{"market", {{"type", std::string("skin")}, {"id", std::string("sku-1")}, {"cost", 1.5}}}}},
        {"in-app purchase",
         [](AppServicesHandler& h) { h.LogInAppPurchase("gems", "EUR", 4.99, true); },
         {{"iap",
           {{"product", std::string("gems")},
            {"currency", std::string("EUR")},
            {"price", 4.99},
            {"valid", std::int64_t{1}}}}}},
        {"cross-promo impression",
         [](AppServicesHandler& h) { h.LogCrossPromoImpression("g-9", "Rope Rescue", "video_2"); },
         {{"cross_promo_impression",
           {{"game_id", std::string("g-9")},
            {"game_name", std::string("Rope Rescue")},
            {"creative", std::string("video_2")}}}}},
        {"cross-promo click",
         [](AppServicesHandler& h) { h.LogCrossPromoClick("g-9", "Rope Rescue", Text()); },
         {{"cross_promo_click",
           {{"game_id", std::string("g-9")},
            {"game_name", std::string("Rope Rescue")},
            {"creative", std::string()}}}}},
        {"rate-us choice",
         [](AppServicesHandler& h) { h.LogRateUsChoice(3, 25, false); },
         {{"rate_us_choice",
           {{"showed_session", std::int64_t{3}},
            {"showed_level", std::int64_t{25}},
            {"choice", std::int64_t{0}}}}}},
    };

    // A single handler serves all the rows and Init is not called on it, so mirroring must work
    // without Init and must carry nothing over from one call to the next.
    const auto handler = MakeHandler();
    for (const MirrorCase& c : cases) {
        // Clearing before the call leaves only this row's events in the log, which lets the size
        // and index checks below start from zero.
        services.Analytics().Clear();
        c.call(*handler);
        const std::vector<MirroredEvent>& events = services.Analytics().Events();
        // A wrong count has to stop the test here, since the loop runs over the recorded events
        // and would index past the end of the expected ones if there were more.
        ASSERT_EQ(events.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].name, c.expected[i].first) << c.name;
            // Vector equality covers the number of parameters and their order as well as names and
            // values, so an extra or moved parameter fails the row.
            EXPECT_TRUE(events[i].parameters == c.expected[i].second) << c.name << ", event " << i;
        }
    }
    EXPECT_TRUE(generic.empty());  // mirroring never reaches the tracker
}

}  // namespace
