// The analytics transport against a real TLS tracker: delivery of single events and batches, the
// deadline of each attempt, retries 3 s apart on the policy clock, the breaker shared by every send,
// which servers it trusts, and quitting with sends pending or in flight.

#include <gtest/gtest.h>

#include <chrono>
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
using veko::TrackerConnection;
using veko::VekoGRPC;

analyticspb::Event WireEvent(const std::string& id) {
    analyticspb::Event event;
    event.set_id(id);
    event.set_type("level_event");
    event.set_timestamp(1700000000123);
    (*event.mutable_eventdata())["level"] = "7";
    event.mutable_device()->set_model("Pixel Test");
    event.mutable_appinfo()->set_sdkversion("4.2.2");
    return event;
}

class AnalyticsTransportSendTest : public TrackerTest {
protected:
    AnalyticsTransportSendTest() { veko::Log::SetLogLevel(veko::LogLevel::Debug); }

    bool Done(const VekoGRPC::SendTask& task) {
        return PumpUntil([&] { return task.IsDone(); });
    }
};

TEST_F(AnalyticsTransportSendTest, DeliveredCallsCompleteOnceWhateverTheAnswerSays) {
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success ? "Success true" : "Success false");
        tracker.Answer(success);
        const int callsBefore = tracker.Calls();

        VekoGRPC::SendTask single = Transport().SendAsync(WireEvent("e-1"));
        ASSERT_TRUE(Done(single));
        VekoGRPC::SendTask batch = Transport().SendAllAsync({WireEvent("b-1"), WireEvent("b-2")});
        ASSERT_TRUE(Done(batch));

        // No retry follows a delivered call.
        EXPECT_EQ(tracker.Calls() - callsBefore, 2);
        EXPECT_EQ(policyClock->WaiterCount(), 0u);
        EXPECT_TRUE(WarningsOf("SendAsync").empty());
        EXPECT_TRUE(WarningsOf("SendAllAsync").empty());
    }
    const std::vector<analyticspb::Event> tracked = tracker.Tracked();
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked.back().SerializeAsString(), WireEvent("e-1").SerializeAsString());
    const std::vector<analyticspb::Events> batches = tracker.Batches();
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_EQ(batches.back().events_size(), 2);
    EXPECT_EQ(batches.back().events(0).id(), "b-1");
    EXPECT_EQ(batches.back().events(1).id(), "b-2");
    EXPECT_EQ(batches.back().events(1).SerializeAsString(), WireEvent("b-2").SerializeAsString());
}

TEST_F(AnalyticsTransportSendTest, TaskCompletesOnTheMainThreadAtAQueueDrain) {
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
    // No frame runs here: the worker's outcome waits in the main-thread queue.
    const auto until = std::chrono::steady_clock::now() + kLimit;
    while (world.MainThread().PendingCount() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(tracker.Calls(), 1);
    EXPECT_FALSE(task.IsDone());
    world.RunFrame();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(AnalyticsTransportSendTest, EachAttemptGetsATenSecondDeadline) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "busy");
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
    ASSERT_TRUE(AwaitRetryWaits(1));
    tracker.Answer();
    policyClock->Advance(3s);
    ASSERT_TRUE(Done(task));

    // Taken anew at each attempt: the second one has its full 10 s again (the wire rounds it up a little).
    const std::vector<std::chrono::milliseconds> left = tracker.DeadlinesLeft();
    ASSERT_EQ(left.size(), 2u);
    for (const std::chrono::milliseconds l : left) {
        EXPECT_GT(l, 9000ms);
        EXPECT_LE(l, 10200ms);
    }
}

// The timeline of one send against a failing tracker, on the policy clock:
//   0 s fail, 3 s fail, 6 s fail (the breaker opens for 5 s), 9 s refused, 12 s half-open trial.
TEST_F(AnalyticsTransportSendTest, FailuresRetryEveryThreeSecondsAndOpenTheBreakerAfterThree) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "tracker down");
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));

    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(AwaitRetryWaits(1)) << attempt;
        EXPECT_EQ(tracker.Calls(), attempt);
        policyClock->Advance(2999ms);
        EXPECT_EQ(policyClock->WaiterCount(), 1u) << "retried before 3 s";
        policyClock->Advance(1ms);
    }
    ASSERT_TRUE(AwaitRetryWaits(1));
    // The fourth attempt, at 9 s, was refused by the open breaker without reaching the tracker.
    EXPECT_EQ(tracker.Calls(), 3);
    EXPECT_EQ(Transport().BreakerState(), CircuitState::Open);

    tracker.Answer();
    policyClock->Advance(3s);  // 12 s: the breaker has been open for 6 s, one trial goes through
    ASSERT_TRUE(Done(task));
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

TEST_F(AnalyticsTransportSendTest, AFailedTrialOpensTheBreakerForAnotherFiveSeconds) {
    tracker.Fail(grpc::StatusCode::INTERNAL, "boom");
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
    for (int attempt = 1; attempt <= 4; ++attempt) {  // 0, 3, 6 fail; 9 refused
        ASSERT_TRUE(AwaitRetryWaits(1));
        policyClock->Advance(3s);
    }
    ASSERT_TRUE(tracker.AwaitCalls(4));  // 12 s: the trial fails and opens the breaker again
    ASSERT_TRUE(AwaitRetryWaits(1));
    tracker.Answer();
    policyClock->Advance(3s);  // 15 s: refused, open since 12 s
    ASSERT_TRUE(AwaitRetryWaits(1));
    EXPECT_EQ(tracker.Calls(), 4);
    EXPECT_EQ(Transport().BreakerState(), CircuitState::Open);
    policyClock->Advance(3s);  // 18 s: the next trial is delivered
    ASSERT_TRUE(Done(task));
    EXPECT_EQ(tracker.Calls(), 5);
}

TEST_F(AnalyticsTransportSendTest, SingleAndBatchSendsCountTowardOneBreaker) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "tracker down");
    VekoGRPC::SendTask single = Transport().SendAsync(WireEvent("e-1"));
    VekoGRPC::SendTask batch = Transport().SendAllAsync({WireEvent("b-1")});
    ASSERT_TRUE(AwaitRetryWaits(2));
    EXPECT_EQ(Transport().BreakerState(), CircuitState::Closed);  // two failures so far

    // The third failure, of either send, opens it; the other's retry reaches the tracker only when it
    // passed the breaker before that failure was counted.
    policyClock->Advance(3s);
    ASSERT_TRUE(tracker.AwaitCalls(3));
    ASSERT_TRUE(AwaitRetryWaits(2));
    EXPECT_EQ(Transport().BreakerState(), CircuitState::Open);
    const int calls = tracker.Calls();
    EXPECT_TRUE(calls == 3 || calls == 4) << calls;

    policyClock->Advance(3s);  // both refused while open
    ASSERT_TRUE(AwaitRetryWaits(2));
    EXPECT_EQ(tracker.Calls(), calls);
    const std::string refused = "] RPC: Exception: The circuit is open; the call was not made.";
    ASSERT_EQ(WarningsOf("SendAsync").size(), 3u);
    ASSERT_EQ(WarningsOf("SendAllAsync").size(), 3u);
    EXPECT_TRUE(WarningsOf("SendAsync").back().ends_with(refused));
    EXPECT_TRUE(WarningsOf("SendAllAsync").back().ends_with(refused));
    EXPECT_FALSE(single.IsDone());
    EXPECT_FALSE(batch.IsDone());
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
        {"no tracker host", [] { veko::Endpoints::Use(veko::Endpoints()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        log.Clear();
        VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
        ASSERT_TRUE(AwaitRetryWaits(1));
        EXPECT_EQ(tracker.Calls(), 0);
        const std::vector<std::string> retries = WarningsOf("SendAsync");
        ASSERT_EQ(retries.size(), 1u);
        EXPECT_NE(retries[0].find("RPC: Exception: Unavailable - "), std::string::npos) << retries[0];
        EXPECT_TRUE(retries[0].ends_with(" - Retrying 1")) << retries[0];
        EXPECT_FALSE(task.IsDone());

        // A fresh transport for the next case, made against its endpoint.
        engine::Object::DestroyImmediate(&Transport().GetGameObject());
        world.RunFrame();
        server.Start();
        UseTrackerEndpoint(server.Address(), caFile);
    }
}

TEST_F(AnalyticsTransportSendTest, ATrackerThatComesBackGetsTheEventOnce) {
    server.Stop();
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
    ASSERT_TRUE(AwaitRetryWaits(1));
    server.Start();

    // The channel reconnects in its own (real) time; every wait in between is stepped through, the
    // breaker's included.
    const auto until = std::chrono::steady_clock::now() + 15s;
    while (!task.IsDone() && std::chrono::steady_clock::now() < until) {
        if (policyClock->WaitForWaiters(1, 20ms))
            policyClock->Advance(3s);
        world.RunFrame();
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(tracker.DeliveredIds(), (std::vector<std::string>{"e-1"}));
    EXPECT_EQ(tracker.Calls(), 1);
}

class AnalyticsTransportDeadlineTest : public TrackerTest {
protected:
    AnalyticsTransportDeadlineTest() : TrackerTest(300ms) { veko::Log::SetLogLevel(veko::LogLevel::Debug); }
};

TEST_F(AnalyticsTransportDeadlineTest, AHangingAttemptEndsAtItsDeadlineAndIsRetriedThreeSecondsLater) {
    tracker.Stall();
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
    ASSERT_TRUE(AwaitRetryWaits(1));
    const std::vector<std::string> retries = WarningsOf("SendAsync");
    ASSERT_EQ(retries.size(), 1u);
    EXPECT_NE(retries[0].find("RPC: Exception: DeadlineExceeded - "), std::string::npos) << retries[0];

    tracker.Answer();  // the stalled call stays held until its own deadline ends it on the server
    policyClock->Advance(2999ms);
    EXPECT_EQ(tracker.Calls(), 1);
    policyClock->Advance(1ms);
    ASSERT_TRUE(PumpUntil([&] { return task.IsDone(); }));
    EXPECT_EQ(tracker.Calls(), 2);
    EXPECT_EQ(tracker.DeliveredIds(), (std::vector<std::string>{"e-1"}));
}

TEST_F(AnalyticsTransportSendTest, QuitCancelsPendingRetriesAndDisconnects) {
    tracker.Fail(grpc::StatusCode::UNAVAILABLE, "tracker down");
    VekoGRPC::SendTask single = Transport().SendAsync(WireEvent("e-1"));
    VekoGRPC::SendTask batch = Transport().SendAllAsync({WireEvent("b-1")});
    ASSERT_TRUE(AwaitRetryWaits(2));
    EXPECT_EQ(Transport().Connection().State(), TrackerConnection::ChannelState::Ready);

    world.Quit();

    // The waits end at once; no attempt follows, whatever the clock does.
    ASSERT_TRUE(PumpUntil([&] { return single.IsDone() && batch.IsDone(); }));
    policyClock->Advance(1h);
    EXPECT_EQ(tracker.Calls(), 2);
    ASSERT_TRUE(PumpUntil([&] { return !Transport().Connection().HasChannel(); }));
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Disconnecting from Tracker"));
    ASSERT_TRUE(PumpUntil([&] { return AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Done"); }));
    // The registration is kept.
    EXPECT_EQ(VekoGRPC::Instance(), &Transport());

    // A send after quit completes without contacting the tracker.
    VekoGRPC::SendTask late = Transport().SendAsync(WireEvent("e-2"));
    VekoGRPC::SendTask lateBatch = Transport().SendAllAsync({WireEvent("b-2")});
    world.RunFrame();
    EXPECT_TRUE(late.IsDone());
    EXPECT_TRUE(lateBatch.IsDone());
    EXPECT_EQ(tracker.Calls(), 2);
}

TEST_F(AnalyticsTransportSendTest, QuitEndsAnAttemptInFlightSoNothingWaitsForItsDeadline) {
    tracker.Stall();
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
    ASSERT_TRUE(gate.AwaitEntered(1, kLimit));

    const auto quitAt = std::chrono::steady_clock::now();
    world.Quit();
    ASSERT_TRUE(PumpUntil([&] { return task.IsDone(); }, 2000ms));
    EXPECT_LT(std::chrono::steady_clock::now() - quitAt, 2000ms);
    EXPECT_EQ(Transport().Connection().InFlightCount(), 0u);
    EXPECT_TRUE(WarningsOf("SendAsync").empty()) << "a cancelled attempt is not retried";
    EXPECT_EQ(tracker.Calls(), 1);
}

TEST_F(AnalyticsTransportSendTest, DisconnectOfAChannelThatIsNotReadyOrIdleOnlyWarns) {
    server.Stop();
    VekoGRPC::SendTask task = Transport().SendAsync(WireEvent("e-1"));
    ASSERT_TRUE(AwaitRetryWaits(1));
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
    EXPECT_TRUE(PumpUntil([&] { return task.IsDone(); }));
}

TEST_F(AnalyticsTransportSendTest, DisconnectOfAnUnusedChannelShutsItDown) {
    EXPECT_EQ(Transport().Connection().State(), TrackerConnection::ChannelState::Idle);
    Transport().DisconnectFromTracker().wait();
    EXPECT_FALSE(Transport().Connection().HasChannel());
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Disconnecting from Tracker"));
    EXPECT_TRUE(AnyLineContains("[DEBUG]Veko/DisconnectFromTracker: Done"));
    // Nothing left to shut down.
    log.Clear();
    Transport().DisconnectFromTracker().wait();
    EXPECT_TRUE(AllLines().empty());
}

}  // namespace
