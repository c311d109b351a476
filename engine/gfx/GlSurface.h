#pragma once
// Where the GL renderer draws: a current OpenGL 3.3 core context and the size of what it shows. The window
// (engine/window) is one; EglOffscreenSurface.h is the windowless one.
//
//   MakeCurrent            make the context current on this thread; false when that fails
//   DrawableSize           pixels of the framebuffer shown (the offscreen size for an offscreen surface)
//   HasDefaultFramebuffer  true when there is something on screen to draw to (a window)
//   Present                show the frame drawn (swap buffers); nothing offscreen

#include "engine/gfx/DrawList.h"

namespace engine::gfx {

class GlSurface {
public:
    virtual ~GlSurface() = default;
    virtual bool MakeCurrent() = 0;
    virtual SurfaceSize DrawableSize() const = 0;
    virtual bool HasDefaultFramebuffer() const = 0;
    virtual void Present() = 0;
};

}  // namespace engine::gfx
