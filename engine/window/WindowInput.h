#pragma once
// How the window turns SDL's input into engine input events; no window needed, so tests run headless.
//
//   KeyCodeFromSdl(keycode)       the engine key of an SDL key code (layout-aware), None for keys it lacks
//   WindowToScreenPoint(p, windowSize, drawableSize)
//                                 a mouse position in window points (origin top-left, y down) as drawable
//                                 pixels with the origin at the bottom-left, y up
//   HeldInput                     what is held down, so losing focus can release it:
//                                   Track(event)     note a pointer or key event that went to the engine
//                                   ReleaseAll()     the events that release everything held, in order
//                                                    (keys, then the pointer at its last position); after
//                                                    it nothing is held

#include <array>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

KeyCode KeyCodeFromSdl(int keycode);
Vector2 WindowToScreenPoint(Vector2 windowPoint, gfx::SurfaceSize windowSize, gfx::SurfaceSize drawableSize);

class HeldInput {
public:
    void Track(const InputEvent& event);
    std::vector<InputEvent> ReleaseAll();

private:
    std::array<bool, kKeyCodeCount> keys_{};
    bool pointer_ = false;
    Vector2 pointerPosition_;
};

}  // namespace engine
