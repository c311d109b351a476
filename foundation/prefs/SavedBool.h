#pragma once
// A bool bound to one preference key, stored as int 1 or 0. Holds no value of its own: every read asks the
// store, so wrappers of one key always agree.
//
//   Value()         reads; a missing key first gets the default stored (not saved); only a stored 1 is true
//   SetValue(v)     stores 1 or 0 and saves the store
//   Delete()        removes the key (not saved); the next read stores the default again
//   operator bool   as Value();  ToString() "True" or "False"

#include <string>

namespace Core::Helper {

class SavedBool {
public:
    SavedBool(std::string key, bool defaultValue);

    bool Value() const;
    void SetValue(bool value) const;
    void Delete() const;

    operator bool() const { return Value(); }  // NOLINT: reads like the bool it stands for
    std::string ToString() const;

private:
    bool _defaultValue;
    std::string _key;
};

}  // namespace Core::Helper
