/*
 * Keeps the skin assets in a map whose keys use '/' throughout, so registering and loading agree
 * on a path.
 */
#include "game/skins/EnvironSkinResources.h"

#include <algorithm>
#include <filesystem>

void EnvironSkinResources::Register(const std::string& path,
                                    std::shared_ptr<const EnvironSkinAssetData> asset) {
    assets_[Normalised(path)] = std::move(asset);
}

std::shared_ptr<const EnvironSkinAssetData> EnvironSkinResources::Load(const std::string& path) const {
    const auto found = assets_.find(Normalised(path));
    return found != assets_.end() ? found->second : nullptr;
}

std::string EnvironSkinResources::Normalised(std::string path) {
    constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
    // Needed because EnvironSkinData::ValidatePath rewrites record paths to the platform's
    // separator, while assets may be registered with '/'.
    std::replace(path.begin(), path.end(), kSeparator, '/');
    return path;
}
