#pragma once
// Pictures of the skin panels, the shop and the HUD's extra buttons, drawn in code (the same pixels every
// run), white so that an Image's colour tints them. Each is made once per process and shared; its texture
// is a PreparedTextures one ("Panels/<texture name>").
//
//   Pill()      a rounded bar (128 x 48): bar entries, buttons
//   Gear()      a cog with a hole (128 x 128): the settings button
//   Shirt()     a T-shirt (128 x 128): the skins-shop button
//   Bulb()      a light bulb with its base (128 x 128): the hint button
//   Lock()      a padlock (128 x 128): locked shop entries
//   Play()      a play triangle in a rounded square (128 x 128): the rewarded-video badge
//   Check()     a tick (128 x 128): the selected shop entry
//   Spinner()   three quarters of a ring (128 x 128): the loading badge
//   Arrow()     a chevron pointing right (64 x 64): between the progress panel's two icons
//   DrawAhead() has all of them drawn on the texture workers now and returns at once (the boot scene's)

#include <memory>

#include "engine/render/Sprite.h"

namespace SkinPanels {

struct PanelSprites {
    static std::shared_ptr<engine::Sprite> Pill();
    static std::shared_ptr<engine::Sprite> Gear();
    static std::shared_ptr<engine::Sprite> Shirt();
    static std::shared_ptr<engine::Sprite> Bulb();
    static std::shared_ptr<engine::Sprite> Lock();
    static std::shared_ptr<engine::Sprite> Play();
    static std::shared_ptr<engine::Sprite> Check();
    static std::shared_ptr<engine::Sprite> Spinner();
    static std::shared_ptr<engine::Sprite> Arrow();
    static void DrawAhead();
};

}  // namespace SkinPanels
