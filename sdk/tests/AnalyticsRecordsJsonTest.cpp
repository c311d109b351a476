// The event records' JSON form and the offline store's form with the class name: every kind comes back as
// itself with every member, odd texts included, and texts the store cannot read restore nothing.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/analytics/events/EventJson.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/tests/AnalyticsRecordsTestSupport.h"

namespace {

using veko::AdUnitType;
using veko::EventBase;
using veko::EventJson;
using veko::EventPtr;
using veko::LevelStatus;
using Text = std::optional<std::string>;

// Texts that JSON writers get wrong: quotes, escapes, control characters, non-ASCII, empty, JSON words.
const std::string kQuotes = R"(say "hi" \ back\slash /)";
const std::string kControl = std::string("line\nfeed\ttab\r\x01\x1f");
const std::string kUnicode = "中文 Grüße 🎉 עברית";
const std::string kJsonWord = "null";

class AnalyticsRecordsJsonTest : public sdk_test::AnalyticsRecordsTest {
protected:
    // One record of every kind, with odd texts wherever a kind takes one.
    static std::vector<EventPtr> EveryKind() {
        veko::StepbackFillEvent fill;
        fill.Network = kUnicode;
        fill.LineItemName = kQuotes;
        fill.Duration = -5;
        std::vector<EventPtr> events{
            std::make_shared<EventBase>(),
            std::make_shared<veko::LevelEvent>(
                4, 4, LevelStatus::Fail, 3.25f,
                veko::ExtraParameters{{kQuotes, kControl}, {kUnicode, 1.5f}, {"", std::string()}}),
            std::make_shared<veko::LevelEvent>(4, Text(kUnicode), LevelStatus::Continue, 0.0f),
            std::make_shared<veko::GenericEvent>(kUnicode),
            std::make_shared<veko::GenericEvent>(""),
            std::make_shared<veko::GenericEventWithParams>(
                kQuotes, veko::ExtraParameters{{"$type", "LevelEvent"}, {"event_type", kJsonWord}}),
            std::make_shared<veko::SessionStartEvent>(7301234567890123456, 2),
            std::make_shared<veko::SessionDisruptEvent>(12.5f),
            std::make_shared<veko::FirstOpenEvent>(1700000000123),
            std::make_shared<veko::AppUpdateEvent>(Text(), Text("")),
            std::make_shared<veko::UserEngagement>(1e300, kControl),
            std::make_shared<veko::LowPerformanceEvent>(Text(kJsonWord), 9.5f, 30),
            std::make_shared<veko::ImpressionEvent>(AdUnitType::Interstitial, kUnicode, Text(), 0.0123,
                                                    Text()),
            std::make_shared<veko::AdRequestEvent>(AdUnitType::Banner),
            std::make_shared<veko::AdLoadEvent>(AdUnitType::Rewarded, 0.5,
                                                veko::AdLoadInfo{kQuotes, Text(), kUnicode, ""}),
            std::make_shared<veko::MissedOpportunityEvent>(AdUnitType::Interstitial),
            std::make_shared<veko::StepbackFill>(AdUnitType::Banner, fill, false),
            std::make_shared<veko::AdExpiredEvent>(R"({"line":"\"q\"","ad_type":"INTERSTITIAL"})"),
            std::make_shared<veko::MarketEvent>(kQuotes, 3, 0.99),
            std::make_shared<veko::MarketEvent>(kQuotes, Text(kUnicode), 0.99),
            std::make_shared<veko::InAppPurchaseEvent>(kUnicode, "EUR", 4.99, 0),
            std::make_shared<veko::CrossPromoImpressionEvent>(kQuotes, kUnicode, Text()),
            std::make_shared<veko::CrossPromoClickEvent>("", kControl, kJsonWord),
            std::make_shared<veko::RateUsImpressionEvent>(),
            std::make_shared<veko::RateUsChoiceEvent>(1, 2, false, 3, 4, 5),
            std::make_shared<veko::GDPRGaveConsentEvent>(0),
        };
        return events;
    }
};

TEST_F(AnalyticsRecordsJsonTest, EveryKindComesBackAsItselfWithEveryMember) {
    UsePlayer(kQuotes + kUnicode).SetAdvertisingIdentifier(std::nullopt);
    facts.pushToken = kControl;
    const std::vector<EventPtr> events = EveryKind();

    const std::string text = EventJson::ListToText(events);
    const std::optional<std::vector<EventPtr>> back = EventJson::ListFromText(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), events.size());
    std::set<std::string> classNames;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventBase& original = *events[i];
        const EventBase& restored = *(*back)[i];
        EXPECT_EQ(typeid(restored), typeid(original)) << i;
        EXPECT_EQ(restored.EventType(), original.EventType()) << i;
        EXPECT_TRUE(restored == original) << i << ": " << original.ToJsonText() << "\n"
                                          << restored.ToJsonText();
        classNames.insert(EventJson::ClassName(original));
    }
    EXPECT_EQ(EventJson::ListToText(*back), text);  // the same text again, member order included
    EXPECT_EQ(classNames.size(), 23u);              // every class named, each uniquely
    EXPECT_EQ(classNames.count(""), 0u);
}

TEST_F(AnalyticsRecordsJsonTest, StoredFormIsTheRecordsMembersAfterItsClassName) {
    UsePlayer();
    const veko::GenericEvent event("level_20");
    const nlohmann::json stored = nlohmann::json::parse(veko::record_json::Dump(EventJson::ToJson(event)));

    EXPECT_EQ(stored["$type"], "GenericEvent");
    EXPECT_EQ(stored["event_id"], event.Id());
    EXPECT_EQ(stored["event_timestamp"], event.Time());
    EXPECT_EQ(stored["event_type"], "level_20");
    EXPECT_EQ(stored["user_id"], "3f2b8c1e-5d4a-4b6f-9e7d-1a2b3c4d5e6f");
    EXPECT_EQ(stored["first_event_timestamp"], 1700000000123);
    EXPECT_EQ(stored["platform"], "android");
    EXPECT_TRUE(stored["event_data"].is_object());
    EXPECT_EQ(stored["user_properties"]["advertising_id"], nullptr);
    EXPECT_EQ(stored["device"].size(), 8u);
    EXPECT_EQ(stored["app_info"].size(), 5u);
    EXPECT_EQ(stored.size(), 11u);
    EXPECT_EQ(nlohmann::json::parse(event.ToJsonText()).count("$type"), 0u);
}

TEST_F(AnalyticsRecordsJsonTest, MissingTextsAreNullAndComeBackMissing) {
    const veko::ImpressionEvent event(AdUnitType::Rewarded, "net", "place", 1.0, Text());
    const nlohmann::json json = nlohmann::json::parse(event.ToJsonText());
    EXPECT_EQ(json["user_id"], nullptr);  // no facade: no user facts
    EXPECT_EQ(json["event_data"]["creative_id"], nullptr);

    const EventPtr back = EventJson::FromJson(EventJson::ToJson(event));
    EXPECT_FALSE(back->UserId());
    ASSERT_TRUE(back->EventData().Contains("creative_id"));
    EXPECT_FALSE(*back->EventData().Find("creative_id"));
}

TEST_F(AnalyticsRecordsJsonTest, InvalidUtf8IsWrittenAsReplacementCharacters) {
    const veko::GenericEventWithParams event("bytes", {{"raw", std::string("ok\xff\xfe")}});
    std::string text;
    ASSERT_NO_THROW(text = EventJson::ListToText({std::make_shared<veko::GenericEventWithParams>(event)}));
    const auto back = EventJson::ListFromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*(*back)[0]->EventData().Find("raw"), Text("ok\xEF\xBF\xBD\xEF\xBF\xBD"));
}

TEST_F(AnalyticsRecordsJsonTest, FixedKindsKeepTheirOwnTypeName) {
    veko::RecordJson stored = EventJson::ToJson(veko::SessionStartEvent(1, 1));
    stored["event_type"] = "tampered";
    const EventPtr back = EventJson::FromJson(stored);
    EXPECT_EQ(back->EventType(), "session_start");
    EXPECT_NE(dynamic_cast<veko::SessionStartEvent*>(back.get()), nullptr);
}

TEST_F(AnalyticsRecordsJsonTest, UnreadableStoreTextsRestoreNothing) {
    const std::vector<std::string> texts{
        "",
        "not json",
        "{}",
        "[1]",
        R"([{"event_id": "e-1"}])",
        R"([{"$type": "NoSuchEvent", "event_id": "e-1"}])",
        R"([{"$type": 5}])",
        R"([{"$type": "LevelEvent", "event_timestamp": "soon"}])",
        R"([{"$type": "LevelEvent", "event_data": {"level": 5}}])",
        R"([{"$type": "LevelEvent", "event_data": []}])",
        R"([{"$type": "LevelEvent", "device": "phone"}])",
        R"([{"$type": "GenericEvent", "event_type": "ok"}, {"$type": "Nope"}])",  // one bad element spoils
                                                                                  // all
    };
    for (const std::string& text : texts)
        EXPECT_FALSE(EventJson::ListFromText(text)) << text;

    const auto empty = EventJson::ListFromText("[]");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(AnalyticsRecordsJsonTest, AStoreTextNestedTooDeeplyIsRefusedNotFollowed) {
    const std::string deep = R"([{"$type": "GenericEvent", "event_data": {"x": )" + std::string(5000, '[') +
                             std::string(5000, ']') + R"(}, "event_type": "ok"}])";
    EXPECT_FALSE(EventJson::ListFromText(deep));
}

TEST_F(AnalyticsRecordsJsonTest, SparseStoredRecordKeepsTheDefaultsOfItsMembers) {
    const auto back = EventJson::ListFromText(R"([{"$type": "GenericEvent", "event_type": "level_10",
        "event_id": "e-7", "unknown": [1, 2]}])");
    ASSERT_TRUE(back);
    const EventBase& event = *(*back)[0];
    EXPECT_EQ(event.EventType(), "level_10");
    EXPECT_EQ(event.Id(), "e-7");
    EXPECT_EQ(event.Time(), 0);
    EXPECT_EQ(event.Device(), veko::DeviceData::Blank());
    EXPECT_TRUE(event.EventData().Empty());
}

TEST_F(AnalyticsRecordsJsonTest, ClassesOutsideTheCatalogueHaveNoStoredForm) {
    struct LocalEvent : EventBase {
        std::string EventType() const override { return "local"; }
    };
    const LocalEvent event;
    EXPECT_EQ(EventJson::ClassName(event), "");
    EXPECT_THROW(EventJson::ToJson(event), veko::RecordJsonError);
    EXPECT_EQ(EventJson::ListToText({nullptr}), "[]");
}

}  // namespace
