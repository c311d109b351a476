#include "sdk/analytics/transport/VekoGRPC.h"

#include <mutex>
#include <string>
#include <utility>

#include "engine/prefs/Prefs.h"
#include "platform/resilience/SteadyPolicyClock.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Log.h"
#include "sdk/core/Settings.h"

namespace veko {

namespace {

using platform::resilience::PolicyClock;

struct Overrides {
    std::mutex mutex;
    std::shared_ptr<PolicyClock> clock;
    std::chrono::milliseconds deadline = VekoGRPC::gRPCDeadline;
    std::filesystem::path queueFile;
    std::size_t cap = 0;
};

Overrides& Taken() {
    static Overrides overrides;
    return overrides;
}

// Beside the preference store's file; in memory when the store is.
std::filesystem::path DefaultQueueFile() {
    const std::filesystem::path& prefs = engine::Prefs::Store().File();
    return prefs.empty() ? std::filesystem::path() : prefs.parent_path() / VekoGRPC::kQueueFileName;
}

}  // namespace

VekoGRPC::~VekoGRPC() {
    // The sender's thread uses the queue, the connection and the breaker: it goes first.
    sender_.reset();
    connection_->Shutdown();
    if (disconnect_.valid())
        disconnect_.wait();
}

void VekoGRPC::UseTiming(std::shared_ptr<PolicyClock> clock, std::chrono::milliseconds deadline) {
    Overrides& taken = Taken();
    const std::lock_guard lock(taken.mutex);
    taken.clock = std::move(clock);
    taken.deadline = taken.clock ? deadline : gRPCDeadline;
}

void VekoGRPC::UseQueue(std::filesystem::path file, std::size_t cap) {
    Overrides& taken = Taken();
    const std::lock_guard lock(taken.mutex);
    taken.queueFile = std::move(file);
    taken.cap = cap;
}

void VekoGRPC::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());

    EventSender::Options options;
    std::filesystem::path queueFile;
    std::size_t cap = EventQueue::kDefaultCap;
    {
        Overrides& taken = Taken();
        const std::lock_guard lock(taken.mutex);
        clock_ = taken.clock ? taken.clock : platform::resilience::SteadyPolicyClock::Shared();
        options.deadline = taken.deadline;
        queueFile = taken.queueFile.empty() ? DefaultQueueFile() : taken.queueFile;
        cap = taken.cap;
    }
    if (cap == 0) {
        const std::int32_t fromSettings = Settings::Instance().AnalyticsQueueCap;
        cap = fromSettings > 0 ? static_cast<std::size_t>(fromSettings) : EventQueue::kDefaultCap;
    }
    options.retryWait = RetryWaitTime;
    sessionIds_.clear();
    failedEvents_.clear();
    failedSeqs_.clear();
    circuitBreaker_ = std::make_shared<platform::resilience::CircuitBreakerPolicy>(
        CircuitBreakerThreshold, CircutBreakerTime, nullptr,
        [] { Log::Warn("RPC: Closing the circuit", "Awake"); },
        [] { Log::Warn("RPC: Half-open: Next call decides if we continue", "Awake"); }, clock_);
    queue_ = std::make_shared<EventQueue>(queueFile, cap);
    InitFromProtocol();
    LogCounts();
    ConnectToTracker();
    sender_ = std::make_unique<EventSender>(queue_, connection_, circuitBreaker_, clock_, options);
    UpdateGate();
    sender_->Wake();
}

void VekoGRPC::LogCounts() const {
    Log::Info("Analytics queue: " + queue_->CountsText(), "VekoGRPC");
}

void VekoGRPC::ConnectToTracker() {
    // Without a channel nothing is attempted; the sender asks again before its next attempt.
    connection_->Connect(Endpoints::Instance().Tracker);
}

platform::resilience::CircuitState VekoGRPC::BreakerState() const {
    return circuitBreaker_ ? circuitBreaker_->State() : platform::resilience::CircuitState::Closed;
}

void VekoGRPC::Update() {
    UpdateGate();
    if (failedEvents_.empty())
        return;
    // What has left the queue (delivered, dropped) leaves the list, oldest first.
    const std::int64_t oldest = queue_->OldestSeq();
    std::size_t gone = 0;
    while (gone < failedSeqs_.size() && (oldest == 0 || failedSeqs_[gone] < oldest))
        ++gone;
    failedEvents_.erase(failedEvents_.begin(), failedEvents_.begin() + static_cast<std::ptrdiff_t>(gone));
    failedSeqs_.erase(failedSeqs_.begin(), failedSeqs_.begin() + static_cast<std::ptrdiff_t>(gone));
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
    // Replaces the base step: the registration stays for the last frame.
    if (quitting_)
        return;
    quitting_ = true;
    // Cancelling what is in flight is local: this returns at once, whatever the network does.
    if (sender_)
        sender_->Stop();
    if (queue_)
        LogCounts();
    disconnect_ = DisconnectFromTracker();
}

}  // namespace veko
