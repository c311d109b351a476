#pragma once
// Everyday operations on arrays: any contiguous range (std::vector, std::array, a C array, std::span).
// Random draws use the engine's shared generator.
//
//   First, Last       element 0 / the last; the element type's default for an empty array
//   Contains          true when an element is that very object: elements are handles (pointers, Ref, ...)
//                     whose == compares identity
//   Populate, Reset   every element set to the value (Reset: floats, 0 unless given)
//   Random            a random element; an empty array throws std::out_of_range
//   RandomIndex       a random index in [0, Length); 0 for an empty array
//   Shuffle           in place: for each i from the front, swap with a random j in [i, Length)
//   SubArray          copy of `length` elements from `index`; a range outside the array throws
//                     std::out_of_range
//   Average           floats: sum / Length; 3D vectors: per component; NaN for an empty array
//   Max               floats, starting from 0: only negative numbers give 0
//   Min               floats, starting from the first element; 0 for an empty array
//   MaxDistance       greatest distance from a point, starting from 0
//   MinDistance       smallest distance from a point; -1 for an empty array

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"

struct ArraysExtensions {
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> First(const R& array) {
        using T = std::ranges::range_value_t<R>;
        return std::ranges::empty(array) ? T{} : T(*std::ranges::begin(array));
    }

    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> Last(const R& array) {
        using T = std::ranges::range_value_t<R>;
        return std::ranges::empty(array) ? T{} : T(*std::prev(std::ranges::end(array)));
    }

    template <std::ranges::input_range R, typename E>
    static bool Contains(const R& array, const E& element) {
        for (const auto& item : array) {
            if (item == element)
                return true;
        }
        return false;
    }

    template <std::ranges::random_access_range R, typename V>
    static void Populate(R&& array, const V& value) {
        for (auto&& item : array)
            item = value;
    }

    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> Random(const R& array) {
        if (std::ranges::empty(array))
            throw std::out_of_range("ArraysExtensions::Random: the array is empty");
        return *(std::ranges::begin(array) + RandomIndex(array));
    }

    template <std::ranges::random_access_range R>
    static int RandomIndex(const R& array) {
        return engine::Random::Range(0, LengthOf(array));
    }

    template <std::ranges::random_access_range R>
    static void Shuffle(R&& array) {
        const int length = LengthOf(array);
        const auto begin = std::ranges::begin(array);
        for (int i = 0; i < length; ++i) {
            const int j = engine::Random::Range(i, length);
            std::iter_swap(begin + i, begin + j);
        }
    }

    template <std::ranges::random_access_range R>
    static std::vector<std::ranges::range_value_t<R>> SubArray(const R& data, int index, int length) {
        const auto size = static_cast<std::int64_t>(std::ranges::size(data));
        if (index < 0 || length < 0 || std::int64_t{index} + length > size) {
            throw std::out_of_range("ArraysExtensions::SubArray: the range lies outside the array");
        }
        const auto from = std::ranges::begin(data) + index;
        return std::vector<std::ranges::range_value_t<R>>(from, from + length);
    }

    static float Average(std::span<const float> array);
    static engine::Vector3 Average(std::span<const engine::Vector3> array);
    static float Max(std::span<const float> array);
    static float Min(std::span<const float> array);
    static float MaxDistance(std::span<const engine::Vector3> array, engine::Vector3 fromPoint);
    static float MinDistance(std::span<const engine::Vector3> array, engine::Vector3 fromPoint);
    static void Reset(std::span<float> array, float resetValue = 0.0f);

private:
    // Random draws take an int range; arrays beyond it are not a use case.
    template <typename R>
    static int LengthOf(const R& array) {
        return static_cast<int>(
            std::min<std::size_t>(std::ranges::size(array), std::numeric_limits<int>::max()));
    }
};
