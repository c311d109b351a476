/*
 * Packs arrays, vectors and 64-bit integers into the int and string entries of one shared
 * preference store, and unpacks them again. Array setters build a byte block that starts with a
 * type tag, encode it as base64 and write it as one string. Getters reverse this and check the
 * decoded block before using it, so a mismatch ends in an error line and an empty result. Single
 * vectors, quaternions and colours travel through the float array path, while strings keep their
 * text outside the block and store just their lengths in it.
 */
#include "foundation/prefs/PrefsExtensions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <optional>
#include <string_view>

#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "foundation/prefs/Base64.h"

namespace HolmGames::Utilities {
namespace {

using engine::Logger;
using Block = std::vector<std::uint8_t>;
using ArrayType = PrefsExtensions::ArrayType;

engine::PreferenceStore& Store() {
    return engine::Prefs::Store();
}

// Takes the raw byte because a stored tag need not be a known enumerator. A tag of 9, for example,
// falls out of the switch and is named "9".
std::string ArrayTypeName(std::uint8_t tag) {
    switch (static_cast<ArrayType>(tag)) {
        case ArrayType::Float:
            return "Float";
        case ArrayType::Int32:
            return "Int32";
        case ArrayType::Bool:
            return "Bool";
        case ArrayType::String:
            return "String";
        case ArrayType::Vector2:
            return "Vector2";
        case ArrayType::Vector3:
            return "Vector3";
        case ArrayType::Quaternion:
            return "Quaternion";
        case ArrayType::Color:
            return "Color";
    }
    return std::to_string(tag);
}

void LogCorrupt(const std::string& key) {
    Logger::Error("Corrupt preference file for " + key);
}

// The store reports nothing, but a failing backend may throw; a setter answers false then.
bool TrySetString(const std::string& key, const std::string& text) {
    try {
        Store().SetString(key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void PutWord(Block& block, std::uint32_t word) {
    // Shifting, instead of copying memory, fixes the order as low byte first on any host:
    // 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<std::uint8_t>(word >> shift));
}

// Does no bounds check: the caller must have made sure that at + 3 lies inside the block. Each
// byte is widened to 32 unsigned bits before its shift, so a top byte of 0x80 or more does not run
// into a sign bit.
std::uint32_t ReadWord(const Block& block, std::size_t at) {
    return std::uint32_t{block[at]} | (std::uint32_t{block[at + 1]} << 8) |
           (std::uint32_t{block[at + 2]} << 16) | (std::uint32_t{block[at + 3]} << 24);
}

std::uint32_t FloatWord(float v) {
    return std::bit_cast<std::uint32_t>(v);
}
float WordFloat(std::uint32_t w) {
    return std::bit_cast<float>(w);
}

// Word arrays: each element is K words in the component order of its type.
template <typename T, std::size_t K>
struct WordCodec;

// The general template is declared without a body, so a pairing of type and word count that has no
// specialization here fails to compile. In each specialization Put must write exactly K words and
// Get must read them in the same order, because GetValue computes offsets from K.
template <>
struct WordCodec<int, 1> {
    // Negative values pass through the unsigned form and back: -1 is stored as 0xFFFFFFFF and read
    // as -1.
    static void Put(Block& b, int v) { PutWord(b, static_cast<std::uint32_t>(v)); }
    static int Get(const std::uint32_t* w) { return static_cast<int>(w[0]); }
};
template <>
struct WordCodec<float, 1> {
    static void Put(Block& b, float v) { PutWord(b, FloatWord(v)); }
    static float Get(const std::uint32_t* w) { return WordFloat(w[0]); }
};
template <>
struct WordCodec<engine::Vector2, 2> {
    static void Put(Block& b, engine::Vector2 v) {
        PutWord(b, FloatWord(v.x));
        PutWord(b, FloatWord(v.y));
    }
    static engine::Vector2 Get(const std::uint32_t* w) { return {WordFloat(w[0]), WordFloat(w[1])}; }
};
template <>
struct WordCodec<engine::Vector3, 3> {
    static void Put(Block& b, engine::Vector3 v) {
        PutWord(b, FloatWord(v.x));
        PutWord(b, FloatWord(v.y));
        PutWord(b, FloatWord(v.z));
    }
    static engine::Vector3 Get(const std::uint32_t* w) {
        return {WordFloat(w[0]), WordFloat(w[1]), WordFloat(w[2])};
    }
};
template <>
struct WordCodec<engine::Quaternion, 4> {
    // The order x, y, z, w is part of the persisted form, so changing it in both Put and Get would
    // still misread values stored earlier.
    static void Put(Block& b, engine::Quaternion q) {
        PutWord(b, FloatWord(q.x));
        PutWord(b, FloatWord(q.y));
        PutWord(b, FloatWord(q.z));
        PutWord(b, FloatWord(q.w));
    }
    static engine::Quaternion Get(const std::uint32_t* w) {
        return {WordFloat(w[0]), WordFloat(w[1]), WordFloat(w[2]), WordFloat(w[3])};
    }
};
template <>
struct WordCodec<engine::Color, 4> {
    static void Put(Block& b, engine::Color c) {
        PutWord(b, FloatWord(c.r));
        PutWord(b, FloatWord(c.g));
        PutWord(b, FloatWord(c.b));
        PutWord(b, FloatWord(c.a));
    }
    static engine::Color Get(const std::uint32_t* w) {
        return {WordFloat(w[0]), WordFloat(w[1]), WordFloat(w[2]), WordFloat(w[3])};
    }
};

// Common writer for the fixed-size element types. Two Vector3 values take 1 + 4 * 3 * 2 = 25 bytes
// before encoding. An empty array still stores its tag byte, so the key exists afterwards and
// reads back as an empty array without an error line.
template <typename T, std::size_t K>
bool SetValue(const std::string& key, ArrayType tag, const std::vector<T>& values) {
    Block block;
    block.reserve(1 + 4 * K * values.size());
    block.push_back(static_cast<std::uint8_t>(tag));
    for (const T& v : values)
        WordCodec<T, K>::Put(block, v);
    return TrySetString(key, Base64::Encode(block));
}

// Common reader matching SetValue; T, K and tag must be the ones used for writing. The length is
// tested before the tag, so an array of another kind whose size does not fit K is reported as
// corrupt: one stored int leaves 4 bytes after the tag, which is no multiple of the 8 a Vector2
// needs.
template <typename T, std::size_t K>
std::vector<T> GetValue(const std::string& key, ArrayType tag) {
    if (!Store().HasKey(key))
        return {};
    const std::optional<Block> block = Base64::Decode(Store().GetString(key));
    // An empty block has no tag byte, so it fails the length test too.
    if (!block || block->empty() || (block->size() - 1) % (4 * K) != 0) {
        LogCorrupt(key);
        return {};
    }
    // Lengths alone cannot tell kinds apart, since an int and a float array of the same size have
    // equally long blocks.
    if ((*block)[0] != static_cast<std::uint8_t>(tag)) {
        Logger::Error(key + " is not a " + ArrayTypeName(static_cast<std::uint8_t>(tag)) + " array");
        return {};
    }
    const std::size_t count = (block->size() - 1) / (4 * K);
    std::vector<T> values;
    values.reserve(count);
    std::array<std::uint32_t, K> words{};
    // The offset skips the tag byte and then counts whole words: for K = 3, element 1 and
    // component 2 it is 1 + 4 * (1 * 3 + 2) = 21. The length test above guarantees that the last
    // word ends exactly at the block's end.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t c = 0; c < K; ++c)
            words[c] = ReadWord(*block, 1 + 4 * (i * K + c));
        values.push_back(WordCodec<T, K>::Get(words.data()));
    }
    return values;
}

template <typename T>
std::vector<T> Copies(const T& value, int count) {
    // The clamp comes before the cast because a negative count converted to size_t would turn into
    // an enormous size.
    return std::vector<T>(static_cast<std::size_t>(std::max(count, 0)), value);
}

// One step through UTF-8 text as UTF-16 would count it: a code point above U+FFFF takes two units, every
// other one a single unit. A byte that starts no valid sequence counts as one unit on its own, the way a
// replacement character would, so any byte string round-trips.
struct Utf8Step {
    std::size_t bytes;
    int units;
};

// The caller must pass an at inside the text. The result covers at least one byte, which is what
// lets the loops below finish.
Utf8Step NextUtf16Step(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Also answers false past the end of the text, so a sequence cut off there falls through to
    // the single-byte result.
    const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {1, 1};
    // Lead bytes 0xC0 and 0xC1 are left out because they could only encode code points that fit in
    // one byte.
    if (lead >= 0xC2 && lead <= 0xDF && continuation(at + 1))
        return {2, 1};
    if (lead >= 0xE0 && lead <= 0xEF && continuation(at + 1) && continuation(at + 2)) {
        const unsigned char second = byte(at + 1);
        // These two tests exclude three-byte forms of code points below U+0800 and the range
        // U+D800 to U+DFFF, which UTF-8 does not allow.
        const bool overlong = lead == 0xE0 && second < 0xA0;
        const bool surrogate = lead == 0xED && second >= 0xA0;
        if (!overlong && !surrogate)
            return {3, 1};
    }
    if (lead >= 0xF0 && lead <= 0xF4 && continuation(at + 1) && continuation(at + 2) &&
        continuation(at + 3)) {
        const unsigned char second = byte(at + 1);
        // A second byte below 0x90 after 0xF0 would encode something below U+10000, and one of
        // 0x90 or more after 0xF4 would go past U+10FFFF.
        const bool overlong = lead == 0xF0 && second < 0x90;
        const bool beyondUnicode = lead == 0xF4 && second >= 0x90;
        if (!overlong && !beyondUnicode)
            return {4, 2};
    }
    return {1, 1};
}

// An e with acute accent followed by an emoji above U+FFFF is 2 + 4 bytes but 1 + 2 = 3 units.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = NextUtf16Step(text, at);
        at += step.bytes;
        units += static_cast<std::size_t>(step.units);
    }
    return units;
}

// Byte length of the prefix of text that holds exactly `units` UTF-16 units, or none when the text is too
// short or the count ends inside a surrogate pair (neither is something SetStringArray writes).
std::optional<std::size_t> PrefixBytes(std::string_view text, std::size_t units) {
    std::size_t at = 0;
    std::size_t counted = 0;
    // Must advance by the same steps as Utf16Length, or the stored lengths would cut the joined
    // text in the wrong places. A count of 0 skips the loop and gives a prefix of 0 bytes.
    while (counted < units) {
        if (at >= text.size())
            return std::nullopt;
        const Utf8Step step = NextUtf16Step(text, at);
        counted += static_cast<std::size_t>(step.units);
        at += step.bytes;
    }
    // A two-unit step can jump past the target: asking for 1 unit of a text that starts with a
    // four-byte character counts 2 and yields none.
    if (counted != units)
        return std::nullopt;
    return at;
}

}  // namespace

bool PrefsExtensions::HasKey(const std::string& name) {
    return Store().HasKey(name);
}

void PrefsExtensions::DeleteAll() {
    Store().DeleteAll();
}

bool PrefsExtensions::SetBool(const std::string& name, bool value) {
    try {
        Store().SetInt(name, value ? 1 : 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool PrefsExtensions::GetBool(const std::string& name) {
    return Store().GetInt(name, 0) == 1;
}

bool PrefsExtensions::GetBool(const std::string& name, bool defaultValue) {
    // The default passes through the same int form as a stored value, so a stored 2 reads false
    // even when defaultValue is true.
    return Store().GetInt(name, defaultValue ? 1 : 0) == 1;
}

// Splits the value into two 32-bit halves: 4294967298, which is 2^32 + 2, is stored as low 2 and
// high 1. The plain key itself is not written, so HasKey finds a long only under one of the
// suffixed names.
void PrefsExtensions::SetLong(const std::string& key, std::int64_t value) {
    Store().SetInt(key + "_lowBits", static_cast<std::int32_t>(value));
    Store().SetInt(key + "_highBits", static_cast<std::int32_t>(value >> 32));
}

std::int64_t PrefsExtensions::GetLong(const std::string& key) {
    return GetLong(key, 0);
}

// The low half goes through uint32_t before it is combined. For a stored low of -2, direct
// widening would extend the sign and overwrite the high half with ones.
std::int64_t PrefsExtensions::GetLong(const std::string& key, std::int64_t defaultValue) {
    const auto defaultBits = static_cast<std::uint64_t>(defaultValue);
    const int low = Store().GetInt(key + "_lowBits", static_cast<std::int32_t>(defaultBits & 0xFFFFFFFFu));
    const int high = Store().GetInt(key + "_highBits", static_cast<std::int32_t>(defaultBits >> 32));
    // Unsigned arithmetic: the high half moves into the sign bit without a signed shift.
    const std::uint64_t bits =
        (std::uint64_t{static_cast<std::uint32_t>(high)} << 32) | static_cast<std::uint32_t>(low);
    return static_cast<std::int64_t>(bits);
}

// Stored under the Float tag, not the Vector2 one, as are the three setters below. GetVector2
// therefore reads these entries, while one written by SetVector2Array is logged as the wrong kind
// and gives the zero vector.
bool PrefsExtensions::SetVector2(const std::string& key, engine::Vector2 vector) {
    return SetFloatArray(key, {vector.x, vector.y});
}

bool PrefsExtensions::SetVector3(const std::string& key, engine::Vector3 vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

bool PrefsExtensions::SetQuaternion(const std::string& key, engine::Quaternion vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z, vector.w});
}

bool PrefsExtensions::SetColor(const std::string& key, engine::Color color) {
    return SetFloatArray(key, {color.r, color.g, color.b, color.a});
}

engine::Vector2 PrefsExtensions::GetVector2(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    // The test is for too few components, and extra ones are ignored: an entry written by
    // SetQuaternion reads here as its x and y.
    return f.size() < 2 ? engine::Vector2::Zero() : engine::Vector2{f[0], f[1]};
}

engine::Vector3 PrefsExtensions::GetVector3(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 3 ? engine::Vector3::Zero() : engine::Vector3{f[0], f[1], f[2]};
}

engine::Quaternion PrefsExtensions::GetQuaternion(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    // Missing, damaged and wrongly typed entries all arrive as an empty array, so one size test
    // covers them together.
    return f.size() < 4 ? engine::Quaternion::Identity() : engine::Quaternion{f[0], f[1], f[2], f[3]};
}

engine::Color PrefsExtensions::GetColor(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 4 ? engine::Color::Clear() : engine::Color{f[0], f[1], f[2], f[3]};
}

engine::Vector2 PrefsExtensions::GetVector2(const std::string& key, engine::Vector2 defaultValue) {
    // The key is checked first because the zero vector returned by the one-argument form could
    // equally be a stored value.
    return HasKey(key) ? GetVector2(key) : defaultValue;
}

engine::Vector3 PrefsExtensions::GetVector3(const std::string& key, engine::Vector3 defaultValue) {
    return HasKey(key) ? GetVector3(key) : defaultValue;
}

engine::Quaternion PrefsExtensions::GetQuaternion(const std::string& key, engine::Quaternion defaultValue) {
    return HasKey(key) ? GetQuaternion(key) : defaultValue;
}

engine::Color PrefsExtensions::GetColor(const std::string& key, engine::Color defaultValue) {
    return HasKey(key) ? GetColor(key) : defaultValue;
}

// The tag and the template arguments form a pair with those in GetIntArray; the same holds for
// each typed setter and getter below.
bool PrefsExtensions::SetIntArray(const std::string& key, const std::vector<int>& intArray) {
    return SetValue<int, 1>(key, ArrayType::Int32, intArray);
}

std::vector<int> PrefsExtensions::GetIntArray(const std::string& key) {
    return GetValue<int, 1>(key, ArrayType::Int32);
}

std::vector<int> PrefsExtensions::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    // The choice depends on the key's presence, not on the result's size, so a stored empty array
    // comes back empty and not as copies of the default.
    return HasKey(key) ? GetIntArray(key) : Copies(defaultValue, defaultSize);
}

bool PrefsExtensions::SetFloatArray(const std::string& key, const std::vector<float>& floatArray) {
    return SetValue<float, 1>(key, ArrayType::Float, floatArray);
}

std::vector<float> PrefsExtensions::GetFloatArray(const std::string& key) {
    return GetValue<float, 1>(key, ArrayType::Float);
}

std::vector<float> PrefsExtensions::GetFloatArray(const std::string& key, float defaultValue,
                                                  int defaultSize) {
    return HasKey(key) ? GetFloatArray(key) : Copies(defaultValue, defaultSize);
}

bool PrefsExtensions::SetVector2Array(const std::string& key,
                                      const std::vector<engine::Vector2>& vector2Array) {
    // Elements are laid flat, so (1, 2) and (3, 4) become the words 1, 2, 3, 4 behind the tag, 17
    // bytes in all.
    return SetValue<engine::Vector2, 2>(key, ArrayType::Vector2, vector2Array);
}

std::vector<engine::Vector2> PrefsExtensions::GetVector2Array(const std::string& key) {
    return GetValue<engine::Vector2, 2>(key, ArrayType::Vector2);
}

std::vector<engine::Vector2> PrefsExtensions::GetVector2Array(const std::string& key,
                                                              engine::Vector2 defaultValue, int defaultSize) {
    return HasKey(key) ? GetVector2Array(key) : Copies(defaultValue, defaultSize);
}

bool PrefsExtensions::SetVector3Array(const std::string& key,
                                      const std::vector<engine::Vector3>& vector3Array) {
    return SetValue<engine::Vector3, 3>(key, ArrayType::Vector3, vector3Array);
}

std::vector<engine::Vector3> PrefsExtensions::GetVector3Array(const std::string& key) {
    return GetValue<engine::Vector3, 3>(key, ArrayType::Vector3);
}

std::vector<engine::Vector3> PrefsExtensions::GetVector3Array(const std::string& key,
                                                              engine::Vector3 defaultValue, int defaultSize) {
    return HasKey(key) ? GetVector3Array(key) : Copies(defaultValue, defaultSize);
}

bool PrefsExtensions::SetQuaternionArray(const std::string& key,
                                         const std::vector<engine::Quaternion>& quaternionArray) {
    // Quaternion and colour arrays have the same block shape of four float words per element, so
    // the tag is the one thing that stops GetColorArray from accepting this entry.
    return SetValue<engine::Quaternion, 4>(key, ArrayType::Quaternion, quaternionArray);
}

std::vector<engine::Quaternion> PrefsExtensions::GetQuaternionArray(const std::string& key) {
    return GetValue<engine::Quaternion, 4>(key, ArrayType::Quaternion);
}

std::vector<engine::Quaternion> PrefsExtensions::GetQuaternionArray(const std::string& key,
                                                                    engine::Quaternion defaultValue,
                                                                    int defaultSize) {
    return HasKey(key) ? GetQuaternionArray(key) : Copies(defaultValue, defaultSize);
}

bool PrefsExtensions::SetColorArray(const std::string& key, const std::vector<engine::Color>& colorArray) {
    return SetValue<engine::Color, 4>(key, ArrayType::Color, colorArray);
}

std::vector<engine::Color> PrefsExtensions::GetColorArray(const std::string& key) {
    return GetValue<engine::Color, 4>(key, ArrayType::Color);
}

std::vector<engine::Color> PrefsExtensions::GetColorArray(const std::string& key, engine::Color defaultValue,
                                                          int defaultSize) {
    return HasKey(key) ? GetColorArray(key) : Copies(defaultValue, defaultSize);
}

bool PrefsExtensions::SetBoolArray(const std::string& key, const std::vector<bool>& boolArray) {
    const std::size_t count = boolArray.size();
    // One tag byte, four count bytes and the bits rounded up to whole bytes: 10 bools need 5 + 2 =
    // 7 bytes. The count is stored because the byte length alone cannot tell 10 bools from 16.
    // Starting from zeros lets the loop below set just the true bits.
    Block block(5 + (count + 7) / 8, 0);
    block[0] = static_cast<std::uint8_t>(ArrayType::Bool);
    const auto storedCount = static_cast<std::uint32_t>(count);
    for (int i = 0; i < 4; ++i)
        block[1 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(storedCount >> (8 * i));
    for (std::size_t i = 0; i < count; ++i) {
        // Element 9 lands in byte 5 + 1 = 6 at bit 1.
        if (boolArray[i])
            block[5 + i / 8] = static_cast<std::uint8_t>(block[5 + i / 8] | (1u << (i % 8)));
    }
    return TrySetString(key, Base64::Encode(block));
}

std::vector<bool> PrefsExtensions::GetBoolArray(const std::string& key) {
    if (!Store().HasKey(key))
        return {};
    const std::optional<Block> block = Base64::Decode(Store().GetString(key));
    // Five bytes, the tag and the count, are the smallest complete block, and that is also how an
    // empty bool array is stored.
    if (!block || block->size() < 5) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<std::uint8_t>(ArrayType::Bool)) {
        Logger::Error(key + " is not a boolean array");
        return {};
    }
    // Bits the block does not hold read false; only a negative count, or one so far past the stored bits
    // that it could only be damage, is refused rather than allocated.
    const auto count = static_cast<std::int32_t>(ReadWord(*block, 1));
    // Cannot wrap below zero, since the size was checked to be at least 5 above. A 7-byte block
    // holds 16 bits.
    const std::size_t storedBits = (block->size() - 5) * 8;
    if (count < 0 || static_cast<std::size_t>(count) > storedBits + kMaxUnstoredBools) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> values(static_cast<std::size_t>(count));
    // Both limits are needed: the count stops before the unused bits of the last byte, and
    // storedBits stops before the end of the block. Elements not reached keep the false the vector
    // was created with.
    for (std::size_t i = 0; i < values.size() && i < storedBits; ++i)
        values[i] = (((*block)[5 + i / 8] >> (i % 8)) & 1u) != 0;
    return values;
}

std::vector<bool> PrefsExtensions::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    return HasKey(key) ? GetBoolArray(key) : Copies(defaultValue, defaultSize);
}

// Stores {"ab", "c"} as "AwIB|abc": the header bytes 3, 2 and 1 are the tag and the two lengths,
// and the text follows the bar unencoded.
bool PrefsExtensions::SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
    Block header;
    header.reserve(stringArray.size() + 1);
    header.push_back(static_cast<std::uint8_t>(ArrayType::String));
    std::string joined;
    for (const std::string& s : stringArray) {
        const std::size_t units = Utf16Length(s);
        // Checked before the narrowing cast below, so each length fits its byte. Returning here
        // leaves any earlier value under the key as it was, since the store is written only after
        // the loop.
        if (units > static_cast<std::size_t>(kMaxStringUnits)) {
            Logger::Error("Can't save strings longer than " + std::to_string(kMaxStringUnits) +
                          " UTF-16 units in the string array when setting " + key);
            return false;
        }
        header.push_back(static_cast<std::uint8_t>(units));
        joined += s;
    }
    return TrySetString(key, Base64::Encode(header) + "|" + joined);
}

std::vector<std::string> PrefsExtensions::GetStringArray(const std::string& key) {
    if (!Store().HasKey(key))
        return {};
    const std::string text = Store().GetString(key);
    // The first bar ends the header because '|' is not a base64 character; later bars belong to
    // the strings themselves.
    const std::size_t bar = text.find('|');
    // A header holds at least the tag byte, which takes 4 base64 characters.
    if (bar == std::string::npos || bar < 4) {
        LogCorrupt(key);
        return {};
    }
    const std::optional<Block> header = Base64::Decode(std::string_view(text).substr(0, bar));
    if (!header || header->empty()) {
        LogCorrupt(key);
        return {};
    }
    if ((*header)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
        Logger::Error(key + " is not a string array");
        return {};
    }
    std::vector<std::string> values;
    values.reserve(header->size() - 1);
    std::string_view rest = std::string_view(text).substr(bar + 1);
    for (std::size_t i = 1; i < header->size(); ++i) {
        // Each header byte is a length in UTF-16 units, converted to bytes against the text that
        // is still left. One length that does not fit discards the strings already read as well,
        // so the caller gets no partial array.
        const std::optional<std::size_t> bytes = PrefixBytes(rest, (*header)[i]);
        if (!bytes) {
            LogCorrupt(key);
            return {};
        }
        values.emplace_back(rest.substr(0, *bytes));
        rest.remove_prefix(*bytes);
    }
    return values;
}

std::vector<std::string> PrefsExtensions::GetStringArray(const std::string& key,
                                                         const std::string& defaultValue, int defaultSize) {
    return HasKey(key) ? GetStringArray(key) : Copies(defaultValue, defaultSize);
}

// Looks just at the tag and not at the rest of the block, so a kind is logged even where the
// matching getter would reject the length. The part before a bar is decoded because string arrays
// carry their raw text behind it.
void PrefsExtensions::ShowArrayType(const std::string& key) {
    const std::string text = Store().GetString(key, "");
    const std::size_t bar = text.find('|');
    const std::string_view packed = std::string_view(text).substr(0, bar);  // npos keeps the whole text
    const std::optional<Block> block = Base64::Decode(packed);
    if (!block) {
        LogCorrupt(key);
        return;
    }
    if (block->empty())
        return;
    Logger::Log(key + " is a " + ArrayTypeName((*block)[0]) + " array");
}

}  // namespace HolmGames::Utilities
