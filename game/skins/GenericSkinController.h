#pragma once
// Dresses an environment's background mesh for the screen (a component on the environment object).
//
//   at start                  the mesh's material gets "_MainTex" = GetTextureByResolution()
//   GetTextureByResolution()  by the environment camera's aspect a (width / height, CameraController):
//                             a < 0.50625 narrowTexture; a > 0.6875 wideTexture; otherwise, both bounds, a
//                             NaN and a missing camera included, defaultTexture
//   FitPlaneToFrustum()       (not called by the game) the plane through this object's position, normal its
//                             up; the environment camera's rays through the middles of the view's top and
//                             bottom edges meet it in two points (a ray that misses: the origin); the mesh's
//                             object moves to their midpoint with local scale d on every axis, d their
//                             distance, so a mesh one unit tall spans the view's height there
//
// The texture is chosen once; later aspect changes are not followed. Scene data: the three textures and
// meshRenderer. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

class GenericSkinController : public engine::Component {
public:
    static constexpr float kNarrowBelowAspect = 0.50625f;
    static constexpr float kWideAboveAspect = 0.6875f;

    std::shared_ptr<engine::Texture2D> defaultTexture;
    std::shared_ptr<engine::Texture2D> narrowTexture;
    std::shared_ptr<engine::Texture2D> wideTexture;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    std::shared_ptr<engine::Texture2D> GetTextureByResolution() const;
    void FitPlaneToFrustum();

    void Start() override;
};
