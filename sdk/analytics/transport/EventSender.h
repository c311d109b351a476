#pragma once
// The analytics transport's one sender thread: drains the event queue in accept order, a few bounded
// batches in flight at most, and removes a batch's rows only once the tracker answered without an error.
//
//   batches       the oldest rows not in flight, at most 500 events and 1 MB (the first event alone may be
//                 larger); one event goes out through Track, more through TrackAll; the deadline of each
//                 attempt runs from its start
//   transient     Unavailable, DeadlineExceeded, the open breaker and the rest: the warning line
//                 "[<thread>] RPC: Exception: ..." (tag SendAsync or SendAllAsync), then nothing is sent
//                 for 3 s (a timer of this thread, on the policy clock), then the same batch again
//   too large     a batch refused as too large is split in two and both halves go again at once
//   permanent     InvalidArgument, FailedPrecondition, OutOfRange, Unimplemented, DataLoss: a batch is split
//                 until the event that fails is alone; after 3 attempts it is dropped, counted under its
//                 status code name, with one error line
//   breaker       every attempt passes the shared breaker; transient failures count for it, while a refusal
//                 (too large, permanent) is an answer from a working tracker and counts as a success
//   no channel    the channel is made again before an attempt when it is missing, shut down or failing;
//                 without a host or readable roots nothing is attempted and nothing spins: the rows wait
//                 for the next Wake
//
// SetMaySend(false) holds new attempts back (the gate is shut or the device is offline); calls in flight
// finish. Stop() cancels the calls in flight (their rows stay queued for the next run) and joins the thread,
// promptly whatever the network does. Threads: this one, plus gRPC's own, however long the backlog.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/resilience/CircuitBreakerPolicy.h"
#include "platform/resilience/PolicyClock.h"
#include "sdk/analytics/transport/EventQueue.h"
#include "sdk/analytics/transport/TrackerConnection.h"

namespace grpc {
class Alarm;
class CompletionQueue;
}  // namespace grpc

namespace veko {

class EventSender {
public:
    struct Options {
        std::size_t maxBatchEvents = 500;
        std::size_t maxBatchBytes = 1024 * 1024;
        std::size_t window = 4;
        std::chrono::milliseconds deadline{10000};
        std::chrono::milliseconds retryWait{3000};
        int attemptsBeforeDrop = 3;
    };

    EventSender(std::shared_ptr<EventQueue> queue, std::shared_ptr<TrackerConnection> connection,
                std::shared_ptr<platform::resilience::CircuitBreakerPolicy> breaker,
                std::shared_ptr<platform::resilience::PolicyClock> clock, Options options);
    // Stops first.
    ~EventSender();
    EventSender(const EventSender&) = delete;
    EventSender& operator=(const EventSender&) = delete;

    void SetMaySend(bool maySend);
    // New rows in the queue.
    void Wake();
    // Idempotent; nothing is sent afterwards.
    void Stop();

    std::size_t InFlightCount() const { return inFlight_.load(); }
    // A failure holds sending back until its retry wait ends.
    bool RetryWaiting() const { return retryWaiting_.load(); }

private:
    struct Batch {
        std::vector<EventQueue::Row> rows;
        int attempts = 0;
    };
    struct Call;

    void Run();
    void StartWhatMay();
    std::optional<Batch> NextBatch();
    bool Attempt(Batch batch);
    void Finished(Call* call);
    void Retry(Batch batch, std::chrono::milliseconds wait);
    void Drain();

    const std::shared_ptr<EventQueue> queue_;
    const std::shared_ptr<TrackerConnection> connection_;
    const std::shared_ptr<platform::resilience::CircuitBreakerPolicy> breaker_;
    const std::shared_ptr<platform::resilience::PolicyClock> clock_;
    const Options options_;

    std::unique_ptr<grpc::CompletionQueue> completions_;
    std::unique_ptr<grpc::Alarm> alarm_;
    std::mutex wakeMutex_;
    bool alarmSet_ = false;
    bool closed_ = false;  // the thread is done with the completion queue
    std::atomic<bool> maySend_{false};
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> inFlight_{0};
    std::atomic<bool> retryWaiting_{false};

    // The sender thread's own.
    std::set<Call*> calls_;
    std::map<std::int64_t, Batch> again_;  // by first seq: batches to send before anything newer
    std::int64_t lastRead_ = 0;
    std::optional<platform::resilience::PolicyClock::TimePoint> retryAt_;

    std::thread thread_;
};

}  // namespace veko
