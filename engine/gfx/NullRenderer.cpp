/*
 * Builds, counts and keeps the frame's draw list; its picture always comes back empty.
 */
#include "engine/gfx/NullRenderer.h"

namespace engine::gfx {

void NullRenderer::RenderFrame() {
    list_ = builder_.Build();
    stats_ = CountDraws(list_);
    ++frames_;
}

Picture NullRenderer::RenderFrameToPicture() {
    RenderFrame();
    return {};
}

}  // namespace engine::gfx
