#pragma once
// Reads a bare JSON array ("[3,1,2]") by wrapping it as the one field of an object, the only shape an
// object-only JSON reader accepts.
//
//   GetJsonArray<T>(json)   the elements as T; parse and type errors reach the caller as
//                           nlohmann::json::exception (the caller decides what a bad remote value means)

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
        return nlohmann::json::parse("{ \"array\": " + json + "}").get<Wrapper<T>>().array;
    }
};

}  // namespace HolmGames::Utilities
