#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ValueTween<Vector2> UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float seconds) {
    return Tweens::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                      seconds);
}

ValueTween<float> UiTweens::AnchorPosX(RectTransform& rect, float x, float seconds) {
    return Tweens::To(
        rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float value) {
            r.SetAnchoredPosition({value, r.AnchoredPosition().y});
        },
        x, seconds);
}

ValueTween<Vector2> UiTweens::SizeDelta(RectTransform& rect, Vector2 to, float seconds) {
    return Tweens::To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

ValueTween<float> UiTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

ValueTween<engine::Color> UiTweens::Color(Graphic& graphic, engine::Color to, float seconds) {
    return Tweens::To(graphic, &Graphic::Color, &Graphic::SetColor, to, seconds);
}

ValueTween<float> UiTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return Tweens::To(
        graphic, [](Graphic& g) { return g.Color().a; },
        [](Graphic& g, float value) { g.SetColor(g.Color().WithAlpha(value)); }, alpha, seconds);
}

ValueTween<float> UiTweens::FillAmount(Image& image, float amount, float seconds) {
    return Tweens::To(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

}  // namespace engine
