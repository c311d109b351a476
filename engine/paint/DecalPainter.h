#pragma once
// One decal: what a paint-from-screen component paints at its hit (see Paint.h).
//
//   Shape / SetShape       mask: its alpha says how much of the decal lands where (none: a full rectangle)
//   Texture / SetTexture   the picture (none: plain colour)
//   Color / SetColor       multiplies the picture; its alpha scales the whole decal (0: invisible)
//   Size / SetSize         width and height in texture coordinates (1 = the whole texture), centred on the
//                          hit; default (0.25, 0.25)
//   Group / SetGroup       paints only into paintable textures of the same group (default 0)
//
// The shape and the picture are stretched over the decal's rectangle and sampled bilinearly.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture2D;

class DecalPainter : public Component {
public:
    const std::shared_ptr<Texture2D>& Shape() const { return shape_; }
    void SetShape(std::shared_ptr<Texture2D> shape) { shape_ = std::move(shape); }
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    int Group() const { return group_; }
    void SetGroup(int group) { group_ = group; }

private:
    std::shared_ptr<Texture2D> shape_;
    std::shared_ptr<Texture2D> texture_;
    engine::Color color_ = engine::Color::White();
    Vector2 size_{0.25f, 0.25f};
    int group_ = 0;
};

}  // namespace engine
