#pragma once
// The pictures of the SDK's screens, drawn in code and white where an Image's colour tints them. Each is
// made once per process (per size) and shared.
//
//   RoundedBox(width, height, radius)   a rounded rectangle for an element of that size in canvas units,
//                                       drawn at a quarter of it, so that its corners stay round when
//                                       stretched over the element
//   SwitchOff() / SwitchOn()            a switch (120 x 64): a grey track with its knob on the left; a green
//                                       track with its knob on the right (coloured, not tinted)
// Main thread.

#include <memory>

#include "engine/render/Sprite.h"

namespace veko {

class ConsentSprites {
public:
    static std::shared_ptr<engine::Sprite> RoundedBox(int width, int height, int radius);
    static std::shared_ptr<engine::Sprite> SwitchOff();
    static std::shared_ptr<engine::Sprite> SwitchOn();
};

}  // namespace veko
