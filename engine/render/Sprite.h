#pragma once
// A sprite: a rectangle of a texture with a pivot. Shared through std::shared_ptr.
//
//   Sprite::Create(texture, rect, pivot, pixelsPerUnit)
//                     rect in pixels of the texture; pivot normalised within the rect ((0.5, 0.5) = centre);
//                     pixelsPerUnit (default 100) is how many texture pixels make one world unit
//   Texture / Rect / Pivot (pixels from the rect's bottom-left) / PixelsPerUnit
//   Name              the texture's name at creation; free text

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, engine::Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    const engine::Rect& Rect() const { return rect_; }
    Vector2 Pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    Sprite() = default;

    std::shared_ptr<Texture2D> texture_;
    engine::Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
};

}  // namespace engine
