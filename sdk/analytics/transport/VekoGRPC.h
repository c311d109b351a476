#pragma once
// The SDK's analytics transport: a persistent singleton component that takes every analytics event of the
// SDK, commits it to a write-ahead queue before Send returns, and has one sender thread deliver the queue to
// the tracker over the one TLS channel, through one circuit breaker shared by every call.
//
// Creation step (Awake)
//   registration; the object survives scene loads; the breaker (3 failures in a row open it for 5 s, then
//   one trial decides: "RPC: Half-open: Next call decides if we continue", "RPC: Closing the circuit");
//   the queue opened (beside the preference store's file, "analytics_queue.sqlite"; in memory when the store
//   is); an older install's store moved into it (InitFromProtocol); the info line "Analytics queue: ..."
//   with the counts; ConnectToTracker (the tracker endpoint, TLS); the sender started
//
// Intake (main thread)
//   Send(event)           drops a missing event and a repeat of an id handed over before in this run;
//                         otherwise the event's wire message (ConvertEvent: its user facts as of now) is one
//                         queue row before Send returns. Over the queue's cap the oldest rows go (counted).
//                         An event that meets an offline device is also kept in FailedEvents() until it left
//                         the queue ("Found <n> failed events. Saving...")
//   the gate              nothing is sent before the game configuration is initialised and the
//                         tracking-authorisation flow is complete, nor while the device is offline; checked
//                         at every Send and every frame
//   InitFromProtocol()    the older store "Veko.EventData.gRPC" (a JSON array of records with "$type"): its
//                         readable events join the queue in one commit ("Loaded <n> in failed requests from
//                         offline buffer"), then the key goes; an element that cannot be read is set aside
//                         in the queue's file with one error line naming why
//   ConvertEvent(record)  the wire message of a record, its user facts refreshed first (debug line
//                         "Sending <type> <json>", with the push token masked)
//
// Delivery (EventSender.h): bounded batches in order, a few in flight, the 3 s retry with its warning lines,
// too-large batches split, events that can never be accepted dropped after 3 attempts. A row leaves the
// queue only when a call carrying it returned without an error status: a kill at any instant loses nothing,
// and repeats at most what was in flight.
//
// Quit (OnApplicationQuit)
//   no new attempt; calls in flight are cancelled (their rows stay for the next run), whatever the network
//   does; the info line "Analytics queue: ..."; then DisconnectFromTracker, which goes on off the main
//   thread. The registration is kept.
//   DisconnectFromTracker()   a ready or idle channel: "Disconnecting from Tracker", the channel let go,
//                             "Done"; any other state: a warning naming it
//
// Destruction stops the sender before anything it uses goes.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "analytics/analytics.pb.h"
#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/PolicyClock.h"
#include "sdk/analytics/events/EventBase.h"
#include "sdk/analytics/transport/EventQueue.h"
#include "sdk/analytics/transport/EventSender.h"
#include "sdk/analytics/transport/TrackerConnection.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class VekoGRPC : public AutoSingletonComponent<VekoGRPC> {
public:
    static constexpr int CircuitBreakerThreshold = 3;
    static constexpr std::chrono::seconds CircutBreakerTime{5};
    static constexpr std::chrono::seconds RetryWaitTime{3};
    static constexpr std::chrono::seconds gRPCDeadline{10};
    static constexpr const char* kQueueFileName = "analytics_queue.sqlite";

    VekoGRPC() = default;
    ~VekoGRPC() override;

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Makes the channel and the client unless a usable channel exists.
    void ConnectToTracker();
    // Ready at once when there is nothing to shut down.
    std::shared_future<void> DisconnectFromTracker();

    void Send(EventPtr event);
    bool AlreadySent(const EventPtr& event) const;
    // The older store's readable events, each unreadable element set aside; nothing without a store.
    std::optional<std::vector<EventPtr>> LoadFailedEventsFromPreviousSession();
    void InitFromProtocol();

    static analyticspb::Event ConvertEvent(EventBase& record);

    // The events of this run that met an offline device and are still queued, oldest first.
    const std::vector<EventPtr>& FailedEvents() const { return failedEvents_; }
    std::size_t SessionEventCount() const { return sessionIds_.size(); }
    const EventQueue& Queue() const { return *queue_; }

    // Settings taken by the next creation step. The queue's file: empty for the default place. The cap:
    // the most events kept waiting; 0 takes the settings' "AnalyticsQueueCap" when it is positive, else
    // EventQueue::kDefaultCap.
    static void UseQueue(std::filesystem::path file, std::size_t cap = 0);
    // Tests: the clock of the retry waits and the breaker, and the deadline of each attempt.
    // UseTiming(nullptr) goes back to the real clock and 10 s.
    static void UseTiming(std::shared_ptr<platform::resilience::PolicyClock> clock,
                          std::chrono::milliseconds deadline = gRPCDeadline);

    // What the transport is connected through, and its sender (tests look at their state).
    const TrackerConnection& Connection() const { return *connection_; }
    const EventSender* Sender() const { return sender_.get(); }
    platform::resilience::CircuitState BreakerState() const;

private:
    static bool MaySend();
    void UpdateGate(bool eventComing = false);
    void LogCounts() const;

    std::shared_ptr<TrackerConnection> connection_ = std::make_shared<TrackerConnection>();
    std::shared_ptr<platform::resilience::CircuitBreakerPolicy> circuitBreaker_;
    std::shared_ptr<platform::resilience::PolicyClock> clock_;
    std::shared_ptr<EventQueue> queue_;
    std::unique_ptr<EventSender> sender_;
    std::shared_future<void> disconnect_;
    bool quitting_ = false;

    std::unordered_set<std::string> sessionIds_;
    std::vector<EventPtr> failedEvents_;
    std::vector<std::int64_t> failedSeqs_;  // their queue rows
};

}  // namespace veko
