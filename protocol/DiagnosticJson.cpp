/*
 * Prints a message as protobuf JSON and falls back to its short debug text when the conversion
 * reports an error.
 */
#include "protocol/DiagnosticJson.h"

#include <google/protobuf/util/json_util.h>

namespace protocol {

std::string DiagnosticJson(const google::protobuf::Message& message) {
    std::string json;
    if (google::protobuf::util::MessageToJsonString(message, &json).ok()) {
        return json;
    }
    return message.ShortDebugString();
}

}  // namespace protocol
