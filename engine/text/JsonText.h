#pragma once
// Reading an outside JSON text safely: a bounded nesting depth and every failure as a reason, never an
// exception.
//
//   JsonText::Parse(text, whyNot)        the value, or nothing with the reason in whyNot: "not JSON (at byte
//                                        N)", "not JSON (nested deeper than 64 at byte N)" or "not JSON (a
//                                        number out of range)"; the reason never quotes the text, which may
//                                        hold secrets. Parse<nlohmann::ordered_json> keeps member order.
//   JsonText::TooDeepAt(text)            the byte offset of the first '[' or '{' that opens a level deeper
//                                        than kMaxDepth; nothing when the text stays within it
//   JsonText::TooDeepAt(text, max)       the same with another limit
//
// The JSON library parses any depth, but copying, dumping or converting a value recurses once per level, so
// a text nested a few thousand deep exhausts the stack: readers refuse it before they build anything.
// Brackets inside strings do not count; a malformed text is left to the parser to refuse.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    // Far beyond any record, setting or list of this program, far below what the stack can take.
    static constexpr int kMaxDepth = 64;

    static std::optional<std::size_t> TooDeepAt(std::string_view text, int maxDepth = kMaxDepth);

    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, std::string* whyNot = nullptr) {
        std::string reason;
        if (const std::optional<std::size_t> at = TooDeepAt(text)) {
            reason = "not JSON (nested deeper than " + std::to_string(kMaxDepth) + " at byte " +
                     std::to_string(*at) + ")";
        } else {
            try {
                return Json::parse(text);
            } catch (const typename Json::parse_error& e) {
                reason = "not JSON (at byte " + std::to_string(e.byte) + ")";
            } catch (const typename Json::exception&) {
                // A number beyond the largest double ("1e400").
                reason = "not JSON (a number out of range)";
            }
        }
        if (whyNot != nullptr)
            *whyNot = reason;
        return std::nullopt;
    }
};

}  // namespace engine
