#pragma once
// The level event kinds the game reports, by the numbers the SDK sends.

#include <cstdint>
#include <string_view>

namespace veko {

enum class LevelStatus : std::int32_t { Fail = 0, Success = 1, Start = 2, Retry = 3, Continue = 4 };

// The member's name ("Fail", "Success", ...); the empty text for any other value.
constexpr std::string_view LevelStatusName(LevelStatus status) {
    switch (status) {
        case LevelStatus::Fail:
            return "Fail";
        case LevelStatus::Success:
            return "Success";
        case LevelStatus::Start:
            return "Start";
        case LevelStatus::Retry:
            return "Retry";
        case LevelStatus::Continue:
            return "Continue";
    }
    return "";
}

}  // namespace veko
