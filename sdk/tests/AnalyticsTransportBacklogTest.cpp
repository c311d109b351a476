// A large backlog of an older install through the real transport: moved into the queue and delivered in
// bounded batches. On its own, outside the thread-sanitizer run, for its size.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/events/EventJson.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/core/Constants.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/tests/TrackerTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Ids = std::vector<std::string>;
using veko::EventPtr;

class AnalyticsTransportBacklogTest : public sdk_test::TrackerTest {
protected:
    AnalyticsTransportBacklogTest() { SetOnline(true); }

    static std::string CountsLine() { return "Analytics queue: " + Transport().Queue().CountsText(); }
};

// 12,000 events of an older install, one of them unreadable: moved into the queue, delivered in batches
// that a server with gRPC's default message limit takes, and the unreadable one kept aside.
TEST_F(AnalyticsTransportBacklogTest, AnOlderStoreIsMovedIntoTheQueueAndDeliveredInBoundedBatches) {
    veko::Log::SetLogLevel(veko::LogLevel::Info);
    std::vector<EventPtr> events;
    veko::RecordJson stored = veko::RecordJson::array();
    for (int i = 0; i < 12000; ++i) {
        events.push_back(std::make_shared<veko::LevelEvent>(i % 40 + 1, i, veko::LevelStatus::Success, 12.5f));
        stored.push_back(veko::EventJson::ToJson(*events.back()));
        if (i == 7000)
            stored.push_back(veko::record_json::Parse(R"({"$type":"NoSuchEvent","event_id":"x"})"));
    }
    veko::PrefsStorage::Instance().SetString(veko::Constants::EventDatagRPC, veko::record_json::Dump(stored));
    ASSERT_GT(veko::record_json::Dump(stored).size(), 4u * 1024 * 1024);

    Transport().InitFromProtocol();
    EXPECT_FALSE(HasOldStore());
    EXPECT_TRUE(AnyLineContains("[INFO]Veko/LoadFailedEventsFromPreviousSession: Loaded 12000 in failed "
                                "requests from offline buffer"));
    const std::vector<std::string> errors = ErrorsOf("LoadFailedEventsFromPreviousSession");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Offline buffer element 7001 cannot be read, kept aside: ")) << errors[0];
    EXPECT_EQ(Transport().Queue().GetCounts().aside, 1);

    OpenGate();
    ASSERT_TRUE(Delivered(12000, 30s));
    ASSERT_TRUE(Drained(10s));
    // Several batches are in flight at once: each in order, all of them exactly once.
    Ids delivered = tracker.DeliveredIds();
    Ids expected = IdsOf(events);
    std::sort(delivered.begin(), delivered.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(delivered, expected);
    for (const analyticspb::Events& batch : tracker.Batches()) {
        EXPECT_LE(batch.events_size(), 500);
        EXPECT_LE(batch.ByteSizeLong(), 1024u * 1024 + 16);
    }
    EXPECT_TRUE(WarningsOf("SendAllAsync").empty()) << "no batch was refused";
    EXPECT_EQ(CountsLine(), "Analytics queue: accepted=12000 acknowledged=12000 pending=0 dropped=0 aside=1");
}

}  // namespace
