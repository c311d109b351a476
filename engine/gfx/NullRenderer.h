#pragma once
// A renderer without a GPU: it builds each frame's draw list like the GL renderer and keeps it, so headless
// runs do the same scene work and tests can look at what would have been drawn.
//
//   LastDrawList()   the draw list of the last frame (empty before the first)
//   FrameCount()     frames rendered so far

#include "engine/gfx/FrameBuilder.h"
#include "engine/gfx/SceneRenderer.h"

namespace engine::gfx {

class NullRenderer final : public SceneRenderer {
public:
    std::string_view Name() const override { return "null"; }
    void RenderFrame() override;
    Picture RenderFrameToPicture() override;
    const FrameStats& LastFrameStats() const override { return stats_; }
    void SetLight(const LightSettings& light) override { builder_.SetLight(light); }
    const LightSettings& Light() const override { return builder_.Light(); }

    const FrameDrawList& LastDrawList() const { return list_; }
    long FrameCount() const { return frames_; }

private:
    FrameBuilder builder_;
    FrameDrawList list_;
    FrameStats stats_;
    long frames_ = 0;
};

}  // namespace engine::gfx
