/*
 * Reads typed members out of a parsed JSON object and converts JSON to and from text. The typed
 * readers go through Member, which folds an absent member and a null one into the same nullptr, so
 * both take the fallback. A member that is present but of the wrong kind ends in Fail, whose
 * exception names it. Nothing here keeps state between calls.
 */
#include "sdk/analytics/data/RecordJson.h"

#include <limits>
#include <utility>

#include "engine/text/JsonText.h"

namespace veko::record_json {

namespace {

// Being noreturn lets ReadInteger end in a call to it without a return statement.
[[noreturn]] void Fail(std::string_view name, std::string_view expected) {
    throw RecordJsonError("member \"" + std::string(name) + "\" is not " + std::string(expected));
}

template <typename Int>
Int ReadInteger(const RecordJson& object, std::string_view name, Int fallback) {
    const RecordJson* member = Member(object, name);
    if (member == nullptr)
        return fallback;
    // Must be tested first: is_number_integer() is also true for unsigned values, and reading one
    // above the int64 maximum as signed would wrap. For Int32, 3000000000 comes here, exceeds
    // 2147483647 and throws, while -5 takes the signed branch.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            Fail(name, "in range");
        return static_cast<Int>(value);
    }
    if (member->is_number_integer()) {
        const auto value = member->get<std::int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
            Fail(name, "in range");
        return static_cast<Int>(value);
    }
    // A floating-point number lands here even when it is whole, so 3.0 is refused.
    Fail(name, "an integer");
}

}  // namespace

const RecordJson& Object(const RecordJson& json, std::string_view what) {
    if (!json.is_object())
        throw RecordJsonError(std::string(what) + " is not a JSON object");
    return json;
}

const RecordJson* Member(const RecordJson& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return nullptr;
    // Points into object, so it is valid only while that value lives unchanged.
    return &*found;
}

std::optional<std::string> OptionalText(const RecordJson& object, std::string_view name) {
    const RecordJson* member = Member(object, name);
    if (member == nullptr)
        return std::nullopt;
    if (!member->is_string())
        Fail(name, "a text");
    return member->get<std::string>();
}

std::string Text(const RecordJson& object, std::string_view name, const std::string& fallback) {
    return OptionalText(object, name).value_or(fallback);
}

std::int32_t Int32(const RecordJson& object, std::string_view name, std::int32_t fallback) {
    return ReadInteger<std::int32_t>(object, name, fallback);
}

std::int64_t Int64(const RecordJson& object, std::string_view name, std::int64_t fallback) {
    return ReadInteger<std::int64_t>(object, name, fallback);
}

bool Bool(const RecordJson& object, std::string_view name, bool fallback) {
    const RecordJson* member = Member(object, name);
    if (member == nullptr)
        return fallback;
    if (!member->is_boolean())
        Fail(name, "a boolean");
    return member->get<bool>();
}

std::string Dump(const RecordJson& json) {
    // The replace handler matters because the library's default one throws on invalid UTF-8. An
    // indent of -1 keeps the text on one line.
    return json.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

RecordJson Parse(std::string_view text) {
    // Bounded depth: a record with a member nested thousands deep is copied recursively when read.
    std::string whyNot;
    std::optional<RecordJson> json = engine::JsonText::Parse<RecordJson>(text, &whyNot);
    if (!json)
        throw RecordJsonError(whyNot);
    return std::move(*json);
}

}  // namespace veko::record_json
