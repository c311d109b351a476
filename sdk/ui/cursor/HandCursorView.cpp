/*
 * Moves a hand image with the pointer and changes its sprite and scale on press and release.
 * Update turns the screen position into an offset from the canvas centre first and handles the
 * button afterwards, so the view keeps following the pointer even when no hand image is set.
 */
#include "sdk/ui/cursor/HandCursorView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace NUBO::HandCursor {

engine::RectTransform* HandCursorView::RectTransform() {
    if (rectTransform_.Get() == nullptr)
        rectTransform_ = GetComponent<engine::RectTransform>();
    return rectTransform_.Get();
}

engine::Vector3 HandCursorView::GetAnchoredMousePosition() const {
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    engine::Vector3 viewport;
    if (const engine::Camera* camera = _gameCamera.Get()) {
        viewport = camera->ScreenToViewportPoint({pointer.x, pointer.y, 0.0f});
    } else {
        // Dividing by the screen size gives the same 0 to 1 range as the camera's viewport, so the
        // formula below serves both cases.
        const engine::DeviceFacts& facts = engine::Device::Facts();
        viewport = {pointer.x / static_cast<float>(facts.screenWidth),
                    pointer.y / static_cast<float>(facts.screenHeight), 0.0f};
    }
    const engine::Vector2 size =
        _parentCanvasRect.Get() != nullptr ? _parentCanvasRect->SizeDelta() : engine::Vector2{};
    // Subtracting 0.5 moves the origin to the centre: on a 1000 x 2000 canvas, viewport (0.75,
    // 0.5) becomes (250, 0).
    return {size.x * (viewport.x - 0.5f), size.y * (viewport.y - 0.5f), 0.0f};
}

void HandCursorView::Update() {
    if (engine::RectTransform* rect = RectTransform()) {
        const engine::Vector3 position = GetAnchoredMousePosition();
        rect->SetAnchoredPosition({position.x, position.y});
    }
    engine::Image* hand = _handImage.Get();
    if (hand == nullptr)
        return;
    if (engine::Input::GetPointerDown()) {
        hand->SetSprite(_handPressSprite);
        engine::Tweens::Scale(hand->GetTransform(), kPressedScale, kScaleSeconds);
    }
    if (engine::Input::GetPointerUp()) {
        hand->SetSprite(_handNormalSprite);
        // A shrink still running after a quick tap would otherwise keep pulling towards 0.75
        // against the tween back to 1.
        engine::Tweens::Kill(hand->GetTransform());
        engine::Tweens::Scale(hand->GetTransform(), 1.0f, kScaleSeconds);
    }
}

}  // namespace NUBO::HandCursor
