/*
 * Takes the exception text from the status first, then moves the status into the member.
 */
#include "sdk/core/RpcError.h"

#include <utility>

#include "protocol/RpcStatusText.h"

namespace veko {

RpcError::RpcError(grpc::Status status)
    : std::runtime_error(protocol::RpcErrorText(status)), status_(std::move(status)) {}

}  // namespace veko
