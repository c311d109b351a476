#pragma once
// How the analytics records read and write their JSON members (internal to sdk/analytics).
//
// Writing: a missing text is null. Text is written as UTF-8 with invalid bytes replaced by U+FFFD, since
// JSON cannot carry them and a stored record must never fail to be written.
// Reading, the JSON reader's default rules: an absent member or null leaves the default; a member the record
// does not have is ignored; a member of the wrong type, or a number out of the field's range, throws
// RecordJsonError. Member order is not significant.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veko {

// Records keep their members in the order they were written, so a record read back writes the same text.
using RecordJson = nlohmann::ordered_json;

class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace record_json {

inline RecordJson Text(const std::optional<std::string>& value) {
    return value ? RecordJson(*value) : RecordJson(nullptr);
}

// The object, or RecordJsonError naming `what` when json is no object.
const RecordJson& Object(const RecordJson& json, std::string_view what);
// The member, or nullptr when it is absent or null.
const RecordJson* Member(const RecordJson& object, std::string_view name);

std::optional<std::string> OptionalText(const RecordJson& object, std::string_view name);
// Absent or null: `fallback`.
std::string Text(const RecordJson& object, std::string_view name, const std::string& fallback = {});
std::int32_t Int32(const RecordJson& object, std::string_view name, std::int32_t fallback = 0);
std::int64_t Int64(const RecordJson& object, std::string_view name, std::int64_t fallback = 0);
bool Bool(const RecordJson& object, std::string_view name, bool fallback = false);

// Dumps without spaces; invalid UTF-8 becomes U+FFFD.
std::string Dump(const RecordJson& json);
// Parses a text; RecordJsonError when it is no JSON or nests deeper than engine::JsonText::kMaxDepth.
RecordJson Parse(std::string_view text);

}  // namespace record_json

}  // namespace veko
