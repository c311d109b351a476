#pragma once
// An int bound to one preference key. Holds no value of its own: every read asks the store, so copies of a
// wrapper and other wrappers of the same key always agree.
//
//   Value()           reads; a missing key first gets the default stored (not saved)
//   SetValue(v)       stores and saves the store
//   Delete()          removes the key (not saved); the next read stores the default again
//   + - += -= ++ --   read, compute with 32-bit wrap-around, store and save; the result is bound to the
//                     same key and default, so `level++` keeps `level` on its key
//   operator int      as Value();  ToString() decimal text

#include <string>

namespace Helper::Variables {

class SavedInt {
public:
    SavedInt(std::string key, int defaultValue);

    int Value() const;
    void SetValue(int value) const;
    void Delete() const;

    operator int() const { return Value(); }  // NOLINT: reads like the int it stands for
    std::string ToString() const;

    friend SavedInt operator+(const SavedInt& a, int b);
    friend SavedInt operator-(const SavedInt& a, int b);
    SavedInt& operator+=(int b);
    SavedInt& operator-=(int b);
    SavedInt& operator++();
    SavedInt operator++(int);
    SavedInt& operator--();
    SavedInt operator--(int);

private:
    // Store value + delta or value - delta (wrapping) and save.
    void Add(int delta) const;
    void Subtract(int delta) const;

    int _defaultValue;
    std::string _key;
};

}  // namespace Helper::Variables
