#pragma once
// The SDK's analytics transport: a persistent singleton component that owns the one TLS channel to the
// tracker, one circuit breaker shared by every send, and the cancellation of single and batch sends.
//
// Creation step (Awake)
//   registration; the object survives scene loads; the session and failed-event lists emptied; the
//   cancellation sources and the breaker (3 failures in a row open it for 5 s, then one trial decides);
//   ConnectToTracker: the tracker endpoint's host on port 443, TLS on the system's roots
//
// Sending (main thread; attempts, retry waits and their log lines run on worker threads)
//   SendAsync(event)      one Track call; SendAllAsync(events) one TrackAll call with the events in order.
//                         Each retries without limit, 3 s after every failure (a warning line each time),
//                         each attempt through the shared breaker and with a deadline of 10 s. The task
//                         completes, on the main thread, once delivered (any answer without an error
//                         status) or cancelled; it never fails
//
// Intake (main thread; VekoGRPCIntake.cpp)
//   Send(event)           drops a missing event and a repeat of an id handed over before in this run;
//                         otherwise records it and starts its SendRoutine, whose first step runs at once
//   SendRoutine(event)    offline at that moment: the event joins the failed-event list and the store, and
//                         the routine ends. Online: waits, testing once per frame, until the game
//                         configuration is initialised and the tracking-authorisation flow is complete;
//                         then sends every waiting failed event as one batch (TrackAll), then its own
//                         event (Track), each waited for until delivered
//   InitFromProtocol()    the previous run's stored events join the failed-event list, ahead of what it
//                         holds, each id once (the analytics start; also the first write of the store)
//   ConvertEvent(record)  the wire message of a record, its user facts refreshed first (debug line
//                         "Sending <type> <json>", with the push token masked)
//
// The store ("Veko.EventData.gRPC", a JSON array with each record's class in "$type") holds every event
// that met an offline device and has not been delivered yet: the failed-event list and the batches in
// flight. It is rewritten whenever that set changes and deleted once it is empty, so an event that met an
// offline device survives any kill or quit until its batch is delivered, and a batch takes each event
// once. A delivered batch whose answer is lost to a kill goes out again in the next run (same event ids).
//
// Quit (OnApplicationQuit)
//   cancels single, then batch sends (pending waits end, no new attempt starts, later sends complete at
//   once without an attempt), then DisconnectFromTracker, which goes on off the main thread. Nothing is
//   stored. The registration is kept.
//   DisconnectFromTracker()   a ready or idle channel: "Disconnecting from Tracker", every call in flight
//                             ended, the channel let go, "Done"; any other state: a warning naming it
//
// Destruction ends the calls in flight and joins every worker before anything they use goes.

#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics.pb.h"
#include "engine/core/AsyncResult.h"
#include "engine/core/Routine.h"
#include "platform/resilience/CancellationToken.h"
#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/PolicyClock.h"
#include "platform/resilience/PolicyRunner.h"
#include "sdk/analytics/events/EventBase.h"
#include "sdk/analytics/transport/TrackerConnection.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class VekoGRPC : public AutoSingletonComponent<VekoGRPC> {
public:
    static constexpr int CircuitBreakerThreshold = 3;
    static constexpr std::chrono::seconds CircutBreakerTime{5};
    static constexpr std::chrono::seconds RetryWaitTime{3};
    static constexpr std::chrono::seconds gRPCDeadline{10};

    using SendTask = engine::AsyncResult<void>;

    VekoGRPC() = default;
    ~VekoGRPC() override;

    void Awake() override;
    void OnApplicationQuit() override;

    // Makes the channel and the client unless a usable channel exists.
    void ConnectToTracker();
    SendTask SendAsync(analyticspb::Event message);
    SendTask SendAllAsync(std::vector<analyticspb::Event> messages);
    // Ready at once when there is nothing to shut down.
    std::shared_future<void> DisconnectFromTracker();

    void Send(EventPtr event);
    bool AlreadySent(const EventPtr& event) const;
    engine::Routine SendRoutine(EventPtr event);
    // By event id: a missing event or a repeated id changes nothing.
    void AddFailedEvent(EventPtr event);
    void RemoveFailedEvent(const EventPtr& event);
    // Writes the store from the undelivered events, or deletes it when there are none.
    void SerializeFailedEvents();
    // The stored events, or nothing when there is no store or its text cannot be read (then nothing is
    // logged and the text stays). The store itself stays until its events are delivered.
    std::optional<std::vector<EventPtr>> LoadFailedEventsFromPreviousSession();
    void InitFromProtocol();

    static analyticspb::Event ConvertEvent(EventBase& record);

    const std::vector<EventPtr>& FailedEvents() const { return failedEvents_; }
    std::size_t SessionEventCount() const { return sessionEvents_.size(); }

    // Tests: the clock of the retry waits and the breaker, and the deadline of each attempt, taken by
    // the next creation step. UseTiming(nullptr) goes back to the real clock and 10 s.
    static void UseTiming(std::shared_ptr<platform::resilience::PolicyClock> clock,
                          std::chrono::milliseconds deadline = gRPCDeadline);

    // What the transport is connected through (tests look at its state and calls in flight).
    const TrackerConnection& Connection() const { return *connection_; }
    platform::resilience::CircuitState BreakerState() const;

private:
    SendTask Execute(std::string_view tag, const platform::resilience::CancellationTokenSource& cancellation,
                     platform::resilience::Policy::Action attempt);

    static bool MaySend();
    bool InFlight(const std::string& id) const;
    void BatchDelivered(const std::vector<EventPtr>& batch);

    std::shared_ptr<TrackerConnection> connection_ = std::make_shared<TrackerConnection>();
    std::shared_ptr<platform::resilience::CircuitBreakerPolicy> circuitBreaker_;
    platform::resilience::CancellationTokenSource cancellation_;
    platform::resilience::CancellationTokenSource cancellationAll_;
    std::shared_ptr<platform::resilience::PolicyClock> clock_;
    std::chrono::milliseconds deadline_ = gRPCDeadline;
    platform::resilience::PolicyRunner runner_;
    std::shared_future<void> disconnect_;
    bool quitting_ = false;
    // InitFromProtocol has run (the facade's start, or the first write of the store).
    bool restored_ = false;

    std::vector<EventPtr> sessionEvents_;
    std::vector<EventPtr> failedEvents_;
    // Taken from the failed-event list into batches whose delivery is still awaited; stored with it.
    std::vector<EventPtr> batchesInFlight_;
};

}  // namespace veko
