#pragma once
// A UI element showing a texture (or a part of it) over its rectangle, tinted by the colour.
//
//   Texture / SetTexture   nullptr draws a plain rectangle of the colour
//   UvRect / SetUvRect     the part of the texture shown, in texture coordinates (default 0, 0, 1, 1)

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    engine::Rect UvRect() const { return uvRect_; }
    void SetUvRect(engine::Rect rect) { uvRect_ = rect; }

private:
    std::shared_ptr<Texture2D> texture_;
    engine::Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
