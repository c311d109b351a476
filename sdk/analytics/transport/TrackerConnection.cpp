#include "sdk/analytics/transport/TrackerConnection.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/security/credentials.h>

#include <utility>

#include "sdk/core/Log.h"

namespace veko {

bool TrackerConnection::Connect(const Endpoint& endpoint) {
    {
        const std::lock_guard lock(mutex_);
        if (channel_) {
            const grpc_connectivity_state state = channel_->GetState(false);
            if (state != GRPC_CHANNEL_SHUTDOWN && state != GRPC_CHANNEL_TRANSIENT_FAILURE)
                return true;
        }
    }
    grpc::SslCredentialsOptions tls;
    const char* whyNot = nullptr;
    if (endpoint.Empty())
        whyNot = "No tracker host is configured";
    else if (!endpoint.ReadRootCertificates(tls.pem_root_certs))
        whyNot = "Cannot read the root certificates ";
    if (whyNot != nullptr) {
        const std::lock_guard lock(mutex_);
        // Asked again before every attempt: said once until it works.
        if (!failing_)
            Log::Error(whyNot + (endpoint.Empty() ? std::string() : endpoint.RootCertificatesFile.string()),
                       "ConnectToTracker");
        failing_ = true;
        return false;
    }
    // Empty roots mean the system's: there is no plaintext form.
    std::shared_ptr<grpc::Channel> channel =
        grpc::CreateChannel(endpoint.Target(), grpc::SslCredentials(tls));
    std::shared_ptr<analyticspb::Tracker::Stub> client = analyticspb::Tracker::NewStub(channel);
    auto rawClient = std::make_shared<grpc::GenericStub>(channel);
    const std::lock_guard lock(mutex_);
    channel_ = std::move(channel);
    client_ = std::move(client);
    rawClient_ = std::move(rawClient);
    failing_ = false;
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

std::shared_ptr<analyticspb::Tracker::Stub> TrackerConnection::Client() const {
    const std::lock_guard lock(mutex_);
    return client_;
}

std::shared_ptr<grpc::GenericStub> TrackerConnection::RawClient() const {
    const std::lock_guard lock(mutex_);
    return rawClient_;
}

void TrackerConnection::Shutdown() {
    const std::lock_guard lock(mutex_);
    client_.reset();
    rawClient_.reset();
    channel_.reset();
}

}  // namespace veko
