/*
 * Pins the text that StatusCodeName gives for gRPC status codes and the one-line form that
 * RpcErrorText builds from a whole grpc::Status. Both tests compare exact strings, so a change of
 * spelling, quoting or spacing in either function fails here.
 */
#include <gtest/gtest.h>

#include "protocol/RpcStatusText.h"

namespace {

using protocol::RpcErrorText;
using protocol::StatusCodeName;

TEST(RpcStatusTextTest, NamesEveryCode) {
    // All 17 codes, 0 to 16, are listed. OK stays in capitals, while the others become camel case
    // without underscores, as DATA_LOSS does in "DataLoss".
    const std::pair<grpc::StatusCode, const char*> names[] = {
        {grpc::StatusCode::OK, "OK"},
        {grpc::StatusCode::CANCELLED, "Cancelled"},
        {grpc::StatusCode::UNKNOWN, "Unknown"},
        {grpc::StatusCode::INVALID_ARGUMENT, "InvalidArgument"},
        {grpc::StatusCode::DEADLINE_EXCEEDED, "DeadlineExceeded"},
        {grpc::StatusCode::NOT_FOUND, "NotFound"},
        {grpc::StatusCode::ALREADY_EXISTS, "AlreadyExists"},
        {grpc::StatusCode::PERMISSION_DENIED, "PermissionDenied"},
        {grpc::StatusCode::RESOURCE_EXHAUSTED, "ResourceExhausted"},
        {grpc::StatusCode::FAILED_PRECONDITION, "FailedPrecondition"},
        {grpc::StatusCode::ABORTED, "Aborted"},
        {grpc::StatusCode::OUT_OF_RANGE, "OutOfRange"},
        {grpc::StatusCode::UNIMPLEMENTED, "Unimplemented"},
        {grpc::StatusCode::INTERNAL, "Internal"},
        {grpc::StatusCode::UNAVAILABLE, "Unavailable"},
        {grpc::StatusCode::DATA_LOSS, "DataLoss"},
        {grpc::StatusCode::UNAUTHENTICATED, "Unauthenticated"},
    };
    for (const auto& [code, name] : names) {
        EXPECT_EQ(StatusCodeName(code), name) << static_cast<int>(code);
    }
    // Numbers outside 0 to 16 have no name and must come back as decimal text, sign included.
    EXPECT_EQ(StatusCodeName(static_cast<grpc::StatusCode>(42)), "42");
    EXPECT_EQ(StatusCodeName(static_cast<grpc::StatusCode>(-1)), "-1");
}

TEST(RpcStatusTextTest, ErrorTextCarriesCodeNameAndDetail) {
    EXPECT_EQ(RpcErrorText(grpc::Status(grpc::StatusCode::UNAVAILABLE, "failed to connect")),
              R"(Status(StatusCode="Unavailable", Detail="failed to connect"))");
    // An empty message still leaves the Detail part in place, with nothing between its quotes.
    EXPECT_EQ(RpcErrorText(grpc::Status(grpc::StatusCode::DEADLINE_EXCEEDED, "")),
              R"(Status(StatusCode="DeadlineExceeded", Detail=""))");
}

}  // namespace
