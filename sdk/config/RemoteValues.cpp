/*
 * Resolves a key to a text and turns that text into the type asked for. The typed getters all go
 * through GetValue, which looks at the remote map before the defaults; the override getters first
 * ask the override source and fall back to the plain getters. Reset comes before AddDefaults,
 * since it empties both maps.
 */
#include "sdk/config/RemoteValues.h"

#include "engine/text/NumberText.h"
#include "engine/text/QuotedText.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/RemoteValueDefaults.h"

namespace veko {

namespace {

using engine::NumberFormatError;
using engine::NumberStyles;
using engine::NumberText;

// The message of a getter's exception line: the key and the text that did not read.
NumberFormatError Unreadable(std::string_view key, const std::string& value, std::string_view what) {
    return NumberFormatError("The value " + engine::QuotedText::Prefix(value) + " of " + std::string(key) +
                             " is not " + std::string(what));
}

}  // namespace

// The override source survives a reset. exists_ never goes back to false and only selects the
// wording of GetValue's warning.
void RemoteValues::Reset() {
    exists_ = true;
    defaults_.clear();
    remoteData_.clear();
}

// emplace leaves an existing key alone, so a repeated call changes nothing.
void RemoteValues::AddDefaults() {
    for (const RemoteValueDefault& entry : RemoteValueDefaults()) {
        defaults_.emplace(std::string(entry.key), std::string(entry.value));
    }
}

void RemoteValues::SetRemote(std::string key, std::string value) {
    remoteData_.insert_or_assign(std::move(key), std::move(value));
}

// Presence decides, not content: a remote "" for "first_interstitial_delay_seconds" hides the
// default "30", and GetIntValue then answers -1. The maps' std::less<> lets find take the view
// without building a string.
std::string RemoteValues::GetValue(std::string_view key) const {
    if (const auto remote = remoteData_.find(key); remote != remoteData_.end()) {
        return remote->second;
    }
    if (const auto fallback = defaults_.find(key); fallback != defaults_.end()) {
        return fallback->second;
    }
    if (!exists_) {
        Log::Warn("Remote Data was null and requested key " + std::string(key) + " was not found in defaults",
                  "GetValue");
    } else {
        Log::Warn("Requested key " + std::string(key) + " was neither in Remote or defaults", "GetValue");
    }
    return {};
}

int RemoteValues::GetIntValue(std::string_view key) const {
    const std::string value = GetValue(key);
    // An empty text is an ordinary missing value, so it returns before the parse and logs no
    // exception line.
    if (value.empty()) {
        return -1;
    }
    int number = 0;
    if (!NumberText::TryParse(value, number, NumberStyles::Integer)) {
        Log::Exception(Unreadable(key, value, "an integer"), "GetIntValue");
        return -1;
    }
    return number;
}

bool RemoteValues::GetBoolValue(std::string_view key) const {
    const std::string value = GetValue(key);
    if (value.empty()) {
        return false;
    }
    int number = 0;
    if (!NumberText::TryParse(value, number, NumberStyles::Integer)) {
        Log::Exception(Unreadable(key, value, "an integer"), "GetBoolValue");
        return false;
    }
    // Only 1 is true; 2 and -1 parse but give false.
    return number == 1;
}

double RemoteValues::GetDoubleValue(std::string_view key) const {
    const std::string value = GetValue(key);
    if (value.empty()) {
        return -1.0;
    }
    double number = 0.0;
    // With these styles "1,000" reads as 1000, a text that GetIntValue does not accept.
    if (!NumberText::TryParse(value, number, NumberStyles::Float | NumberStyles::AllowThousands)) {
        Log::Exception(Unreadable(key, value, "a number"), "GetDoubleValue");
        return -1.0;
    }
    return number;
}

float RemoteValues::GetFloatValue(std::string_view key) const {
    const std::string value = GetValue(key);
    if (value.empty()) {
        return -1.0f;
    }
    float number = 0.0f;
    if (!NumberText::TryParse(value, number, NumberStyles::Float | NumberStyles::AllowThousands)) {
        Log::Exception(Unreadable(key, value, "a number"), "GetFloatValue");
        return -1.0f;
    }
    return number;
}

std::string RemoteValues::OverrideText(std::string_view overrideKey) const {
    // Calling an empty std::function would throw, so a missing source is answered here.
    if (!overrideSource_) {
        return {};
    }
    try {
        return overrideSource_(overrideKey);
    } catch (...) {
        // Any failure becomes an empty text, which callers treat as no override; this keeps the
        // getters from throwing.
        return {};
    }
}

bool RemoteValues::HasOverride(std::string_view overrideKey) const {
    return !OverrideText(overrideKey).empty();
}

// With the default "30" and an override "abc", the parse fails, an exception line names the
// override key, and GetIntValue(key) returns 30.
int RemoteValues::GetIntValueWithOverride(std::string_view key, std::string_view overrideKey) const {
    if (HasOverride(overrideKey)) {
        // Asked again: the configuration may have been emptied between the two questions.
        const std::string text = OverrideText(overrideKey);
        int number = 0;
        if (NumberText::TryParse(text, number, NumberStyles::Integer)) {
            return number;
        }
        // A text emptied since the first question is no error and falls through silently.
        if (!text.empty()) {
            Log::Exception(Unreadable(overrideKey, text, "an integer"), "GetIntValueWithOverride");
        }
    }
    return GetIntValue(key);
}

// An empty override cannot blank a value, unlike an empty remote one.
std::string RemoteValues::GetStringValueWithOverride(std::string_view key,
                                                     std::string_view overrideKey) const {
    if (HasOverride(overrideKey)) {
        std::string text = OverrideText(overrideKey);
        if (!text.empty()) {
            return text;
        }
    }
    return GetValue(key);
}

// The parse must come first, as number means nothing until it succeeds: "5" gives true, "-1" and
// "abc" false. An unreadable text is not logged here.
bool RemoteValues::HasStepbackRemoteConfigOverride() const {
    int number = 0;
    return NumberText::TryParse(OverrideText(RemoteConfigGlobalConfigKeys::StepbackConfigId()), number,
                                NumberStyles::Integer) &&
           number != -1;
}

}  // namespace veko
