// The transport's intake and its queue against a real TLS tracker: repeats, the gate of the game
// configuration, the tracking flow and reachability, events committed before Send returns and surviving a
// kill or a quit into the next run, the older install's store moved into the queue (unreadable elements set
// aside), the queue's cap, and counts that add up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/events/EventJson.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/transport/AnalyticsGRPC.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/core/Constants.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Settings.h"
#include "sdk/tests/TrackerTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Ids = std::vector<std::string>;
using veko::EventPtr;
using veko::VekoGRPC;

class AnalyticsTransportStoreTest : public sdk_test::TrackerTest {
protected:
    AnalyticsTransportStoreTest() {
        SetOnline(true);
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
    }

    // Ends this run as a kill would (no quit step), then starts the next one: the transport is made again
    // over the same queue file.
    VekoGRPC& NextRun() {
        engine::Object::DestroyImmediate(&Transport().GetGameObject());
        world.RunFrame();
        Transport().InitFromProtocol();
        return Transport();
    }
    std::vector<std::string> DebugLinesOf(std::string_view tag) const {
        std::vector<std::string> found;
        const std::string prefix = "[DEBUG]Veko/" + std::string(tag) + ": ";
        for (const std::string& line : AllLines()) {
            if (line.starts_with(prefix))
                found.push_back(line.substr(prefix.size()));
        }
        return found;
    }
    static std::string CountsLine() { return "Analytics queue: " + Transport().Queue().CountsText(); }
};

TEST_F(AnalyticsTransportStoreTest, ARecordOrAnIdHandedOverTwiceIsSentOnce) {
    OpenGate();
    const EventPtr event = Generic("level_10");
    auto sameId = std::make_shared<veko::GenericEvent>("other");
    sameId->SetId(event->Id());

    Transport().Send(event);
    Transport().Send(event);
    Transport().Send(sameId);
    Transport().Send(nullptr);
    veko::AnalyticsGRPC().Send(event);

    ASSERT_TRUE(Delivered(1));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(tracker.Calls(), 1);
    EXPECT_EQ(tracker.Tracked().front().type(), "level_10");
    EXPECT_EQ(Transport().SessionEventCount(), 1u);
    EXPECT_TRUE(Transport().AlreadySent(sameId));
    EXPECT_FALSE(Transport().AlreadySent(Generic("level_10")));
    EXPECT_EQ(Transport().Queue().GetCounts().accepted, 1);
}

TEST_F(AnalyticsTransportStoreTest, AnalyticsSenderMakesTheTransportOnFirstUse) {
    OpenGate();
    ASSERT_EQ(engine::GameObject::Find(VekoGRPC::ObjectName()), nullptr);
    veko::AnalyticsGRPC().Send(Generic("first_open"));
    ASSERT_TRUE(Delivered(1));
    ASSERT_NE(engine::GameObject::Find("_Veko_VekoGRPC"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("_Veko_VekoGRPC"), &Transport().GetGameObject());
}

// Held by the gate: committed at once, sent in accept order once it opens, each once.
TEST_F(AnalyticsTransportStoreTest, EventsHeldByTheGateAreQueuedAtOnceAndSentInOrderWhenItOpens) {
    const std::vector<EventPtr> events{Generic("a"), Generic("b"), Generic("c")};
    for (const EventPtr& event : events)
        Transport().Send(event);
    EXPECT_EQ(Transport().Queue().GetCounts().pending, 3);
    for (int frame = 0; frame < 5; ++frame)
        world.RunFrame();
    EXPECT_EQ(tracker.Calls(), 0);

    OpenGate();
    ASSERT_TRUE(Delivered(3));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(tracker.DeliveredIds(), IdsOf(events));
    EXPECT_FALSE(HasOldStore());
    EXPECT_TRUE(Transport().FailedEvents().empty()) << "none met an offline device";
}

TEST_F(AnalyticsTransportStoreTest, OfflineEventsAreKeptAndSentOnceTheDeviceIsBackOnline) {
    OpenGate();
    SetOnline(false);
    const std::vector<EventPtr> offline{Generic("first"), Generic("second"), Generic("third")};
    for (const EventPtr& event : offline)
        Transport().Send(event);
    EXPECT_EQ(IdsOf(Transport().FailedEvents()), IdsOf(offline));
    EXPECT_EQ(DebugLinesOf("SendRoutine"), (std::vector<std::string>{"Found 1 failed events. Saving...",
                                                                     "Found 2 failed events. Saving...",
                                                                     "Found 3 failed events. Saving..."}));
    for (int frame = 0; frame < 5; ++frame)
        world.RunFrame();
    EXPECT_EQ(tracker.Calls(), 0);

    SetOnline(true);
    const EventPtr online = Generic("fourth");
    Transport().Send(online);
    ASSERT_TRUE(Delivered(4));
    ASSERT_TRUE(Drained());
    // The stored three leave together, in order; the online one may overtake them in a call of its own.
    Ids delivered = tracker.DeliveredIds();
    std::erase(delivered, online->Id());
    EXPECT_EQ(delivered, IdsOf(offline));
    EXPECT_EQ(tracker.DeliveredIds().size(), 4u);
    ASSERT_TRUE(PumpUntil([] { return Transport().FailedEvents().empty(); }));
}

// A kill at any point after Send returned loses nothing: the next run sends what the last one left.
TEST_F(AnalyticsTransportStoreTest, EventsSurviveAKillIntoTheNextRun) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "down");
    OpenGate();
    const std::vector<EventPtr> events{Generic("level_30"),
                                       std::make_shared<veko::LevelEvent>(4, 5, veko::LevelStatus::Success, 12.5f),
                                       std::make_shared<veko::SessionStartEvent>(77, 3)};
    for (const EventPtr& event : events)
        Transport().Send(event);
    ASSERT_TRUE(AwaitRetryWait());

    tracker.Answer();
    log.Clear();
    NextRun();
    EXPECT_TRUE(AnyLineContains(
        "[INFO]Veko/VekoGRPC: Analytics queue: accepted=3 acknowledged=0 pending=3 dropped=0 aside=0"));
    ASSERT_TRUE(Delivered(3));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(tracker.DeliveredIds(), IdsOf(events));
    EXPECT_EQ(tracker.Batches().back().events(1).type(), "level_event");

    log.Clear();
    NextRun();
    EXPECT_TRUE(AnyLineContains(
        "[INFO]Veko/VekoGRPC: Analytics queue: accepted=3 acknowledged=3 pending=0 dropped=0 aside=0"));
}

// The tracker is down for a whole run that ends with a normal quit; the next run, with it up, delivers
// every event of the first.
TEST_F(AnalyticsTransportStoreTest, QuitWithTheTrackerDownThenARunWithItUpDeliversEverything) {
    server.Stop();
    OpenGate();
    std::vector<EventPtr> events;
    for (int i = 0; i < 9; ++i) {
        events.push_back(Generic("e" + std::to_string(i)));
        Transport().Send(events.back());
        world.RunFrame();
    }
    ASSERT_TRUE(AwaitRetryWait());
    world.Quit();
    EXPECT_TRUE(AnyLineContains("Analytics queue: accepted=9 acknowledged=0 pending=9 dropped=0 aside=0"));

    server.Start();
    NextRun();
    ASSERT_TRUE(Delivered(9, 15s));
    ASSERT_TRUE(Drained());
    Ids delivered = tracker.DeliveredIds();
    EXPECT_EQ(delivered, IdsOf(events));
}

TEST_F(AnalyticsTransportStoreTest, AStoreThatCannotBeReadIsKeptAsideWithOneErrorLine) {
    (void)Transport();
    for (const std::string& text : {std::string(), std::string("not json"), std::string("{}")}) {
        SCOPED_TRACE(text);
        veko::PrefsStorage::Instance().SetString(veko::Constants::EventDatagRPC, text);
        log.Clear();
        const std::int64_t asideBefore = Transport().Queue().GetCounts().aside;
        Transport().InitFromProtocol();
        EXPECT_EQ(ErrorsOf("LoadFailedEventsFromPreviousSession").size(), 1u);
        EXPECT_EQ(Transport().Queue().GetCounts().aside, asideBefore + 1);
        EXPECT_EQ(Transport().Queue().GetCounts().pending, 0);
        EXPECT_FALSE(HasOldStore());
    }
}

TEST_F(AnalyticsTransportStoreTest, ARestoredGenericEventKeepsItsTypeName) {
    const EventPtr stored = Generic("level_30");
    veko::PrefsStorage::Instance().SetString(veko::Constants::EventDatagRPC,
                                             veko::EventJson::ListToText({stored}));
    OpenGate();
    Transport().InitFromProtocol();
    ASSERT_TRUE(Delivered(1));
    EXPECT_EQ(tracker.Tracked().at(0).type(), "level_30");
    EXPECT_EQ(tracker.Tracked().at(0).id(), stored->Id());
}

// The settings asset gives the cap when no one else does; a cap that is not positive means the default.
TEST_F(AnalyticsTransportStoreTest, TheQueueCapComesFromTheSettings) {
    for (const auto& [fromSettings, expected] :
         std::vector<std::pair<std::int32_t, std::size_t>>{
             {3, 3}, {0, veko::EventQueue::kDefaultCap}, {-4, veko::EventQueue::kDefaultCap}}) {
        veko::Settings settings;
        settings.AnalyticsQueueCap = fromSettings;
        veko::Settings::Use(settings);
        VekoGRPC::UseQueue(directory.Path() / "queue.sqlite");
        EXPECT_EQ(NextRun().Queue().Cap(), expected) << fromSettings;
    }
    veko::Settings::Use(veko::Settings{});
}

// Past the cap the oldest go, counted; one warning however many.
TEST_F(AnalyticsTransportStoreTest, BeyondTheCapTheOldestEventsAreDroppedAndCounted) {
    VekoGRPC::UseQueue(directory.Path() / "capped.sqlite", 5);
    std::vector<EventPtr> events;
    for (int i = 0; i < 8; ++i) {
        events.push_back(Generic("e" + std::to_string(i)));
        Transport().Send(events.back());
    }
    EXPECT_EQ(WarningsOf("EventQueue").size(), 1u);
    EXPECT_EQ(CountsLine(),
              "Analytics queue: accepted=8 acknowledged=0 pending=5 dropped=3 (queue_full=3) aside=0");
    OpenGate();
    ASSERT_TRUE(Delivered(5));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(tracker.DeliveredIds(), IdsOf({events.begin() + 3, events.end()}));
    EXPECT_EQ(CountsLine(),
              "Analytics queue: accepted=8 acknowledged=5 pending=0 dropped=3 (queue_full=3) aside=0");
}

}  // namespace
