#pragma once
// The scene the executable shows until the game's scenes exist: a sponge on a wooden table, lit, seen by
// an environment camera (table) behind the gameplay camera (sponge, band, bubbles), with a caption in
// Chinese and English and a small progress bar over it. Its textures are made in code.
//
//   RegisterDemoScene(scenes)   registers the builder as kSceneName
//   CaptionViewportRect()       where the caption panel lies on a 9:16 screen, in viewport space (0..1,
//                               origin bottom-left), for screenshot checks
//   kSpongeColor                the sponge's colour: the centre of the screen shows its top face
//   kCaptionPanelColor, kCaptionTextColor   the panel's and the Chinese line's colours

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class SceneManager;
}

namespace app::demo {

inline constexpr std::string_view kSceneName = "Demo";
inline constexpr engine::Color kSpongeColor{1.0f, 0.8f, 0.26f};
inline constexpr engine::Color kCaptionPanelColor{1.0f, 1.0f, 1.0f, 0.92f};
inline constexpr engine::Color kCaptionTextColor{0.17f, 0.19f, 0.26f};

void RegisterDemoScene(engine::SceneManager& scenes);
engine::Rect CaptionViewportRect();

}  // namespace app::demo
