#pragma once
// The skin assets of the game's resources, by resource path ("Skins/Wood"): what the skins model loads a
// skin's asset from. Filled once by the content (SkinContent::Register) and then only read.
//
//   Register(path, asset)   adds or replaces the asset of a path (paths as the records give them; '/'
//                           and the platform's separator are the same)
//   Load(path)              the asset, or nullptr when the path has none

#include <map>
#include <memory>
#include <string>

#include "game/skins/EnvironSkinAssetData.h"

class EnvironSkinResources {
public:
    void Register(const std::string& path, std::shared_ptr<const EnvironSkinAssetData> asset);
    std::shared_ptr<const EnvironSkinAssetData> Load(const std::string& path) const;

private:
    static std::string Normalised(std::string path);

    std::map<std::string, std::shared_ptr<const EnvironSkinAssetData>> assets_;
};
