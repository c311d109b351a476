// The analytics transport's sender against a real TLS tracker: delivery alone and in batches, the deadline
// of each attempt, retries 3 s apart on the policy clock, the shared breaker, errors that can never succeed,
// batches refused as too large, which servers it trusts, a missing channel, quitting with calls pending or in
// flight, and a fixed number of threads whatever the backlog.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/resilience/CircuitBreakerPolicy.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/tests/TrackerTestSupport.h"

namespace {

using namespace std::chrono_literals;
using platform::resilience::CircuitState;
using sdk_test::TrackerTest;
using veko::EventPtr;
using veko::TrackerConnection;
using Ids = std::vector<std::string>;

class AnalyticsTransportSendTest : public TrackerTest {
protected:
    AnalyticsTransportSendTest() {
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
        SetOnline(true);
    }

    // Handed over with the gate shut, so that they leave together once it opens.
    std::vector<EventPtr> HandOver(int count, const std::string& prefix = "e") {
        std::vector<EventPtr> events;
        for (int i = 0; i < count; ++i) {
            events.push_back(Generic(prefix + std::to_string(i)));
            Transport().Send(events.back());
        }
        return events;
    }
    static std::vector<std::string> ThreadNames() {
        std::vector<std::string> names;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            names.push_back(name);
        }
        return names;
    }
    static std::size_t Threads() { return ThreadNames().size(); }
    static std::size_t ThreadsNamed(const std::string& name) {
        const std::vector<std::string> names = ThreadNames();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    // The process's own threads: the test's and the transport's, not gRPC's pools.
    static std::size_t ThreadsOutsideGrpc() {
        std::size_t count = 0;
        for (const std::string& name : ThreadNames()) {
            const bool grpc = name.starts_with("event_engine") || name.starts_with("grpc") ||
                              name.starts_with("default-execut") || name.starts_with("resolver-exec") ||
                              name.starts_with("timer_manager");
            count += grpc ? 0 : 1;
        }
        return count;
    }
};

TEST_F(AnalyticsTransportSendTest, OneEventGoesThroughTrackAndABacklogAsOneBatchWhateverTheAnswerSays) {
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success ? "Success true" : "Success false");
        tracker.Answer(success);
        const std::size_t before = tracker.DeliveredIds().size();
        const EventPtr single = Generic("single");
        OpenGate();
        Transport().Send(single);
        ASSERT_TRUE(Delivered(before + 1));
        ASSERT_TRUE(Drained());

        // Nothing is sent while offline; back online the three leave as one TrackAll, in order.
        SetOnline(false);
        const std::vector<EventPtr> held = HandOver(3, success ? "t" : "f");
        for (int frame = 0; frame < 5; ++frame)
            world.RunFrame();
        EXPECT_EQ(tracker.DeliveredIds().size(), before + 1);
        SetOnline(true);
        ASSERT_TRUE(Delivered(before + 4));
        ASSERT_TRUE(Drained());
        EXPECT_EQ(tracker.Batches().back().events_size(), 3);
        const Ids delivered = tracker.DeliveredIds();
        EXPECT_EQ(Ids(delivered.end() - 3, delivered.end()), IdsOf(held));
        EXPECT_EQ(tracker.Tracked().back().id(), single->Id());
        EXPECT_EQ(tracker.Tracked().back().type(), "single");
    }
    // No retry follows a delivered call.
    EXPECT_EQ(tracker.Calls(), 4);
    EXPECT_TRUE(WarningsOf("SendAsync").empty());
    EXPECT_TRUE(WarningsOf("SendAllAsync").empty());
    const veko::EventQueue::Counts counts = Transport().Queue().GetCounts();
    EXPECT_EQ(counts.accepted, 8);
    EXPECT_EQ(counts.acknowledged, 8);
}

TEST_F(AnalyticsTransportSendTest, EachAttemptGetsATenSecondDeadline) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "busy");
    OpenGate();
    Transport().Send(Generic("e"));
    ASSERT_TRUE(AwaitRetryWait());
    tracker.Answer();
    Advance(3s);
    ASSERT_TRUE(Delivered(1));

    // Taken anew at each attempt: the second one has its full 10 s again (the wire rounds it up a little).
    const std::vector<std::chrono::milliseconds> left = tracker.DeadlinesLeft();
    ASSERT_EQ(left.size(), 2u);
    for (const std::chrono::milliseconds l : left) {
        EXPECT_GT(l, 9000ms);
        EXPECT_LE(l, 10200ms);
    }
}

// The timeline against a failing tracker, on the policy clock:
//   0 s fail, 3 s fail, 6 s fail (the breaker opens for 5 s), 9 s refused, 12 s half-open trial.
TEST_F(AnalyticsTransportSendTest, FailuresRetryEveryThreeSecondsAndOpenTheBreakerAfterThree) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "tracker down");
    OpenGate();
    Transport().Send(Generic("e"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(tracker.AwaitCalls(attempt)) << attempt;
        ASSERT_TRUE(AwaitRetryWait()) << attempt;
        Advance(2999ms);
        EXPECT_EQ(tracker.Calls(), attempt) << "retried before 3 s";
        Advance(1ms);
    }
    ASSERT_TRUE(PumpUntil([&] { return WarningsOf("SendAsync").size() == 4; }));
    // The fourth attempt, at 9 s, was refused by the open breaker without reaching the tracker.
    EXPECT_EQ(tracker.Calls(), 3);
    EXPECT_EQ(Transport().BreakerState(), CircuitState::Open);

    tracker.Answer();
    Advance(3s);  // 12 s: the breaker has been open for 6 s, one trial goes through
    ASSERT_TRUE(Delivered(1));
    ASSERT_TRUE(Drained());
    EXPECT_EQ(tracker.Calls(), 4);
    EXPECT_EQ(Transport().BreakerState(), CircuitState::Closed);

    const std::vector<std::string> retries = WarningsOf("SendAsync");
    ASSERT_EQ(retries.size(), 4u);
    const std::string failed =
        " RPC: Exception: Unavailable - tracker down - Status(StatusCode=\"Unavailable\", "
        "Detail=\"tracker down\") - Retrying ";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(retries[i].starts_with("[")) << retries[i];
        EXPECT_TRUE(retries[i].ends_with("]" + failed + std::to_string(i + 1))) << retries[i];
    }
    EXPECT_TRUE(retries[3].ends_with("] RPC: Exception: The circuit is open; the call was not made."))
        << retries[3];
    EXPECT_EQ(WarningsOf("Awake"),
              (std::vector<std::string>{"RPC: Half-open: Next call decides if we continue",
                                        "RPC: Closing the circuit"}));
}

// An event the tracker can never take is dropped after three attempts and counted under its reason; a
// transient failure keeps it, however often.
TEST_F(AnalyticsTransportSendTest, ErrorsThatCanNeverSucceedDropTheEventAfterThreeAttempts) {
    struct Case {
        grpc::StatusCode code;
        bool dropped;
    };
    for (const Case c : {Case{grpc::StatusCode::INVALID_ARGUMENT, true}, Case{grpc::StatusCode::UNAVAILABLE, false},
                         Case{grpc::StatusCode::INTERNAL, false}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        tracker.Fail(c.code, "no");
        OpenGate();
        const EventPtr event = Generic("bad");
        const int callsBefore = tracker.Calls();
        Transport().Send(event);
        ASSERT_TRUE(StepUntilCalls(callsBefore + (c.dropped ? 3 : 5)));
        const veko::EventQueue::Counts counts = Transport().Queue().GetCounts();
        if (c.dropped) {
            ASSERT_TRUE(Drained());
            EXPECT_EQ(Transport().Queue().GetCounts().dropped.at("InvalidArgument"), 1);
            EXPECT_TRUE(AnyLineContains("[ERROR]Veko/SendAsync: Dropped event " + event->Id() +
                                        " after 3 attempts: InvalidArgument - no"));
        } else {
            EXPECT_EQ(counts.pending, 1);
            EXPECT_EQ(counts.Dropped(), 0);
        }
        // A fresh transport and breaker for the next case.
        engine::Object::DestroyImmediate(&Transport().GetGameObject());
        world.RunFrame();
        std::filesystem::remove(directory.Path() / "queue.sqlite");
        log.Clear();
    }
}

// A batch refused as too large is split until its parts are taken; nothing is lost or repeated.
TEST_F(AnalyticsTransportSendTest, ABatchRefusedAsTooLargeIsSplit) {
    tracker.RefuseBatchesOver(3);
    const std::vector<EventPtr> events = HandOver(10);
    OpenGate();
    ASSERT_TRUE(Delivered(10));
    ASSERT_TRUE(Drained());
    Ids delivered = tracker.DeliveredIds();
    std::sort(delivered.begin(), delivered.end());
    Ids expected = IdsOf(events);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(delivered, expected);
    EXPECT_EQ(Transport().Queue().GetCounts().acknowledged, 10);
}

// A tracker that goes away, and one whose certificate this client was not told to trust: each attempt
// fails as unavailable, is retried, and nothing reaches the server.
TEST_F(AnalyticsTransportSendTest, UnreachableOrUntrustedTrackerIsRetried) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"tracker gone", [this] { server.Stop(); }},
        {"untrusted certificate",
         [this] {
             UseTrackerEndpoint(server.Address(),
                                directory.Write("other-ca.pem", certificates.UntrustedCaCertificatePem()));
         }},
    };
    OpenGate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        log.Clear();
        Transport().Send(Generic("e"));
        ASSERT_TRUE(AwaitRetryWait());
        EXPECT_EQ(tracker.Calls(), 0);
        const std::vector<std::string> retries = WarningsOf("SendAsync");
        ASSERT_EQ(retries.size(), 1u);
        EXPECT_NE(retries[0].find("RPC: Exception: Unavailable - "), std::string::npos) << retries[0];
        EXPECT_TRUE(retries[0].ends_with(" - Retrying 1")) << retries[0];

        engine::Object::DestroyImmediate(&Transport().GetGameObject());
        world.RunFrame();
        std::filesystem::remove(directory.Path() / "queue.sqlite");
        server.Start();
        UseTrackerEndpoint(server.Address(), caFile);
    }
}

// Without a tracker host nothing is attempted and nothing spins; once there is one, the channel is made
// before the next attempt and the waiting events go.
TEST_F(AnalyticsTransportSendTest, WithoutAChannelEventsWaitAndGoOnceOneCanBeMade) {
    veko::Endpoints::Use(veko::Endpoints());
    OpenGate();
    const std::vector<EventPtr> early = HandOver(3);
    for (int frame = 0; frame < 20; ++frame)
        world.RunFrame();
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(Transport().Sender()->RetryWaiting());
    EXPECT_TRUE(WarningsOf("SendAsync").empty());
    EXPECT_TRUE(WarningsOf("SendAllAsync").empty());
    EXPECT_EQ(ErrorsOf("ConnectToTracker"), (std::vector<std::string>{"No tracker host is configured"}))
        << "said once";
    EXPECT_FALSE(Transport().Connection().HasChannel());
    EXPECT_EQ(Transport().Queue().GetCounts().pending, 3);

    UseTrackerEndpoint(server.Address(), caFile);
    Transport().Send(Generic("late"));
    ASSERT_TRUE(Delivered(4));
    ASSERT_TRUE(Drained());
    const Ids delivered = tracker.DeliveredIds();
    for (const EventPtr& event : early)
        EXPECT_EQ(std::count(delivered.begin(), delivered.end(), event->Id()), 1) << event->EventType();
}

TEST_F(AnalyticsTransportSendTest, ATrackerThatComesBackGetsTheEventOnce) {
    server.Stop();
    OpenGate();
    Transport().Send(Generic("e"));
    ASSERT_TRUE(AwaitRetryWait());
    server.Start();

    // The channel reconnects in its own (real) time; every wait in between is stepped through, the
    // breaker's included.
    const auto until = std::chrono::steady_clock::now() + 15s;
    while (tracker.DeliveredIds().empty() && std::chrono::steady_clock::now() < until) {
        if (Transport().Sender()->RetryWaiting())
            Advance(3s);
        world.RunFrame();
    }
    ASSERT_EQ(tracker.DeliveredIds().size(), 1u);
    ASSERT_TRUE(Drained());
    EXPECT_EQ(tracker.Calls(), 1);
}

class AnalyticsTransportDeadlineTest : public AnalyticsTransportSendTest {
protected:
    AnalyticsTransportDeadlineTest() {
        veko::VekoGRPC::UseTiming(policyClock, 1000ms);
    }
};

TEST_F(AnalyticsTransportDeadlineTest, AHangingAttemptEndsAtItsDeadlineAndIsRetriedThreeSecondsLater) {
    // Connected first, so that the short deadline is spent at the tracker, not on the handshake.
    OpenGate();
    Transport().Send(Generic("warm-up"));
    ASSERT_TRUE(Delivered(1));
    ASSERT_TRUE(Drained());
    tracker.Stall();
    Transport().Send(Generic("e"));
    ASSERT_TRUE(AwaitRetryWait());
    const std::vector<std::string> retries = WarningsOf("SendAsync");
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_NE(retries[0].find("RPC: Exception: DeadlineExceeded - "), std::string::npos) << retries[0];

    tracker.Answer();
    Advance(2999ms);
    EXPECT_EQ(tracker.Calls(), 2);
    Advance(1ms);
    ASSERT_TRUE(Delivered(2));
    EXPECT_EQ(tracker.Calls(), 3);
}

TEST_F(AnalyticsTransportSendTest, QuitStopsRetriesKeepsTheEventsAndDisconnects) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "tracker down");
    OpenGate();
    HandOver(2);
    ASSERT_TRUE(AwaitRetryWait());
    EXPECT_EQ(Transport().Connection().State(), TrackerConnection::ChannelState::Ready);

    world.Quit();

    const int calls = tracker.Calls();
    Advance(1h);
    EXPECT_EQ(tracker.Calls(), calls);
    ASSERT_TRUE(PumpUntil([&] { return !Transport().Connection().HasChannel(); }));
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Disconnecting from Tracker"));
    ASSERT_TRUE(PumpUntil([&] { return AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Done"); }));
    EXPECT_TRUE(AnyLineContains("[INFO]Veko/VekoGRPC: Analytics queue: accepted=2 acknowledged=0 pending=2 "
                                "dropped=0 aside=0"));
    EXPECT_EQ(veko::VekoGRPC::Instance(), &Transport());

    // Handed over after quit: kept for the next run, nothing attempted.
    Transport().Send(Generic("late"));
    world.RunFrame();
    EXPECT_EQ(tracker.Calls(), calls);
    EXPECT_EQ(Transport().Queue().GetCounts().pending, 3);
}

// A tracker that holds every call: quit cancels what is in flight at once and keeps its events queued.
TEST_F(AnalyticsTransportSendTest, QuitWithTheTrackerBlackHoledReturnsWithinTwoSeconds) {
    tracker.Stall();
    OpenGate();
    HandOver(5);
    ASSERT_TRUE(gate.AwaitEntered(1, kLimit));

    const auto quitAt = std::chrono::steady_clock::now();
    world.Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, 2000ms);
    EXPECT_EQ(Transport().Sender()->InFlightCount(), 0u);
    EXPECT_TRUE(WarningsOf("SendAllAsync").empty()) << "a cancelled attempt is not retried";
    EXPECT_EQ(Transport().Queue().GetCounts().pending, 5);
}

TEST_F(AnalyticsTransportSendTest, DisconnectOfAChannelThatIsNotReadyOrIdleOnlyWarns) {
    server.Stop();
    OpenGate();
    Transport().Send(Generic("e"));
    ASSERT_TRUE(AwaitRetryWait());
    ASSERT_TRUE(PumpUntil([&] {
        const auto state = Transport().Connection().State();
        return state == TrackerConnection::ChannelState::TransientFailure ||
               state == TrackerConnection::ChannelState::Connecting;
    }));

    world.Quit();

    const std::vector<std::string> warnings = WarningsOf("DisconnectFromTracker");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0] == "Couldnt disconnect because channel state was TransientFailure" ||
                warnings[0] == "Couldnt disconnect because channel state was Connecting")
        << warnings[0];
    EXPECT_FALSE(AnyLineContains("Disconnecting from Tracker"));
}

TEST_F(AnalyticsTransportSendTest, DisconnectOfAnUnusedChannelShutsItDown) {
    EXPECT_EQ(Transport().Connection().State(), TrackerConnection::ChannelState::Idle);
    Transport().DisconnectFromTracker().wait();
    EXPECT_FALSE(Transport().Connection().HasChannel());
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Disconnecting from Tracker"));
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Done"));
    log.Clear();
    Transport().DisconnectFromTracker().wait();
    EXPECT_TRUE(AllLines().empty());
}

// However many events wait on a failing tracker, the process keeps the same threads: one sender.
TEST_F(AnalyticsTransportSendTest, ThreeHundredPendingSendsKeepTheThreadCount) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "down");
    OpenGate();
    Transport().Send(Generic("first"));
    ASSERT_TRUE(AwaitRetryWait());
    const std::size_t threads = Threads();
    const std::size_t ours = ThreadsOutsideGrpc();
    for (int round = 0; round < 3; ++round) {
        HandOver(100, "r" + std::to_string(round) + "-");
        Advance(3s);
        Advance(3s);
        ASSERT_TRUE(AwaitRetryWait());
    }
    EXPECT_EQ(Transport().Queue().GetCounts().pending, 301);
    EXPECT_EQ(ThreadsOutsideGrpc(), ours);
    EXPECT_EQ(ThreadsNamed("analytics-send"), 1u);
    // gRPC's own pools (shared with the test's server) may take a thread under load, never one a send.
    EXPECT_LE(Threads(), threads + 3);
}

}  // namespace
