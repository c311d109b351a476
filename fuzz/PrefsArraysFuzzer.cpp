// Packed preference arrays: the input is the stored text of an entry, read back as every kind of array
// and vector. The first byte also gives the size of the getters' defaults.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using HolmGames::Utilities::PrefsExtensions;
    engine::ScopedLogCapture log;
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    const std::string key = "fuzz";
    engine::Prefs::SetString(key, std::string(fuzz::AsText(data, size)));
    const int defaultSize = size == 0 ? 0 : data[0] % 8;
    PrefsExtensions::GetIntArray(key);
    PrefsExtensions::GetIntArray(key, 1, defaultSize);
    PrefsExtensions::GetFloatArray(key);
    PrefsExtensions::GetVector2Array(key);
    PrefsExtensions::GetVector3Array(key);
    PrefsExtensions::GetQuaternionArray(key);
    PrefsExtensions::GetColorArray(key);
    PrefsExtensions::GetBoolArray(key);
    PrefsExtensions::GetBoolArray(key, true, defaultSize);
    PrefsExtensions::GetStringArray(key);
    PrefsExtensions::GetStringArray(key, "x", defaultSize);
    PrefsExtensions::GetVector2(key);
    PrefsExtensions::GetVector3(key);
    PrefsExtensions::GetQuaternion(key);
    PrefsExtensions::GetColor(key);
    PrefsExtensions::ShowArrayType(key);
    // A string array that reads is written again and must read back the same.
    const auto strings = PrefsExtensions::GetStringArray(key);
    if (!strings.empty() && PrefsExtensions::SetStringArray(key, strings) &&
        PrefsExtensions::GetStringArray(key) != strings)
        std::abort();
    engine::Prefs::Use(nullptr);
    fuzz::CheckLogLines(log);
    return 0;
}
