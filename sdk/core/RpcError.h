#pragma once
// A gRPC call of the SDK that ended with an error status, thrown by the blocking calls of the game-config
// client and the tracker transport; what() is the status as the SDK logs it
// (Status(StatusCode="Unavailable", Detail="...")).

#include <grpcpp/support/status.h>

#include <stdexcept>

namespace veko {

class RpcError : public std::runtime_error {
public:
    explicit RpcError(grpc::Status status);
    const grpc::Status& GetStatus() const { return status_; }

private:
    grpc::Status status_;
};

}  // namespace veko
