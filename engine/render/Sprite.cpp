/*
 * Creates a sprite from a texture, a pixel rectangle and a pivot, taking over the texture's name
 * once, so a later rename of either leaves the other alone.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, engine::Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    // std::make_shared could not reach the private constructor.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // A non-positive density would give an infinite or mirrored sprite.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    if (sprite->texture_)
        sprite->name_ = sprite->texture_->Name();
    return sprite;
}

}  // namespace engine
