// The stored consent texts ("Veko.GDPR"), read from the preference store as the consent screens do.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "sdk/core/Constants.h"
#include "sdk/ui/consent/ConsentTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    engine::Prefs::SetString(veko::Constants::GDPRPrefKey, std::string(fuzz::AsText(data, size)));
    try {
        if (const std::optional<veko::Localization> texts = veko::ConsentTexts::ReadStored())
            protocol::ReadLocalizationJson(protocol::WriteLocalizationJson(&*texts));
    } catch (const std::runtime_error&) {
        // Texts that do not parse: the screens fall back to their own.
    }
    engine::Prefs::Use(nullptr);
    fuzz::CheckLogLines(log);
    return 0;
}
