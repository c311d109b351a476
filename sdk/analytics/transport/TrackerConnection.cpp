#include "sdk/analytics/transport/TrackerConnection.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/security/credentials.h>

#include <utility>

#include "protocol/RpcStatusText.h"
#include "sdk/core/Log.h"

namespace veko {

struct TrackerConnection::Call {
    grpc::ClientContext context;
    analyticspb::EventResponse answer;
};

TrackerConnection::~TrackerConnection() {
    Shutdown();
}

bool TrackerConnection::Connect(const Endpoint& endpoint) {
    {
        const std::lock_guard lock(mutex_);
        if (channel_) {
            const grpc_connectivity_state state = channel_->GetState(false);
            if (state != GRPC_CHANNEL_SHUTDOWN && state != GRPC_CHANNEL_TRANSIENT_FAILURE)
                return true;
        }
    }
    if (endpoint.Empty()) {
        Log::Error("No tracker host is configured", "ConnectToTracker");
        return false;
    }
    grpc::SslCredentialsOptions tls;
    if (!endpoint.ReadRootCertificates(tls.pem_root_certs)) {
        Log::Error("Cannot read the root certificates " + endpoint.RootCertificatesFile.string(),
                   "ConnectToTracker");
        return false;
    }
    // Empty roots mean the system's: there is no plaintext form.
    std::shared_ptr<grpc::Channel> channel =
        grpc::CreateChannel(endpoint.Target(), grpc::SslCredentials(tls));
    std::shared_ptr<analyticspb::Tracker::Stub> client = analyticspb::Tracker::NewStub(channel);
    const std::lock_guard lock(mutex_);
    channel_ = std::move(channel);
    client_ = std::move(client);
    closed_ = false;
    return true;
}

bool TrackerConnection::HasChannel() const {
    const std::lock_guard lock(mutex_);
    return channel_ != nullptr;
}

TrackerConnection::ChannelState TrackerConnection::State() const {
    std::shared_ptr<grpc::Channel> channel;
    {
        const std::lock_guard lock(mutex_);
        channel = channel_;
    }
    if (!channel)
        return ChannelState::Shutdown;
    switch (channel->GetState(false)) {
        case GRPC_CHANNEL_IDLE:
            return ChannelState::Idle;
        case GRPC_CHANNEL_CONNECTING:
            return ChannelState::Connecting;
        case GRPC_CHANNEL_READY:
            return ChannelState::Ready;
        case GRPC_CHANNEL_TRANSIENT_FAILURE:
            return ChannelState::TransientFailure;
        case GRPC_CHANNEL_SHUTDOWN:
            break;
    }
    return ChannelState::Shutdown;
}

const char* TrackerConnection::StateName(ChannelState state) {
    switch (state) {
        case ChannelState::Idle:
            return "Idle";
        case ChannelState::Connecting:
            return "Connecting";
        case ChannelState::Ready:
            return "Ready";
        case ChannelState::TransientFailure:
            return "TransientFailure";
        case ChannelState::Shutdown:
            break;
    }
    return "Shutdown";
}

template <typename Request, typename Invoke>
void TrackerConnection::Run(const Request& request, Deadline deadline, Invoke invoke) {
    auto call = std::make_shared<Call>();
    call->context.set_deadline(std::chrono::system_clock::now() + deadline);
    std::shared_ptr<analyticspb::Tracker::Stub> client;
    {
        const std::lock_guard lock(mutex_);
        if (closed_)
            throw RpcError(grpc::Status(grpc::StatusCode::CANCELLED, "the tracker connection is shut down"));
        if (!client_)
            throw RpcError(grpc::Status(grpc::StatusCode::UNAVAILABLE, "no channel to the tracker"));
        client = client_;
        live_.insert(call);
    }
    // A blocking call on this worker: when it returns, gRPC is done with the call, so a Shutdown that waits
    // for it may let the channel go at once. A Shutdown before the call starts still ends it: a context
    // cancelled before its call starts cancels the call as it starts.
    grpc::Status status = invoke(*client, call->context, request, call->answer);
    {
        const std::lock_guard lock(mutex_);
        live_.erase(call);
        settled_.notify_all();
    }
    if (!status.ok())
        throw RpcError(std::move(status));
}

void TrackerConnection::Track(const analyticspb::Event& event, Deadline deadline) {
    Run(event, deadline,
        [](analyticspb::Tracker::Stub& client, grpc::ClientContext& context,
           const analyticspb::Event& request,
           analyticspb::EventResponse& answer) { return client.Track(&context, request, &answer); });
}

void TrackerConnection::TrackAll(const analyticspb::Events& events, Deadline deadline) {
    Run(events, deadline,
        [](analyticspb::Tracker::Stub& client, grpc::ClientContext& context,
           const analyticspb::Events& request,
           analyticspb::EventResponse& answer) { return client.TrackAll(&context, request, &answer); });
}

void TrackerConnection::Shutdown() {
    std::set<std::shared_ptr<Call>> live;
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        live = live_;
    }
    // Unlocked: a cancelled call's worker takes the lock to leave live_.
    for (const auto& call : live)
        call->context.TryCancel();
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return live_.empty(); });
    client_.reset();
    channel_.reset();
}

std::size_t TrackerConnection::InFlightCount() const {
    const std::lock_guard lock(mutex_);
    return live_.size();
}

}  // namespace veko
