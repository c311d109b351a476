#pragma once
// A mask shaped by a sprite. Data only: how sprites drawn near it are clipped comes with the renderer.
//
//   Sprite / SetSprite   none by default

#include <memory>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

class Sprite;

class SpriteMask : public Component {
public:
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace engine
