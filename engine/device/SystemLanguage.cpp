/*
 * Turns a language value into its name by using the enumerator's position as an index into a
 * table.
 */
#include "engine/device/SystemLanguage.h"

#include <array>

namespace engine {

namespace {

// The order must match SystemLanguage exactly, and "Unknown" must stay last because it is also the
// fallback.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

// Catches a language added on one side only, but not two entries swapped.
static_assert(static_cast<std::size_t>(SystemLanguage::Unknown) + 1 == kNames.size());

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative value becomes a huge index in the unsigned cast and so also gets the fallback.
    return index < kNames.size() ? kNames[index] : kNames.back();
}

}  // namespace engine
