#pragma once
// A list of 3D vectors that scene data fills, indexed by int. A key outside the list throws
// std::out_of_range.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

struct ListWrapper {
    std::vector<engine::Vector3> myList;

    ListWrapper() = default;
    explicit ListWrapper(std::vector<engine::Vector3> list) : myList(std::move(list)) {}

    engine::Vector3& operator[](int key) { return myList.at(Index(key)); }
    const engine::Vector3& operator[](int key) const { return myList.at(Index(key)); }

private:
    // A negative key becomes a huge index, which at() rejects like any other outside the list.
    static std::size_t Index(int key) { return static_cast<std::size_t>(key); }
};
