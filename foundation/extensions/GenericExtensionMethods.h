#pragma once
// HolmGames::Extensions::GenericExtensionMethods
//
//   GetRandom(list)    a random element of an indexed list; an empty one throws std::out_of_range
//   ToRoman(number)    Roman numerals for 1..3999, "" for 0; anything else throws std::out_of_range with
//                      "insert value betwheen 1 and 3999"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/random/Random.h"

namespace HolmGames::Extensions {

struct GenericExtensionMethods {
    template <typename List>
    static auto GetRandom(const List& list) {
        if (list.size() == 0)
            throw std::out_of_range("GenericExtensionMethods::GetRandom: the list is empty");
        const auto count =
            static_cast<int>(std::min<std::size_t>(list.size(), std::numeric_limits<int>::max()));
        return list[static_cast<std::size_t>(engine::Random::Range(0, count))];
    }

    static std::string ToRoman(int number);
};

}  // namespace HolmGames::Extensions
