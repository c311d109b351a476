/*
 * Checks and stores an image's fill settings and fits its rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include <string>

#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillOrigin(int origin) {
    // The range follows the method set at this moment: 2 passes under Radial360 but not under
    // Horizontal, so set the method first.
    const int last = fillMethod_ == FillMethodKind::Radial360 ? 3 : 1;
    if (origin < 0 || origin > last) {
        Logger::Error("Image \"" + Name() + "\": fill origin " + std::to_string(origin) + " refused");
        return;
    }
    fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (sprite_ == nullptr)
        return;
    // 100 sprite pixels per canvas unit at the usual 100 pixels per unit.
    const float unitsPerPixel = sprite_->PixelsPerUnit() > 0.0f ? 100.0f / sprite_->PixelsPerUnit() : 1.0f;
    RectTransform& rect = GetRectTransform();
    // With the anchors together, the size delta alone is the size: 200 pixels at 50 per unit give
    // 400.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(sprite_->Rect().Size() * unitsPerPixel);
}

}  // namespace engine
