#pragma once
// A hand picture that follows the pointer over a canvas and shows a smaller, pressed hand while the primary
// pointer button is held. Nothing in the SDK creates it; it runs by itself where a scene or template has it.
//
//   _handImage, _handNormalSprite, _handPressSprite, _gameCamera, _parentCanvasRect   set on the template
//   RectTransform()              the view's own rectangle, looked up on first use (again once it is gone)
//   GetAnchoredMousePosition()   (s.x (v.x - 0.5), s.y (v.y - 0.5), 0): v the pointer in _gameCamera's
//                                viewport (0..1; the whole screen without a camera), s the canvas rect's
//                                size delta: the pointer's offset from the canvas centre in canvas units
//   Update, every frame in order: the view's anchored position follows the pointer; a press this frame
//                                shows the pressed picture and scales the image to 0.75 in 0.2 s; a release
//                                this frame shows the normal picture, stops the image's scale tweens where
//                                they are and scales it back to 1 in 0.2 s (both with the default easing;
//                                a press and a release in one frame end released)
// Main thread.

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace NUBO::HandCursor {

class HandCursorView : public engine::Component {
public:
    static constexpr float kPressedScale = 0.75f;
    static constexpr float kScaleSeconds = 0.2f;

    engine::Ref<engine::Image> _handImage;
    std::shared_ptr<engine::Sprite> _handNormalSprite;
    std::shared_ptr<engine::Sprite> _handPressSprite;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::RectTransform> _parentCanvasRect;

    engine::RectTransform* RectTransform();
    engine::Vector3 GetAnchoredMousePosition() const;

    void Update() override;

private:
    engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace NUBO::HandCursor
