#pragma once
// One key and value of an analytics event, both as text. The constructor fixes how a value becomes text:
//
//   EventParameter()                    key and value missing
//   (key, int32)                        decimal digits, "-" for negative values, no separators
//   (key, int64)                        the same
//   (key, float) / (key, double)        the invariant general format: "." as decimal point, no separators,
//                                       the shortest text that reads back as the same value ("0.5", "1E-05")
//   (key, text)                         unchanged, also when empty or missing
//
// A bool has no constructor of its own: the SDK writes its flags as "1" / "0" itself, and a caller's typed
// extras give "True" / "False" (ExtraParameters.h).

#include <cstdint>
#include <optional>
#include <string>

namespace veko {

class EventParameter {
public:
    using Text = std::optional<std::string>;

    EventParameter() = default;
    EventParameter(std::string key, std::int32_t value);
    EventParameter(std::string key, std::int64_t value);
    EventParameter(std::string key, float value);
    EventParameter(std::string key, double value);
    EventParameter(std::string key, Text value) : key_(std::move(key)), value_(std::move(value)) {}
    EventParameter(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}
    // A null pointer is a missing value.
    EventParameter(std::string key, const char* value);
    EventParameter(std::string key, bool value) = delete;

    const Text& Key() const { return key_; }
    const Text& Value() const { return value_; }

    friend bool operator==(const EventParameter&, const EventParameter&) = default;

private:
    Text key_;
    Text value_;
};

}  // namespace veko
