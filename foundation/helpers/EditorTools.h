#pragma once
// Scene components of the library's editor tooling. At run time they do nothing.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Core::Helper::Utility {

class TemplateCreator : public engine::Component {};

class AssetMaker : public engine::Component {
public:
    // The tooling turns the sticker into an asset; at run time the call has no effect.
    void CreateMyAsset(const std::shared_ptr<engine::Sprite>& /*levelSticker*/) {}
};

}  // namespace Core::Helper::Utility
