#pragma once
// A skin's loadable asset: the template of its environment object. Assets are found by path in the
// game's skin resources (EnvironSkinResources) and compared by identity: loading one path twice gives the
// same asset.
//
//   EnvironSkinAssetData(skinTemplate)   the name of a registered template (see TemplateRegistry.h)
//   SkinTemplate()                        that name

#include <string>

class EnvironSkinAssetData {
public:
    explicit EnvironSkinAssetData(std::string skinTemplate) : skinTemplate_(std::move(skinTemplate)) {}

    const std::string& SkinTemplate() const { return skinTemplate_; }

private:
    std::string skinTemplate_;
};
