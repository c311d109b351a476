#pragma once
// The HUD's pictures, drawn in code (the same pixels every run), white so that an Image's colour tints them.
// Each is made once per process and shared; its texture is a PreparedTextures one ("HUD/<texture name>").
//
//   Card()        a rounded rectangle (256 x 256, corners of radius 48); stretched, its corners stretch too
//   Disc()        a filled circle (128 x 128)
//   Ring()        a band's loop seen from above: a ring (128 x 128)
//   Hand()        a pointing hand: palm and index finger, the fingertip at the top centre (128 x 160); the
//                 sprite's pivot is the fingertip, so placing the hand places the touch
//   Stripe()      a soft horizontal stripe fading out at both ends (256 x 32): the tutorial's guide area
//   DrawAhead()   has all of them drawn on the texture workers now and returns at once (the boot scene's)

#include <memory>

#include "engine/render/Sprite.h"

namespace UI {

struct HudSprites {
    static std::shared_ptr<engine::Sprite> Card();
    static std::shared_ptr<engine::Sprite> Disc();
    static std::shared_ptr<engine::Sprite> Ring();
    static std::shared_ptr<engine::Sprite> Hand();
    static std::shared_ptr<engine::Sprite> Stripe();
    static void DrawAhead();
};

}  // namespace UI
