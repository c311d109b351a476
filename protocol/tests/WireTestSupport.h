#pragma once

// Byte helpers shared by the wire tests: bytes are written as hex pairs, "0A 06 0A 01 61".

#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace protocol::testing {

inline std::string Bytes(std::string_view hex) {
    std::string bytes;
    std::string pair;
    for (char c : hex) {
        if (c == ' ') {
            continue;
        }
        pair += c;
        if (pair.size() == 2) {
            bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
            pair.clear();
        }
    }
    return bytes;
}

inline std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char c : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", c);
        if (!hex.empty()) {
            hex += ' ';
        }
        hex += pair;
    }
    return hex;
}

inline std::string Encode(const google::protobuf::Message& message) {
    std::string bytes;
    message.SerializeToString(&bytes);
    return Hex(bytes);
}

// Field-by-field equality including unknown fields, as the library compares.
inline bool SameMessage(const google::protobuf::Message& a, const google::protobuf::Message& b) {
    return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

}  // namespace protocol::testing
