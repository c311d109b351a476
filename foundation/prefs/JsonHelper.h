#pragma once
// Reads a bare JSON array ("[3,1,2]") by wrapping it as the one field of an object, the only shape an
// object-only JSON reader accepts.
//
//   GetJsonArray<T>(json)   the elements as T; parse and type errors reach the caller as
//                           nlohmann::json::exception (the caller decides what a bad remote value means),
//                           and so does nesting deeper than engine::JsonText::kMaxDepth (a parse error),
//                           which copying the elements would otherwise follow until the stack runs out

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/JsonText.h"

namespace HolmGames::Utilities {

class JsonHelper {
public:
    template <typename T>
    struct Wrapper {
        std::vector<T> array;

        friend void from_json(const nlohmann::json& j, Wrapper& w) { j.at("array").get_to(w.array); }
    };

    template <typename T>
    static std::vector<T> GetJsonArray(const std::string& json) {
        if (const std::optional<std::size_t> at = engine::JsonText::TooDeepAt(json))
            throw nlohmann::json::parse_error::create(
                101, *at + 1, "nested deeper than " + std::to_string(engine::JsonText::kMaxDepth), nullptr);
        return nlohmann::json::parse("{ \"array\": " + json + "}").get<Wrapper<T>>().array;
    }
};

}  // namespace HolmGames::Utilities
