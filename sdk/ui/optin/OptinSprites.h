#pragma once
// The opt-in popups' pictures, drawn in code (the same pixels every run), each made once per process.
// White shapes (Panel, Disc, Hand, Arrow, Cross, Bar, Square) take an Image's colour as their tint; the
// icons and faces carry their own colours.
//
//   Panel()   a rounded rectangle (256 x 256, corner radius 40)
//   Disc(), Hand() (fingertip at the top), Arrow() (pointing right), Cross(), Bar() (a pill), Square()
//   Icon(name)  the picture of one icon: "cow", "earth", "applevsandroid", "usaflag", "rose", "violet",
//               "sugar", "heart", "youtube", "warning", "games", "cat", "diamond", "old", "logo",
//               "happy", "pensive", "wink"; an unknown name gives Disc()

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace veko {

struct OptinSprites {
    static std::shared_ptr<engine::Sprite> Panel();
    static std::shared_ptr<engine::Sprite> Disc();
    static std::shared_ptr<engine::Sprite> Hand();
    static std::shared_ptr<engine::Sprite> Arrow();
    static std::shared_ptr<engine::Sprite> Cross();
    static std::shared_ptr<engine::Sprite> Bar();
    static std::shared_ptr<engine::Sprite> Square();
    static std::shared_ptr<engine::Sprite> Icon(std::string_view name);
};

}  // namespace veko
