// Counters kept in the preference store: each line "key=integer" is a stored int entry (the conversion
// tracker's "Veko.CVT.*", "PlayerLevelIndex"); then a level is won and an ad shown, as in play.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "game/level/LevelsManager.h"
#include "sdk/config/ConversionValueTracker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    for (const std::string_view line : fuzz::Lines(fuzz::AsText(data, size))) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view text = line.substr(equals + 1);
        int value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
            engine::Prefs::SetInt(std::string(line.substr(0, equals)), value);
    }
    {
        engine::World world(std::make_shared<engine::ManualClock>());
        veko::ConversionValueTracker& tracker = veko::ConversionValueTracker::Instance();
        tracker.SetAnalyticsLink({});
        tracker.Init();
        tracker.OnLevel(veko::LevelStatus::Success);
        tracker.OnLevel(veko::LevelStatus::Fail);
        tracker.OnImpression(veko::AdUnitType::Interstitial, 0.5f);
        auto* levels = engine::GameObject::Create("levels")->AddComponent<Gameplay::LevelsManager>();
        levels->IncreasePlayerLevelIndex();
        levels->DecreasePlayerLevelIndex();
    }
    engine::Prefs::Use(nullptr);
    fuzz::CheckLogLines(log);
    return 0;
}
