#pragma once
// Values the preference store cannot hold directly, packed into its int and string entries.
//
//   plain values   HasKey, DeleteAll, Set/GetBool, Set/GetLong,
//                  Set/Get Vector2, Vector3, Quaternion, Color (a Float array of the components)
//   arrays         Set/Get IntArray, FloatArray, Vector2Array, Vector3Array, QuaternionArray, ColorArray,
//                  BoolArray, StringArray; each getter also with (defaultValue, defaultSize)
//   diagnostics    ShowArrayType
//
// Stored forms (persisted, so never change them). Words are 4 bytes little-endian on every host; base64 is
// the standard alphabet with "=" padding.
//   word array    base64(tag byte, then k words per element)           tags Float 0, Int32 1, Vector2 4,
//                                                                      Vector3 5, Quaternion 6, Color 7
//   bool array    base64(2, count as a word, bits LSB first from byte 5)
//   string array  base64(3, one length byte per string) + "|" + the strings joined; lengths are UTF-16 units
//   long          int entries key + "_lowBits" and key + "_highBits"
//   bool          int entry, 1 or 0; only a stored 1 reads true
//
// A stored value that is damaged (bad base64, a length or count that does not fit the block) or of another
// kind is reported through the error log and read as an empty array, or as the vector getters' fallback.
// Nothing here saves the store: values become durable with its next Save(). Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace HolmGames::Utilities {

class PrefsExtensions {
public:
    enum class ArrayType : std::uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7,
    };

    // The longest string a string array can hold, in UTF-16 units (its length is one byte).
    static constexpr int kMaxStringUnits = 255;
    // How many elements a bool array's count may claim beyond its stored bits (they read false).
    static constexpr std::size_t kMaxUnstoredBools = std::size_t{1} << 20;

    static bool HasKey(const std::string& name);
    static void DeleteAll();  // every key of the store goes, not only the packed ones

    static bool SetBool(const std::string& name, bool value);  // false when the store refuses the write
    static bool GetBool(const std::string& name);              // a missing key reads false
    static bool GetBool(const std::string& name, bool defaultValue);

    static void SetLong(const std::string& key, std::int64_t value);
    static std::int64_t GetLong(const std::string& key);  // a missing half reads 0
    static std::int64_t GetLong(const std::string& key,
                                std::int64_t defaultValue);  // ... that half of default

    static bool SetVector2(const std::string& key, engine::Vector2 vector);
    static bool SetVector3(const std::string& key, engine::Vector3 vector);
    static bool SetQuaternion(const std::string& key, engine::Quaternion vector);
    static bool SetColor(const std::string& key, engine::Color color);
    // With fewer stored components than needed: zero vector, identity quaternion, colour (0, 0, 0, 0).
    static engine::Vector2 GetVector2(const std::string& key);
    static engine::Vector3 GetVector3(const std::string& key);
    static engine::Quaternion GetQuaternion(const std::string& key);
    static engine::Color GetColor(const std::string& key);
    // The default only when the key is missing; a damaged value still gives the fallback above.
    static engine::Vector2 GetVector2(const std::string& key, engine::Vector2 defaultValue);
    static engine::Vector3 GetVector3(const std::string& key, engine::Vector3 defaultValue);
    static engine::Quaternion GetQuaternion(const std::string& key, engine::Quaternion defaultValue);
    static engine::Color GetColor(const std::string& key, engine::Color defaultValue);

    // Setters return false when the store refuses the write. Getters return an empty array for a missing key;
    // the forms with a default return defaultSize copies of defaultValue instead (none for a negative size).
    static bool SetIntArray(const std::string& key, const std::vector<int>& intArray);
    static std::vector<int> GetIntArray(const std::string& key);
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);

    static bool SetFloatArray(const std::string& key, const std::vector<float>& floatArray);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);

    static bool SetVector2Array(const std::string& key, const std::vector<engine::Vector2>& vector2Array);
    static std::vector<engine::Vector2> GetVector2Array(const std::string& key);
    static std::vector<engine::Vector2> GetVector2Array(const std::string& key, engine::Vector2 defaultValue,
                                                        int defaultSize);

    static bool SetVector3Array(const std::string& key, const std::vector<engine::Vector3>& vector3Array);
    static std::vector<engine::Vector3> GetVector3Array(const std::string& key);
    static std::vector<engine::Vector3> GetVector3Array(const std::string& key, engine::Vector3 defaultValue,
                                                        int defaultSize);

    static bool SetQuaternionArray(const std::string& key,
                                   const std::vector<engine::Quaternion>& quaternionArray);
    static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key);
    static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key,
                                                              engine::Quaternion defaultValue,
                                                              int defaultSize);

    static bool SetColorArray(const std::string& key, const std::vector<engine::Color>& colorArray);
    static std::vector<engine::Color> GetColorArray(const std::string& key);
    static std::vector<engine::Color> GetColorArray(const std::string& key, engine::Color defaultValue,
                                                    int defaultSize);

    static bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
    // Returns the stored count of bools; bits past the stored bytes read false. A negative count, or one more
    // than kMaxUnstoredBools past the stored bits, is corrupt: an error line and an empty array.
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

    // A string longer than kMaxStringUnits UTF-16 units is refused with an error line; nothing is stored.
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                   int defaultSize);

    // Logs key + " is a " + the stored block's tag name + " array"; nothing for a missing or empty value.
    static void ShowArrayType(const std::string& key);
};

}  // namespace HolmGames::Utilities
