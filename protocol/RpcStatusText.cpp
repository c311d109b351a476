#include "protocol/RpcStatusText.h"

#include <array>
#include <string_view>

namespace protocol {

namespace {

// Indexed by code number; gRPC's codes are 0 to 16 without gaps.
constexpr std::array<std::string_view, 17> kCodeNames = {
    "OK",       "Cancelled",       "Unknown",          "InvalidArgument",   "DeadlineExceeded",
    "NotFound", "AlreadyExists",   "PermissionDenied", "ResourceExhausted", "FailedPrecondition",
    "Aborted",  "OutOfRange",      "Unimplemented",    "Internal",          "Unavailable",
    "DataLoss", "Unauthenticated",
};

}  // namespace

std::string StatusCodeName(grpc::StatusCode code) {
    const auto number = static_cast<int>(code);
    if (number >= 0 && static_cast<std::size_t>(number) < kCodeNames.size()) {
        return std::string(kCodeNames[static_cast<std::size_t>(number)]);
    }
    return std::to_string(number);
}

std::string RpcErrorText(const grpc::Status& status) {
    return "Status(StatusCode=\"" + StatusCodeName(status.error_code()) + "\", Detail=\"" +
           status.error_message() + "\")";
}

}  // namespace protocol
