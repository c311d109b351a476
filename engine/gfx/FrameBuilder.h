#pragma once
// Collects the current world's frame as draw data (DrawList.h). Both renderers use it, so the null renderer
// does the same scene work as the GL one, and tests can check what would be drawn.
//
//   Build()            the frame: brings the canvases' layout in line first (Canvas::UpdateCanvases);
//                      an empty list without a current world
//   SetLight / Light   the directional light of lit materials
//   ResolveMaterial(material, block)   a material's values with a property block on top
//
// What is drawn, per camera (Camera::AllCameras(), increasing depth; CameraRenderSettings.h for clearing
// and layers):
//   mesh renderers    submesh i with material slot i, for the slots and submeshes both have; a slot without
//                     a material draws nothing. Opaque unless the material is blended (see below)
//   sprite renderers  the sprite's quad in the object's XY plane, pivot at the origin, PixelsPerUnit texture
//                     pixels a unit; colour = renderer colour x material colour
//   sprite masks      a sprite renderer below a mask's object in the hierarchy (not on the mask's own
//                     object) shows only inside that mask, and inside all of them when several are above it
//   particle systems  one camera-facing quad per live particle, particle colour x material colour, the
//                     material's main texture; blended
//   camera-mode UI    root canvases whose world camera is this camera, after its scene, over it
// Blended draws (sprites, particles, meshes of a blended material) come after the opaque ones, far to near.
// Then the overlay canvases (and camera-mode canvases without a camera) over everything, in screen pixels.
//
// Materials: shader names starting with "Unlit", "UI/", "Sprites/" or "Particles" are unlit, others lit.
// Blended: "Particles" shaders, names containing "Transparent", and any colour alpha below 1; names
// containing "Additive" add their colour instead.
//
// UI: canvases draw by SortingOrder (ties in scene order); a nested canvas with OverrideSorting draws as a
// canvas of its own, others with their parent. Within a canvas, elements draw in hierarchy order, depth
// first. Images honour their fill; Text draws one texture per run of its layout, rasterised at the size the
// run has on screen; a Discoloration or Shine on the element's object is applied.

#include "engine/gfx/DrawList.h"

namespace engine {
class Material;
class MaterialPropertyBlock;
}  // namespace engine

namespace engine::gfx {

class FrameBuilder {
public:
    const LightSettings& Light() const { return light_; }
    void SetLight(const LightSettings& light) { light_ = light; }

    FrameDrawList Build() const;

    static SurfaceMaterial ResolveMaterial(const Material& material, const MaterialPropertyBlock* block);

private:
    LightSettings light_;
};

}  // namespace engine::gfx
