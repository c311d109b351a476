#pragma once
// The OpenGL 3.3 core renderer: draws the frame builder's draw list (FrameBuilder.h says what is drawn)
// into a multisampled offscreen framebuffer, then copies it to the surface's screen and, for a capture,
// reads it back.
//
//   Create(surface, options, whyNot)   nullptr with the reason when the context cannot run it
//   RenderFrame()                      the frame onto the surface's framebuffer (the caller presents)
//   RenderFrameToPicture()               the same, and the frame's pixels (rows from the top)
//   CaptureScreen()                    what the surface's framebuffer holds now, drawn over or not (a
//   window's
//                                      picture with its debug panel); empty for a surface without one
//   Finish()                           waits until the GPU has done everything asked (benchmarks)
//   RendererString()                   the driver's name for itself ("llvmpipe ..." on Mesa's software
//   driver)
//
// Meshes, textures and text runs are uploaded when first drawn and again when their Version() moves;
// GPU copies of sources that are gone are dropped at the end of the frame. Textures asked for through
// Texture2D::UploadAhead are uploaded one a frame after the frame's drawing, ahead of their first draw.
// Create draws once, invisibly, with every program under the states frames use, resolves that frame, and
// makes the mipmaps of a few small textures (sides even, odd, or both), so the driver's shader variants,
// those of its mipmap and resolve passes included, are built before the first frame.

#include <memory>
#include <string>

#include "engine/gfx/FrameBuilder.h"
#include "engine/gfx/GlSurface.h"
#include "engine/gfx/SceneRenderer.h"

namespace engine::gfx {

struct GlRendererOptions {
    int samples = 4;  // multisampling of the frame; 0 = none; limited to what the driver offers
};

class GlRenderer final : public SceneRenderer {
public:
    static std::unique_ptr<GlRenderer> Create(GlSurface& surface, GlRendererOptions options = {},
                                              std::string* whyNot = nullptr);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    std::string_view Name() const override { return "gl"; }
    void RenderFrame() override;
    Picture RenderFrameToPicture() override;
    void Prepare() override;
    const FrameStats& LastFrameStats() const override;
    void SetLight(const LightSettings& light) override;
    const LightSettings& Light() const override;

    Picture CaptureScreen();
    void Finish();
    const std::string& RendererString() const;

private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gfx
