// gRPC's call templates, inlined here for the generic client, trip GCC's null-dereference analysis inside
// gRPC's own headers; the warning is off for this file's includes only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include "sdk/analytics/transport/EventSender.h"

#include <grpcpp/alarm.h>
#include <grpcpp/grpcpp.h>
#pragma GCC diagnostic pop

#include <pthread.h>

#include <sstream>
#include <string>
#include <utility>

#include "platform/resilience/PolicyErrors.h"
#include "protocol/RpcStatusText.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Log.h"
#include "sdk/core/RpcError.h"

namespace veko {

namespace {

using platform::resilience::BrokenCircuitError;
using platform::resilience::CircuitState;

// A tag the completion queue hands back for the wake-up alarm; calls are tagged with their own address.
int wakeTag = 0;

// The longest the thread sleeps while a retry wait runs: the policy clock may be a test's, stepped by hand.
constexpr std::chrono::milliseconds kTimerPoll{20};

enum class Failure { Transient, TooLarge, Permanent };

Failure Classify(const grpc::Status& status) {
    switch (status.error_code()) {
        case grpc::StatusCode::RESOURCE_EXHAUSTED:
            // The server's limit on a message; any other exhaustion passes.
            return status.error_message().find("larger than max") != std::string::npos ? Failure::TooLarge
                                                                                      : Failure::Transient;
        case grpc::StatusCode::INVALID_ARGUMENT:
        case grpc::StatusCode::FAILED_PRECONDITION:
        case grpc::StatusCode::OUT_OF_RANGE:
        case grpc::StatusCode::UNIMPLEMENTED:
        case grpc::StatusCode::DATA_LOSS:
            return Failure::Permanent;
        default:
            return Failure::Transient;
    }
}

std::string CurrentThreadId() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

const char* TagOf(std::size_t events) {
    return events == 1 ? "SendAsync" : "SendAllAsync";
}

void LogRetry(const char* tag, const std::exception& error, int retryNumber) {
    const std::string prefix = "[" + CurrentThreadId() + "] RPC: Exception: ";
    if (const auto* rpc = dynamic_cast<const RpcError*>(&error)) {
        const grpc::Status& status = rpc->GetStatus();
        Log::Warn(prefix + protocol::StatusCodeName(status.error_code()) + " - " + status.error_message() +
                      " - " + rpc->what() + " - Retrying " + std::to_string(retryNumber),
                  tag);
        return;
    }
    Log::Warn(prefix + error.what(), tag);
}

}  // namespace

struct EventSender::Call {
    Batch batch;
    grpc::ClientContext context;
    grpc::ByteBuffer answer;  // an EventResponse, never read
    grpc::Status status;
    std::unique_ptr<grpc::GenericClientAsyncResponseReader> reader;
    platform::resilience::CircuitBreakerPolicy::Admission admission;
};

EventSender::EventSender(std::shared_ptr<EventQueue> queue, std::shared_ptr<TrackerConnection> connection,
                         std::shared_ptr<platform::resilience::CircuitBreakerPolicy> breaker,
                         std::shared_ptr<platform::resilience::PolicyClock> clock, Options options)
    : queue_(std::move(queue)),
      connection_(std::move(connection)),
      breaker_(std::move(breaker)),
      clock_(std::move(clock)),
      options_(options),
      completions_(std::make_unique<grpc::CompletionQueue>()),
      alarm_(std::make_unique<grpc::Alarm>()) {
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "analytics-send");
        Run();
    });
}

EventSender::~EventSender() {
    Stop();
}

void EventSender::SetMaySend(bool maySend) {
    if (maySend_.exchange(maySend) != maySend && maySend)
        Wake();
}

void EventSender::Wake() {
    const std::lock_guard lock(wakeMutex_);
    if (alarmSet_ || closed_)
        return;
    alarmSet_ = true;
    alarm_->Set(completions_.get(), std::chrono::system_clock::now(), &wakeTag);
}

void EventSender::Stop() {
    if (stopping_.exchange(true))
        return;
    Wake();
    thread_.join();
}

void EventSender::Run() {
    while (!stopping_) {
        StartWhatMay();
        auto wait = std::chrono::system_clock::now() + std::chrono::seconds(1);
        if (retryAt_)
            wait = std::chrono::system_clock::now() +
                   std::min<std::chrono::steady_clock::duration>(*retryAt_ - clock_->Now(), kTimerPoll);
        void* tag = nullptr;
        bool ok = false;
        const grpc::CompletionQueue::NextStatus next = completions_->AsyncNext(&tag, &ok, wait);
        if (next == grpc::CompletionQueue::SHUTDOWN)
            break;
        if (next != grpc::CompletionQueue::GOT_EVENT)
            continue;
        if (tag == &wakeTag) {
            const std::lock_guard lock(wakeMutex_);
            alarmSet_ = false;
        } else {
            Finished(static_cast<Call*>(tag));
        }
    }
    Drain();
}

// Ends every call in flight and takes back everything the queue still owes: the calls, the alarm.
void EventSender::Drain() {
    for (Call* call : calls_)
        call->context.TryCancel();
    {
        const std::lock_guard lock(wakeMutex_);
        closed_ = true;
        if (alarmSet_)
            alarm_->Cancel();
    }
    for (;;) {
        bool alarmSet = false;
        {
            const std::lock_guard lock(wakeMutex_);
            alarmSet = alarmSet_;
        }
        if (calls_.empty() && !alarmSet)
            break;
        void* tag = nullptr;
        bool ok = false;
        if (!completions_->Next(&tag, &ok))
            break;
        if (tag == &wakeTag) {
            const std::lock_guard lock(wakeMutex_);
            alarmSet_ = false;
        } else {
            auto* call = static_cast<Call*>(tag);
            calls_.erase(call);
            inFlight_ = calls_.size();
            // The rows of a cancelled call stay queued; one that was answered in time is delivered.
            if (call->status.ok())
                queue_->Acknowledge([&] {
                    std::vector<std::int64_t> seqs;
                    for (const EventQueue::Row& row : call->batch.rows)
                        seqs.push_back(row.seq);
                    return seqs;
                }());
            delete call;
        }
    }
    completions_->Shutdown();
    void* tag = nullptr;
    bool ok = false;
    while (completions_->Next(&tag, &ok)) {
    }
}

void EventSender::StartWhatMay() {
    if (retryAt_ && clock_->Now() >= *retryAt_) {
        retryAt_.reset();
        retryWaiting_ = false;
    }
    while (maySend_ && !stopping_ && !retryAt_ && calls_.size() < options_.window) {
        // While the breaker is not closed, its one trial goes alone.
        if (!calls_.empty() && breaker_->State() != CircuitState::Closed)
            return;
        std::optional<Batch> batch = NextBatch();
        if (!batch)
            return;
        if (!Attempt(std::move(*batch)))
            return;
    }
}

std::optional<EventSender::Batch> EventSender::NextBatch() {
    if (!again_.empty()) {
        Batch batch = std::move(again_.begin()->second);
        again_.erase(again_.begin());
        return batch;
    }
    std::vector<EventQueue::Row> rows = queue_->Next(lastRead_, options_.maxBatchEvents, options_.maxBatchBytes);
    if (rows.empty())
        return std::nullopt;
    lastRead_ = rows.back().seq;
    return Batch{std::move(rows), 0};
}

void EventSender::Retry(Batch batch, std::chrono::milliseconds wait) {
    const std::int64_t first = batch.rows.front().seq;
    again_.emplace(first, std::move(batch));
    if (wait.count() > 0 && !retryAt_) {
        retryAt_ = clock_->Now() + wait;
        retryWaiting_ = true;
    }
}

// False when nothing could be started: the batch waits (for the retry timer or the next Wake).
bool EventSender::Attempt(Batch batch) {
    std::shared_ptr<grpc::GenericStub> client;
    if (connection_->Connect(Endpoints::Instance().Tracker))
        client = connection_->RawClient();
    if (!client) {
        // Nothing to call: no retry timer, the rows wait for a wake with something new.
        const std::int64_t first = batch.rows.front().seq;
        again_.emplace(first, std::move(batch));
        return false;
    }
    const char* tag = TagOf(batch.rows.size());
    ++batch.attempts;
    auto call = std::make_unique<Call>();
    try {
        call->admission = breaker_->Admit();
    } catch (const BrokenCircuitError& refused) {
        LogRetry(tag, refused, batch.attempts);
        Retry(std::move(batch), options_.retryWait);
        return false;
    }
    call->context.set_deadline(std::chrono::system_clock::now() + options_.deadline);
    // The rows hold Event messages in their wire form: one is a Track request as it is, and an Events
    // request is its events' bytes, each as field 1. Nothing is parsed again.
    std::string bytes;
    const char* path = TrackerConnection::kTrackPath;
    if (batch.rows.size() == 1) {
        bytes = batch.rows.front().body;
    } else {
        path = TrackerConnection::kTrackAllPath;
        for (const EventQueue::Row& row : batch.rows) {
            bytes.push_back('\x0a');
            for (std::size_t size = row.body.size();; size >>= 7) {
                if (size < 0x80) {
                    bytes.push_back(static_cast<char>(size));
                    break;
                }
                bytes.push_back(static_cast<char>((size & 0x7f) | 0x80));
            }
            bytes += row.body;
        }
    }
    grpc::Slice slice(std::move(bytes));
    const grpc::ByteBuffer request(&slice, 1);
    call->reader = client->PrepareUnaryCall(&call->context, path, request, completions_.get());
    call->reader->StartCall();
    call->batch = std::move(batch);
    Call* started = call.release();
    started->reader->Finish(&started->answer, &started->status, started);
    calls_.insert(started);
    inFlight_ = calls_.size();
    return true;
}

void EventSender::Finished(Call* done) {
    std::unique_ptr<Call> call(done);
    calls_.erase(done);
    inFlight_ = calls_.size();
    Batch& batch = call->batch;
    std::vector<std::int64_t> seqs;
    for (const EventQueue::Row& row : batch.rows)
        seqs.push_back(row.seq);
    if (call->status.ok()) {
        breaker_->RecordSuccess(call->admission);
        queue_->Acknowledge(seqs);
        Log::Debug("Sent " + std::to_string(seqs.size()) + " events!", TagOf(seqs.size()));
        return;
    }
    const RpcError error(call->status);
    const Failure failure = Classify(call->status);
    // A refusal of the request is an answer: the tracker is up, and bisecting a batch must not open the
    // breaker.
    if (failure == Failure::Transient)
        breaker_->RecordFailure(call->admission, error);
    else
        breaker_->RecordSuccess(call->admission);
    if (stopping_)
        return;
    const char* tag = TagOf(seqs.size());
    if (failure != Failure::Transient && batch.rows.size() > 1) {
        // Halves, so that what can go goes and what cannot ends up alone.
        const auto middle = batch.rows.begin() + static_cast<std::ptrdiff_t>(batch.rows.size() / 2);
        Batch second{{std::make_move_iterator(middle), std::make_move_iterator(batch.rows.end())}, 0};
        batch.rows.erase(middle, batch.rows.end());
        batch.attempts = 0;
        Retry(std::move(batch), std::chrono::milliseconds(0));
        Retry(std::move(second), std::chrono::milliseconds(0));
        return;
    }
    if (failure != Failure::Transient && batch.attempts >= options_.attemptsBeforeDrop) {
        const std::string reason =
            failure == Failure::TooLarge ? std::string("too_large") : protocol::StatusCodeName(call->status.error_code());
        queue_->Drop(seqs, reason);
        Log::Error("Dropped event " + batch.rows.front().id + " after " + std::to_string(batch.attempts) +
                       " attempts: " + protocol::StatusCodeName(call->status.error_code()) + " - " +
                       call->status.error_message(),
                   tag);
        return;
    }
    LogRetry(tag, error, batch.attempts);
    Retry(std::move(batch), options_.retryWait);
}

}  // namespace veko
