#pragma once
// Tweens of UI values, on the tweening kit (engine/tween/Tweens.h has the rules: they start in the next
// Tweens stage, run on scaled time unless told otherwise, default to out-quad, and die with their target).
//
//   AnchorPos(rect, to, seconds)      the anchored position
//   AnchorPosX(rect, x, seconds)      its x alone; y stays free for others
//   SizeDelta(rect, to, seconds)      the size delta
//   Fade(group, alpha, seconds)       a canvas group's alpha
//   Color(graphic, to, seconds)       a graphic's colour (images, raw images, texts)
//   Fade(graphic, alpha, seconds)     its alpha alone
//   FillAmount(image, amount, seconds)
//
// Example: slide a button in from the edge with an overshoot
//   engine::UiTweens::AnchorPosX(*panel, activeX, 0.5f).SetEase(engine::Ease::OutBack);

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static ValueTween<Vector2> AnchorPos(RectTransform& rect, Vector2 to, float seconds);
    static ValueTween<float> AnchorPosX(RectTransform& rect, float x, float seconds);
    static ValueTween<Vector2> SizeDelta(RectTransform& rect, Vector2 to, float seconds);
    static ValueTween<float> Fade(CanvasGroup& group, float alpha, float seconds);
    static ValueTween<engine::Color> Color(Graphic& graphic, engine::Color to, float seconds);
    static ValueTween<float> Fade(Graphic& graphic, float alpha, float seconds);
    static ValueTween<float> FillAmount(Image& image, float amount, float seconds);
};

}  // namespace engine
