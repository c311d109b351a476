#pragma once
// Small builders for screens laid out in code (the game's and the SDK's): a layout authored at 1080 x 1920
// and scaled with the screen (half by width, half by height).
//
//   MakeCanvas(name)                                   an overlay canvas with that scaler
//   Element(name, parent, anchor, size, position)      a child anchored by the preset, its pivot in the
//   middle
//                                                      (positions place centres)
//   Fill(name, parent)                                 a child stretched over its parent
//   AddImage(rect, sprite, color, catchesTouches)      an image on it
//   AddText(rect, text, size, color)                   a one-line centred label that catches no touch

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::layout {

inline constexpr engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};

engine::Canvas* MakeCanvas(const char* name);
engine::RectTransform* Element(const char* name, engine::RectTransform& parent, engine::AnchorPreset anchor,
                               engine::Vector2 size, engine::Vector2 position = {});
engine::RectTransform* Fill(const char* name, engine::RectTransform& parent);
engine::Image* AddImage(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite,
                        engine::Color color, bool catchesTouches = true);
engine::Text* AddText(engine::RectTransform& rect, const std::string& text, float size, engine::Color color);

}  // namespace engine::layout
