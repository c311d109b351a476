// The transport's intake against a real TLS tracker: repeats, the gate of the game configuration and the
// tracking flow, events that meet an offline device and their store, flushing that store exactly once,
// and the store surviving into the next run (after a kill, a quit or a failing batch).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/transport/AnalyticsGRPC.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Constants.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Veko.h"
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
        // The facade completes the tracking flow at creation; the configuration stays uninitialised.
        EXPECT_NE(veko::Veko::Instance(), nullptr);
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
    }

    void SetOnline(bool online) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.reachability = online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                    : engine::NetworkReachability::NotReachable;
        engine::Device::SetFacts(facts);
    }

    // The first game-config fetch has ended (a failure counts).
    static void OpenGate() { veko::VekoGameConfig::Instance().OnGetGameConfigError(); }

    static EventPtr Generic(const std::string& name) { return std::make_shared<veko::GenericEvent>(name); }

    static bool HasStore() { return veko::PrefsStorage::Instance().HasKey(veko::Constants::EventDatagRPC); }
    static std::string StoreText() {
        return veko::PrefsStorage::Instance().GetString(veko::Constants::EventDatagRPC);
    }
    static Ids StoredIds() {
        Ids ids;
        for (const auto& element : veko::record_json::Parse(StoreText()))
            ids.push_back(element.at("event_id").get<std::string>());
        return ids;
    }

    // Ends this run as a kill would (no quit step), then starts the next one the way the analytics facade
    // does: the transport's instance is made and restores what was stored.
    VekoGRPC& NextRun() {
        engine::Object::DestroyImmediate(&Transport().GetGameObject());
        world.RunFrame();
        Transport().InitFromProtocol();
        return Transport();
    }

    bool Delivered(std::size_t count) {
        return PumpUntil([&] { return tracker.DeliveredIds().size() >= count; });
    }
    // Frames until the routine of an event of that type has logged its end.
    bool Sent(const std::string& type) {
        return PumpUntil([&] { return AnyLineContains("[DEBUG]Veko/SendRoutine: Sent " + type); });
    }
    // Frames until n sends wait for a retry.
    bool Retrying(std::size_t count) {
        return PumpUntil([&] { return policyClock->WaiterCount() >= count; });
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

    engine::ScopedDeviceFacts restoreFacts{engine::Device::Facts()};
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

    ASSERT_TRUE(Sent("level_10"));
    EXPECT_EQ(tracker.Calls(), 1);
    EXPECT_EQ(tracker.Tracked().front().type(), "level_10");
    EXPECT_EQ(Transport().SessionEventCount(), 1u);
    EXPECT_TRUE(Transport().AlreadySent(sameId));
    EXPECT_FALSE(Transport().AlreadySent(Generic("level_10")));
    EXPECT_EQ(DebugLinesOf("SendRoutine"), (std::vector<std::string>{"Sent level_10"}));
}

TEST_F(AnalyticsTransportStoreTest, AnalyticsSenderMakesTheTransportOnFirstUse) {
    OpenGate();
    ASSERT_EQ(engine::GameObject::Find(VekoGRPC::ObjectName()), nullptr);

    veko::AnalyticsGRPC().Send(Generic("first_open"));

    ASSERT_TRUE(Delivered(1));
    ASSERT_NE(engine::GameObject::Find("_Veko_VekoGRPC"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("_Veko_VekoGRPC"), &Transport().GetGameObject());
}

TEST_F(AnalyticsTransportStoreTest, EventsHeldByTheGateAreSentOnceEachWhenItOpensAndNeverStored) {
    const Ids ids{"a", "b", "c"};
    for (const std::string& name : ids)
        Transport().Send(Generic(name));
    for (int frame = 0; frame < 5; ++frame)
        world.RunFrame();
    EXPECT_EQ(tracker.Calls(), 0);

    OpenGate();
    ASSERT_TRUE(Sent("a") && Sent("b") && Sent("c"));
    EXPECT_EQ(tracker.Calls(), 3);
    EXPECT_TRUE(tracker.Batches().empty());
    Ids types;
    for (const analyticspb::Event& event : tracker.Tracked())
        types.push_back(event.type());
    std::sort(types.begin(), types.end());  // three sends in flight at once
    EXPECT_EQ(types, ids);
    EXPECT_FALSE(HasStore());
}

// Offline: stored at once, in order; the next event that finds a connection and an open gate sends them
// as one batch before its own call, and the store goes once the batch is delivered.
TEST_F(AnalyticsTransportStoreTest, OfflineEventsAreStoredAtOnceAndFlushedAsOneBatchFirst) {
    OpenGate();
    SetOnline(false);
    const std::vector<EventPtr> offline{Generic("first"), Generic("second"), Generic("third")};
    for (const EventPtr& event : offline)
        Transport().Send(event);

    ASSERT_TRUE(HasStore());
    EXPECT_EQ(StoredIds(), (Ids{offline[0]->Id(), offline[1]->Id(), offline[2]->Id()}));
    EXPECT_EQ(veko::record_json::Parse(StoreText()).at(0).at("$type"), "GenericEvent");
    EXPECT_EQ(DebugLinesOf("SendRoutine"), (std::vector<std::string>{"Found 1 failed events. Saving...",
                                                                     "Found 2 failed events. Saving...",
                                                                     "Found 3 failed events. Saving..."}));
    EXPECT_EQ(DebugLinesOf("AddFailedEvent").size(), 3u);
    world.RunFrame();
    EXPECT_EQ(tracker.Calls(), 0);

    SetOnline(true);
    const EventPtr online = Generic("fourth");
    Transport().Send(online);
    ASSERT_TRUE(Sent("fourth"));

    ASSERT_EQ(tracker.Batches().size(), 1u);
    EXPECT_EQ(tracker.DeliveredIds(),
              (Ids{offline[0]->Id(), offline[1]->Id(), offline[2]->Id(), online->Id()}));
    EXPECT_FALSE(HasStore());
    EXPECT_TRUE(Transport().FailedEvents().empty());
    const std::vector<std::string> lines = DebugLinesOf("SendRoutine");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Sending 3 events", "Sent 3 events!", "Sent fourth"}));
}

TEST_F(AnalyticsTransportStoreTest, StoredEventsComeBackInTheNextRunExactlyAndAreFlushedOnce) {
    SetOnline(false);
    const std::vector<EventPtr> offline{
        Generic("level_30"), std::make_shared<veko::LevelEvent>(4, 5, veko::LevelStatus::Success, 12.5f),
        std::make_shared<veko::SessionStartEvent>(77, 3)};
    for (const EventPtr& event : offline)
        Transport().Send(event);

    SetOnline(true);
    log.Clear();
    VekoGRPC& next = NextRun();

    EXPECT_TRUE(
        AnyLineContains("[INFO]Veko/LoadFailedEventsFromPreviousSession: Loaded 3 in failed requests "
                        "from offline buffer"));
    ASSERT_EQ(next.FailedEvents().size(), 3u);
    for (std::size_t i = 0; i < offline.size(); ++i)
        EXPECT_EQ(*next.FailedEvents()[i], *offline[i]) << i;  // kind, type name and every member
    EXPECT_EQ(next.FailedEvents()[0]->EventType(), "level_30");

    OpenGate();
    const EventPtr first = Generic("session_start");
    next.Send(first);
    ASSERT_TRUE(Sent("session_start"));
    EXPECT_EQ(tracker.DeliveredIds(),
              (Ids{offline[0]->Id(), offline[1]->Id(), offline[2]->Id(), first->Id()}));
    EXPECT_EQ(tracker.Batches().at(0).events(0).type(), "level_30");
    EXPECT_FALSE(HasStore());

    // A run after that finds nothing to restore.
    log.Clear();
    NextRun();
    EXPECT_TRUE(Transport().FailedEvents().empty());
    EXPECT_FALSE(AnyLineContains("Loaded"));
}

TEST_F(AnalyticsTransportStoreTest, TheFirstRoutineThroughTheGateTakesTheWholeBatch) {
    SetOnline(false);
    const EventPtr stored = Generic("stored");
    Transport().Send(stored);
    SetOnline(true);
    const EventPtr p = Generic("p");
    const EventPtr q = Generic("q");
    Transport().Send(p);
    Transport().Send(q);

    OpenGate();  // both routines resume in the same frame
    ASSERT_TRUE(Sent("p") && Sent("q"));
    ASSERT_EQ(tracker.Batches().size(), 1u);
    EXPECT_EQ(tracker.Batches().front().events_size(), 1);
    EXPECT_EQ(tracker.Calls(), 3);
    // q's routine found the list empty and went on alone; p waited for its batch.
    const Ids delivered = tracker.DeliveredIds();
    for (const EventPtr& event : {stored, p, q})
        EXPECT_EQ(std::count(delivered.begin(), delivered.end(), event->Id()), 1) << event->EventType();
    EXPECT_LT(std::find(delivered.begin(), delivered.end(), stored->Id()),
              std::find(delivered.begin(), delivered.end(), p->Id()));
}

TEST_F(AnalyticsTransportStoreTest, AFailingBatchHoldsBackOnlyTheEventOfItsRoutine) {
    OpenGate();
    SetOnline(false);
    const EventPtr stored = Generic("stored");
    Transport().Send(stored);
    SetOnline(true);
    tracker.FailBatches(grpc::StatusCode::UNAVAILABLE, "busy");

    const EventPtr held = Generic("held");
    Transport().Send(held);
    ASSERT_TRUE(AwaitRetryWaits(1));
    const EventPtr other = Generic("other");
    Transport().Send(other);
    ASSERT_TRUE(Delivered(1));
    EXPECT_EQ(tracker.DeliveredIds(), (Ids{other->Id()}));
    // The batch's event is still stored while its delivery is awaited.
    EXPECT_EQ(StoredIds(), (Ids{stored->Id()}));
    EXPECT_TRUE(Transport().FailedEvents().empty());

    tracker.Answer();
    policyClock->Advance(3s);
    ASSERT_TRUE(Sent("held"));
    EXPECT_EQ(tracker.DeliveredIds(), (Ids{other->Id(), stored->Id(), held->Id()}));
    EXPECT_FALSE(HasStore());
}

TEST_F(AnalyticsTransportStoreTest, AConnectionLostAfterTheFirstStepIsRetriedNotStored) {
    Transport().Send(Generic("late"));  // online: waits for the gate
    SetOnline(false);
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "gone");
    OpenGate();
    ASSERT_TRUE(Retrying(1));
    policyClock->Advance(3s);
    ASSERT_TRUE(tracker.AwaitCalls(2));
    ASSERT_TRUE(AwaitRetryWaits(1));
    EXPECT_FALSE(HasStore());
    EXPECT_TRUE(Transport().FailedEvents().empty());
}

// The store keeps a batch's events until it is delivered: a kill, or a quit, while it is in flight
// loses nothing, and the next run sends them.
TEST_F(AnalyticsTransportStoreTest, ABatchInFlightSurvivesAKillOrAQuit) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "kill");
        tracker.Stall();
        OpenGate();
        SetOnline(false);
        const EventPtr stored = Generic("stored");
        Transport().Send(stored);
        SetOnline(true);
        const int batchesBefore = static_cast<int>(tracker.Batches().size());
        Transport().Send(Generic("trigger"));
        ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(tracker.Batches().size()) > batchesBefore; }));

        // Handed over while the batch is in flight: stored together with it.
        SetOnline(false);
        const EventPtr later = Generic("later");
        Transport().Send(later);
        EXPECT_EQ(StoredIds(), (Ids{stored->Id(), later->Id()}));
        if (quit)
            world.Quit();
        EXPECT_EQ(StoredIds(), (Ids{stored->Id(), later->Id()}));

        SetOnline(true);
        tracker.Answer();
        VekoGRPC& next = NextRun();
        ASSERT_EQ(next.FailedEvents().size(), 2u);
        next.Send(Generic("next run"));
        ASSERT_TRUE(PumpUntil([&] { return !HasStore(); }));
        const Ids delivered = tracker.DeliveredIds();
        EXPECT_EQ(std::count(delivered.begin(), delivered.end(), stored->Id()), 1);
        EXPECT_EQ(std::count(delivered.begin(), delivered.end(), later->Id()), 1);
        EXPECT_TRUE(next.FailedEvents().empty());
    }
}

TEST_F(AnalyticsTransportStoreTest, AnUnreadableStoreRestoresNothingAndStays) {
    for (const std::string& text :
         {std::string(), std::string("not json"), std::string("{}"),
          std::string("[{\"$type\":\"NoSuchEvent\"}]"),
          std::string("[{\"$type\":\"GenericEvent\",\"event_timestamp\":\"soon\"}]")}) {
        SCOPED_TRACE(text);
        veko::PrefsStorage::Instance().SetString(veko::Constants::EventDatagRPC, text);
        log.Clear();
        Transport().InitFromProtocol();
        EXPECT_TRUE(Transport().FailedEvents().empty());
        EXPECT_TRUE(AllLines().empty());
        EXPECT_EQ(StoreText(), text);
    }
}

TEST_F(AnalyticsTransportStoreTest, AnEventMetOfflineBeforeTheRestoreKeepsThePreviousRunsEvents) {
    SetOnline(false);
    const EventPtr previous = Generic("previous");
    Transport().Send(previous);
    // The next run, before the analytics start has restored anything.
    engine::Object::DestroyImmediate(&Transport().GetGameObject());
    world.RunFrame();
    const EventPtr early = Generic("early");
    Transport().Send(early);
    EXPECT_EQ(StoredIds(), (Ids{previous->Id(), early->Id()}));

    Transport().InitFromProtocol();
    Ids ids;
    for (const EventPtr& event : Transport().FailedEvents())
        ids.push_back(event->Id());
    EXPECT_EQ(ids, (Ids{previous->Id(), early->Id()}));
    EXPECT_EQ(StoredIds(), ids);
}

}  // namespace
