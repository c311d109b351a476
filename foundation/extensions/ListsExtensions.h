#pragma once
// Everyday operations on lists (std::vector). Random draws use the engine's shared generator.
//
//   First, Last          element 0 / Count - 1; the element type's default for an empty list
//   RemoveLast           drops the last element; nothing for an empty list
//   Random               a random element; an empty list throws std::out_of_range
//   RandomIndex          a random index in [0, Count); 0 for an empty list
//   Shuffle              in place: for each i from the front, swap with a random j in [i, Count)
//   Max, Min             the element with the greatest / smallest selector value (selector called once
//                        each); ties keep the earliest; the default for an empty list
//   Average              sum / Count of floats; NaN for an empty list
// Helper::Extensions::ListExtensionMethods::Random(collection)   the same pick from any counted collection,
//                        by position in enumeration order

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/random/Random.h"

struct ListsExtensions {
    template <typename T>
    static T First(const std::vector<T>& list) {
        return list.empty() ? T{} : T(list.front());
    }

    template <typename T>
    static T Last(const std::vector<T>& list) {
        return list.empty() ? T{} : T(list.back());
    }

    template <typename T>
    static void RemoveLast(std::vector<T>& list) {
        if (!list.empty())
            list.pop_back();
    }

    template <typename T>
    static T Random(const std::vector<T>& list) {
        if (list.empty())
            throw std::out_of_range("ListsExtensions::Random: the list is empty");
        return list[static_cast<std::size_t>(RandomIndex(list))];
    }

    template <typename T>
    static int RandomIndex(const std::vector<T>& list) {
        return engine::Random::Range(0, CountOf(list));
    }

    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        const int count = CountOf(list);
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(i, count);
            std::iter_swap(list.begin() + i, list.begin() + j);
        }
    }

    template <typename T, typename Selector>
    static T Max(const std::vector<T>& list, Selector&& selector) {
        return Best(list, selector, [](float candidate, float best) { return candidate > best; });
    }

    template <typename T, typename Selector>
    static T Min(const std::vector<T>& list, Selector&& selector) {
        return Best(list, selector, [](float candidate, float best) { return candidate < best; });
    }

    static float Average(const std::vector<float>& list) {
        if (list.empty())
            return std::numeric_limits<float>::quiet_NaN();
        float sum = 0.0f;
        for (float v : list)
            sum += v;
        return sum / static_cast<float>(list.size());
    }

private:
    // Random draws take an int range; lists beyond it are not a use case.
    template <typename T>
    static int CountOf(const std::vector<T>& list) {
        return static_cast<int>(std::min<std::size_t>(list.size(), std::numeric_limits<int>::max()));
    }

    template <typename T, typename Selector, typename Better>
    static T Best(const std::vector<T>& list, Selector& selector, Better better) {
        if (list.empty())
            return T{};
        std::size_t bestIndex = 0;
        float bestValue = static_cast<float>(selector(list[0]));
        for (std::size_t i = 1; i < list.size(); ++i) {
            const float value = static_cast<float>(selector(list[i]));
            if (better(value, bestValue)) {
                bestIndex = i;
                bestValue = value;
            }
        }
        return list[bestIndex];
    }
};

namespace Helper::Extensions {

struct ListExtensionMethods {
    // A random element of any counted collection, by its position in enumeration order; an empty one throws
    // std::out_of_range.
    template <typename Collection>
    static auto Random(const Collection& collection) {
        const auto count =
            static_cast<int>(std::min<std::size_t>(collection.size(), std::numeric_limits<int>::max()));
        if (count == 0)
            throw std::out_of_range("ListExtensionMethods::Random: the collection is empty");
        auto it = collection.begin();
        std::advance(it, engine::Random::Range(0, count));
        return *it;
    }
};

}  // namespace Helper::Extensions
