// The cross-promotion cache as found at start: the first line of the input is the stored cache time
// ("Veko.CrossPromoCacheTime"), the rest the stored record ("Veko.CrossPromo"). The cache folder lies in the
// system's temporary folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "sdk/ads/VekoCrossPromo.h"
#include "sdk/core/Constants.h"

namespace {

// Shared by every run and never written to: nothing here downloads a video, so the folder stays empty.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() / "bandsponge-fuzz-cross-promo";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogCapture log;
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.persistentDataPath = DataFolder();
    const engine::ScopedDeviceFacts scope(facts);
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    {
        const std::string_view text = fuzz::AsText(data, size);
        const std::size_t newline = text.find('\n');
        const std::string_view time = text.substr(0, newline);
        const std::string_view record = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        engine::Prefs::SetString(veko::Constants::CrossPromotionCacheTime, std::string(time));
        engine::Prefs::SetString(veko::Constants::CrossPromotionData, std::string(record));

        engine::World world(std::make_shared<engine::ManualClock>());
        veko::VekoCrossPromo* promo =
            engine::GameObject::Create("cross promo")->AddComponent<veko::VekoCrossPromo>();
        promo->Init("fuzz");
        if (promo->Game())
            promo->Game()->ToString();
        promo->VideoPath();
        world.Step(0.1);
    }
    engine::Prefs::Use(nullptr);
    fuzz::CheckLogLines(log);
    return 0;
}
