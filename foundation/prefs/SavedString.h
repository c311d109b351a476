#pragma once
// A string bound to one preference key. Reads never write: a missing key gives the default. A write is
// visible at once and becomes durable with the store's next save, whoever triggers it.
//
//   Value()                 the stored string, or the default when the key is missing
//   SetValue(v)             stores without saving
//   operator std::string    as Value()

#include <string>

namespace Core::Helper::Utility {

class SavedString {
public:
    SavedString(std::string keyName, std::string defaultValue);

    std::string Value() const;
    void SetValue(const std::string& value) const;

    operator std::string() const { return Value(); }  // NOLINT: reads like the string it stands for

private:
    std::string keyName;
    std::string defaultValue;
};

}  // namespace Core::Helper::Utility
