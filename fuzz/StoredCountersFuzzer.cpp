// Counters and stages kept in the preference store: each line "key=integer" is a stored int entry (the
// conversion tracker's "Veko.CVT.*", "PlayerLevelIndex", "Skins: stage"); then a level is won and an ad
// shown, as in play, and the skins model starts with three skins. Whatever was stored, the skins model
// must be in a stage it can leave (Main or Trial).

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "game/core/GameSettings.h"
#include "game/level/LevelsManager.h"
#include "game/skins/EnvironSkinAssetData.h"
#include "game/skins/EnvironSkinData.h"
#include "game/skins/EnvironSkinResources.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "sdk/config/ConversionValueTracker.h"

namespace {

// Seeds an in-memory preference store from the input, then starts the conversion tracker, the
// levels manager and the skins model on top of it, so that each runs against whatever integers
// were stored. StartSkins builds the skins model from three made-up skins and aborts when an
// enabled model ends in a stage other than Main or Trial. The store must be in place before the
// world is built and is detached after the world is gone.
void StartSkins(engine::World& world) {
    using Stage = GlobalSkinsProcessor::SkinChangeStage;
    auto resources = std::make_shared<EnvironSkinResources>();
    GlobalSkinsProcessor::SkinList skins;
    for (const char* name : {"A", "B", "C"}) {
        const std::string templateName = std::string("Env/") + name;
        world.Templates().Register(templateName, [](engine::GameObject&) {});
        resources->Register(std::string("Skins/") + name, std::make_shared<const EnvironSkinAssetData>(templateName));
        auto skin = std::make_shared<EnvironSkinData>();
        skin->name = name;
        skin->assetPath = std::string("Skins/") + name;
        skins.push_back(std::move(skin));
    }
    // This list is static and outlives a single input, so it is emptied before the model starts.
    Gameplay::GameSettings::SkinsOrderNumbered.clear();
    auto* object = engine::GameObject::Create("Skins");
    // The object stays inactive until the model has its skin list and resources; activating it
    // earlier would start the model without them.
    object->SetActive(false);
    auto* model = object->AddComponent<GlobalSkinsProcessor>();
    model->SetEnvironSkinsData(std::move(skins));
    model->resources = resources;
    object->SetActive(true);
    model->GetProgressOnStage(0);
    const Stage stage = model->CurrentStage();
    // A model that is not enabled is exempt from the stage check.
    if (model->Enabled() && stage != Stage::Main && stage != Stage::Trial) {
        std::fprintf(stderr, "the skins model is in stage %d\n", static_cast<int>(stage));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    // A new store for each input keeps entries of an earlier one from leaking into this run.
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    for (const std::string_view line : fuzz::Lines(fuzz::AsText(data, size))) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view text = line.substr(equals + 1);
        int value = 0;
        // Only a leading integer is needed: "k=12abc" stores 12. Text such as "k=abc", "k=+5" or a
        // number too large for an int gives an error, and the entry stays unset.
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
            engine::Prefs::SetInt(std::string(line.substr(0, equals)), value);
    }
    {
        // The inner scope destroys the world before the settings are reset and the store is
        // detached below.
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
        StartSkins(world);
    }
    Gameplay::GameSettings::ResetToDefaults();
    engine::Prefs::Use(nullptr);
    fuzz::CheckLogLines(log);
    return 0;
}
