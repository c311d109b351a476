#pragma once
// What the frame loop's Render stage calls: one implementation draws with OpenGL (GlRenderer.h), the other
// draws nothing (NullRenderer.h) for headless runs, tests and benchmarks. Both build the same draw list.
//
//   RenderFrame()          the current world's frame, to the screen
//   RenderFrameToPicture()   the same frame drawn offscreen, and its pixels; an empty image when the
//                          renderer has no pixels (the null renderer)
//   Prepare()              readies what the next frame will draw without drawing it (the GL renderer
//                          uploads its meshes, textures and text): call it when a scene has loaded, so that
//                          its first frame is shown without uploads
//   LastFrameStats()       what the last frame drew
//   SetLight / Light       the directional light of lit materials

#include <string_view>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Picture.h"

namespace engine::gfx {

class SceneRenderer {
public:
    virtual ~SceneRenderer() = default;

    virtual std::string_view Name() const = 0;
    virtual void RenderFrame() = 0;
    virtual Picture RenderFrameToPicture() = 0;
    virtual void Prepare() {}
    virtual const FrameStats& LastFrameStats() const = 0;
    virtual void SetLight(const LightSettings& light) = 0;
    virtual const LightSettings& Light() const = 0;
};

}  // namespace engine::gfx
