/*
 * Formats numbers as text at construction, with one overload per type so that a float is formatted
 * as a float and not widened to double first.
 */
#include "sdk/analytics/events/EventParameter.h"

#include "engine/text/NumberText.h"

namespace veko {

EventParameter::EventParameter(std::string key, std::int32_t value)
    : key_(std::move(key)), value_(engine::NumberText::ToString(value)) {}

EventParameter::EventParameter(std::string key, std::int64_t value)
    : key_(std::move(key)), value_(engine::NumberText::ToString(value)) {}

EventParameter::EventParameter(std::string key, float value)
    : key_(std::move(key)), value_(engine::NumberText::ToString(value)) {}

EventParameter::EventParameter(std::string key, double value)
    : key_(std::move(key)), value_(engine::NumberText::ToString(value)) {}

EventParameter::EventParameter(std::string key, const char* value) : key_(std::move(key)) {
    // Null leaves the value missing, which is distinct from an empty text; building a std::string
    // from null would be undefined.
    if (value != nullptr)
        value_ = std::string(value);
}

}  // namespace veko
