#include "sdk/analytics/transport/VekoGRPC.h"

#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/resilience/PolicyContext.h"
#include "platform/resilience/PolicyWrap.h"
#include "platform/resilience/RetryForeverPolicy.h"
#include "platform/resilience/SteadyPolicyClock.h"
#include "protocol/RpcStatusText.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

using platform::resilience::CancellationToken;
using platform::resilience::CancellationTokenSource;
using platform::resilience::Policy;
using platform::resilience::PolicyClock;
using platform::resilience::PolicyContext;

struct TimingOverride {
    std::mutex mutex;
    std::shared_ptr<PolicyClock> clock;
    std::chrono::milliseconds deadline = VekoGRPC::gRPCDeadline;
};

TimingOverride& Timing() {
    static TimingOverride timing;
    return timing;
}

std::string CurrentThreadId() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

// Before each retry wait, on the worker.
void LogRetry(std::string_view tag, const std::exception& error, int retryNumber) {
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

// Completes the send's task once the execution is over, whichever way it ended.
class CompletingPolicy final : public Policy {
public:
    CompletingPolicy(std::shared_ptr<Policy> inner, engine::AsyncSource<void> done)
        : inner_(std::move(inner)), done_(std::move(done)) {}

    void Execute(const Action& action, PolicyContext& context, const CancellationToken& token) override {
        struct Complete {
            const engine::AsyncSource<void>& done;
            ~Complete() { done.SetResult(); }
        } complete{done_};
        inner_->Execute(action, context, token);
    }

private:
    const std::shared_ptr<Policy> inner_;
    const engine::AsyncSource<void> done_;
};

}  // namespace

VekoGRPC::~VekoGRPC() {
    cancellation_.Cancel();
    cancellationAll_.Cancel();
    // Ends the attempts in flight, so that joining their workers below is prompt.
    connection_->Shutdown();
    runner_.Shutdown();
    if (disconnect_.valid())
        disconnect_.wait();
}

void VekoGRPC::UseTiming(std::shared_ptr<PolicyClock> clock, std::chrono::milliseconds deadline) {
    TimingOverride& timing = Timing();
    const std::lock_guard lock(timing.mutex);
    timing.clock = std::move(clock);
    timing.deadline = timing.clock ? deadline : gRPCDeadline;
}

void VekoGRPC::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());

    {
        TimingOverride& timing = Timing();
        const std::lock_guard lock(timing.mutex);
        clock_ = timing.clock ? timing.clock : platform::resilience::SteadyPolicyClock::Shared();
        deadline_ = timing.deadline;
    }
    sessionEvents_.clear();
    failedEvents_.clear();
    batchesInFlight_.clear();
    restored_ = false;
    cancellation_ = CancellationTokenSource();
    cancellationAll_ = CancellationTokenSource();
    circuitBreaker_ = std::make_shared<platform::resilience::CircuitBreakerPolicy>(
        CircuitBreakerThreshold, CircutBreakerTime, nullptr,
        [] { Log::Warn("RPC: Closing the circuit", "Awake"); },
        [] { Log::Warn("RPC: Half-open: Next call decides if we continue", "Awake"); }, clock_);
    ConnectToTracker();
}

void VekoGRPC::ConnectToTracker() {
    // Without a channel every attempt fails as unavailable and is retried like any other failure.
    connection_->Connect(Endpoints::Instance().Tracker);
}

platform::resilience::CircuitState VekoGRPC::BreakerState() const {
    return circuitBreaker_ ? circuitBreaker_->State() : platform::resilience::CircuitState::Closed;
}

VekoGRPC::SendTask VekoGRPC::SendAsync(analyticspb::Event message) {
    return Execute("SendAsync", cancellation_,
                   [connection = connection_, message = std::move(message), deadline = deadline_] {
                       connection->Track(message, deadline);
                   });
}

VekoGRPC::SendTask VekoGRPC::SendAllAsync(std::vector<analyticspb::Event> messages) {
    analyticspb::Events batch;
    for (analyticspb::Event& message : messages)
        *batch.add_events() = std::move(message);
    return Execute("SendAllAsync", cancellationAll_,
                   [connection = connection_, batch = std::move(batch), deadline = deadline_] {
                       connection->TrackAll(batch, deadline);
                   });
}

VekoGRPC::SendTask VekoGRPC::Execute(std::string_view tag, const CancellationTokenSource& cancellation,
                                     Policy::Action attempt) {
    engine::AsyncSource<void> done;
    SendTask task = done.Result();
    if (!circuitBreaker_ || cancellation.IsCancellationRequested()) {
        // Not created yet, or quit: nothing is attempted.
        done.SetResult();
        return task;
    }
    auto retry = std::make_shared<platform::resilience::RetryForeverPolicy>(
        RetryWaitTime,
        [tag = std::string(tag)](const std::exception& error, int retryNumber, PolicyContext&) {
            LogRetry(tag, error, retryNumber);
        },
        clock_);
    auto wrapped = std::make_shared<platform::resilience::PolicyWrap>(std::move(retry), circuitBreaker_);
    auto policy = std::make_shared<CompletingPolicy>(std::move(wrapped), done);
    // The outcome is ignored: a failure can only be a cancellation, the retry never gives up.
    runner_.Start(std::move(policy), std::move(attempt), PolicyContext("RetryContext"), cancellation.Token());
    return task;
}

std::shared_future<void> VekoGRPC::DisconnectFromTracker() {
    if (!connection_->HasChannel()) {
        std::promise<void> nothing;
        nothing.set_value();
        return nothing.get_future().share();
    }
    const TrackerConnection::ChannelState state = connection_->State();
    if (state != TrackerConnection::ChannelState::Ready && state != TrackerConnection::ChannelState::Idle) {
        Log::Warn(std::string("Couldnt disconnect because channel state was ") +
                      TrackerConnection::StateName(state),
                  "DisconnectFromTracker");
        std::promise<void> nothing;
        nothing.set_value();
        return nothing.get_future().share();
    }
    Log::Debug("Disconnecting from Tracker", "DisconnectFromTracker");
    // The last copy of an async future waits for its thread, so the destructor never leaves it running.
    return std::async(std::launch::async,
                      [connection = connection_] {
                          connection->Shutdown();
                          Log::Debug("Done", "DisconnectFromTracker");
                      })
        .share();
}

void VekoGRPC::OnApplicationQuit() {
    // Replaces the base step: the registration stays for the last frame. Routines take no further step.
    quitting_ = true;
    cancellation_.Cancel();
    cancellationAll_.Cancel();
    disconnect_ = DisconnectFromTracker();
}

}  // namespace veko
