#pragma once

// Texts of gRPC call outcomes, as the SDK writes them into its log lines.
//
//   StatusCodeName(code)  the code's name: "OK", "Cancelled", "DeadlineExceeded", "Unavailable", ...
//   RpcErrorText(status)  Status(StatusCode="Unavailable", Detail="failed to connect")

#include <grpcpp/support/status.h>

#include <string>

namespace protocol {

// Name of a status code in PascalCase; a number outside the known codes comes back as decimal text.
std::string StatusCodeName(grpc::StatusCode code);

// The error text of a finished call: its code name and its detail (possibly empty).
std::string RpcErrorText(const grpc::Status& status);

}  // namespace protocol
