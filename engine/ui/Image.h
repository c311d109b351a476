#pragma once
// A UI image: a sprite stretched over the element's rectangle, tinted by the colour, optionally filled.
//
//   Sprite / SetSprite          nullptr draws a plain rectangle of the colour
//   Type                        Simple (the whole sprite) or Filled (a part, by FillAmount)
//   FillMethod, FillOrigin      Horizontal (origin Left or Right), Vertical (Bottom or Top) or Radial360
//                               (origin Bottom, Right, Top or Left; FillClockwise says which way it grows)
//   FillAmount / SetFillAmount  the filled share, clamped to 0..1 (default 1)
//   SetNativeSize               the sprite's own size: anchors collapse onto AnchorMin and the size delta
//                               becomes the sprite's pixel size x 100 / its pixels per unit; nothing
//                               without a sprite
//
// What the renderer reads: GetRectTransform().GetWorldCorners(), DrawColor(), Sprite(), Material() or
// SharedMaterial(), and the fill settings.
//
// Example: a progress bar's fill
//   image->SetType(engine::Image::ImageType::Filled);
//   image->SetFillMethod(engine::Image::FillMethodKind::Horizontal);
//   image->SetFillAmount(0.25f);

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class ImageType { Simple, Filled };
    enum class FillMethodKind { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { sprite_ = std::move(sprite); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethodKind FillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethodKind method) { fillMethod_ = method; }
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    // Outside the method's origins (0..1, or 0..3 for Radial360) is refused (error line).
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void SetNativeSize();

private:
    std::shared_ptr<engine::Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethodKind fillMethod_ = FillMethodKind::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
