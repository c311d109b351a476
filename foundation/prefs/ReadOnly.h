#pragma once
// Values that only their owner's stored data sets (a settings file, the scene builder); nothing changes them
// afterwards.
//
//   ReadOnly<T>(value)     holds value; a default-constructed one holds T{}
//   Value(), operator T    the held value
//   ReadOnlyFloat, ReadOnlyInt, ReadOnlyString

#include <string>
#include <utility>

namespace HolmGames::DataStructures::ReadOnlyData {

template <typename T>
class ReadOnly {
public:
    ReadOnly() = default;
    explicit ReadOnly(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    operator T() const { return _value; }  // NOLINT: reads like the value it holds

private:
    T _value{};
};

class ReadOnlyFloat : public ReadOnly<float> {
public:
    using ReadOnly<float>::ReadOnly;
};
class ReadOnlyInt : public ReadOnly<int> {
public:
    using ReadOnly<int>::ReadOnly;
};
class ReadOnlyString : public ReadOnly<std::string> {
public:
    using ReadOnly<std::string>::ReadOnly;
};

}  // namespace HolmGames::DataStructures::ReadOnlyData
