#include "foundation/helpers/AndroidVersionHelper.h"

#include <string_view>

#include "engine/device/Device.h"
#include "engine/text/NumberText.h"

namespace Core::Helper {

bool AndroidVersionHelper::IsAndroidDevice() {
    return engine::Device::Facts().platform == engine::RuntimePlatform::Android;
}

int AndroidVersionHelper::ApiLevel() {
    const std::string_view operatingSystem = engine::Device::Facts().operatingSystem;
    // No "-" makes the search give -1, and the three characters after it are the first three.
    const std::size_t dash = operatingSystem.find('-');
    const std::size_t from = dash == std::string_view::npos ? 0 : dash + 1;
    if (operatingSystem.size() < from + 3)
        return -1;
    int level = -1;
    if (!engine::NumberText::TryParse(operatingSystem.substr(from, 3), level, engine::NumberStyles::Integer))
        return -1;
    return level;
}

}  // namespace Core::Helper
