#pragma once
// An OpenGL 3.3 core context without a window or a display server, on Mesa's surfaceless EGL platform
// (its software driver on machines without a GPU): headless screenshots and the render benchmark.
//
//   Create(size, whyNot)   the context, current; nullptr with the reason when EGL or GL 3.3 is unavailable
//   SetSize(size)          the size frames are drawn at (DrawableSize)
//   Renderer()             the GL renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"

#include <memory>
#include <string>

#include "engine/gfx/GlSurface.h"

namespace engine::gfx {

class EglOffscreenSurface final : public GlSurface {
public:
    static std::unique_ptr<EglOffscreenSurface> Create(SurfaceSize size, std::string* whyNot = nullptr);
    ~EglOffscreenSurface() override;
    EglOffscreenSurface(const EglOffscreenSurface&) = delete;
    EglOffscreenSurface& operator=(const EglOffscreenSurface&) = delete;

    bool MakeCurrent() override;
    SurfaceSize DrawableSize() const override { return size_; }
    bool HasDefaultFramebuffer() const override { return false; }
    void Present() override {}

    void SetSize(SurfaceSize size) { size_ = size; }
    const std::string& Renderer() const { return renderer_; }

private:
    EglOffscreenSurface() = default;

    void* display_ = nullptr;
    void* context_ = nullptr;
    SurfaceSize size_;
    std::string renderer_;
};

}  // namespace engine::gfx
