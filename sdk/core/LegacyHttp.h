#pragma once
// Records of the SDK's earlier HTTP transport. Nothing builds or reads them; they keep their names taken.

#include <cstdint>
#include <string>

namespace veko {

enum class SDKError : std::int32_t {
    EncryptionError = 0,
    DecryptionError = 1,
    InvalidRequestURL = 2,
    JSONSerializationError = 3,
    JSONNoDataError = 4,
    Exception = 5,
    RequestError = 6,
};

struct HttpError {
    std::int32_t StatusCode = 0;
    std::string Message;
};

struct RequestError {
    HttpError Error;
    veko::SDKError SDKError = veko::SDKError::EncryptionError;
};

enum class HttpMethod : std::int32_t { Get = 0, Post = 1 };

enum class RequestType : std::int32_t {};

class HttpPaths {
public:
    static std::string GetURL(RequestType /*type*/, bool /*debugMode*/, bool /*developmentMode*/ = false) {
        return {};
    }
};

}  // namespace veko
