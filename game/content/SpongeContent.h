#pragma once
// What belongs to each sponge shape of the level content (LevelContent::sponges): its template, its stamp,
// its silhouette and where the gameplay camera stands for it.
//
//   Mesh(shape)                  the sponge block: the rounded box of the shape, its skin (top and sides) in
//                                submesh 0 and the bottom it lies on in submesh 1; uv is the top-down
//                                projection at a scale shared by every shape (kUvSpan world units across the
//                                texture), so a decal of one size stamps the same picture on any sponge. Made
//                                once per shape.
//   RegisterSponge(registry, shape)   "Sponges/Sponge <index>": the sponge (below); its mesh and collider
//                                tree start being made ahead on the texture workers (PreparedTextures.h)
//   RegisterStamp(registry, shape)    "Stamps/Stamp <index>": a rubber stamp sized to the sponge's top,
//                                its pad's face at the template's origin, facing down
//   Silhouette(shape)            the sponge's footprint as a sprite of its size in world units, lying in its
//                                XY plane (the guide lines' mask)
//   GameplayCameraNear(shape)    the gameplay camera's position during play, along kCameraEuler's view
//                                through the origin, far enough that the sponge fills the width of a 9:16
//                                screen with a margin
//
// A sponge copy (root on layer "Sponge"): MeshFilter, MeshRenderer (two slots: skin and bottom),
// DeformedObject, MeshCollider (baked on the deformed mesh, so applies only refit it), Animator (states
// "Idle", "Fall", "shake", "SpongeStamp"), Sponge (TopMaterialIndex 0, BottomMaterialIndex 1, index = the
// shape's), and a child "Shadow" (a soft shadow sprite on the table). The animations keep the sponge's bottom
// on the table while it squashes:
//   Fall          0.7 s: drops from 7 units up, lands at 0.4 s, squashes and settles
//   shake         0.35 s: a small squash and wobble
//   SpongeStamp   2 s: pressed flat by the stamp at 1 s, recovers, jumps at 1.5 s and lands at 1.9 s

#include <memory>
#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "game/level/LevelData.h"

namespace Gameplay {

struct SpongeContent {
    static constexpr float kUvSpan = 6.4f;
    // Both cameras look down at the sponge from 55 degrees above the table, towards +z.
    static constexpr engine::Vector3 kCameraEuler{55.0f, 0.0f, 0.0f};
    static constexpr float kCameraFieldOfView = 40.0f;

    static std::string SpongeTemplateName(int index);
    static std::string StampTemplateName(int index);

    static std::shared_ptr<engine::Mesh> Mesh(const SpongeShape& shape);
    static void RegisterSponge(engine::TemplateRegistry& registry, const SpongeShape& shape);
    static void RegisterStamp(engine::TemplateRegistry& registry, const SpongeShape& shape);
    static std::shared_ptr<engine::Sprite> Silhouette(const SpongeShape& shape);
    static engine::Vector3 GameplayCameraNear(const SpongeShape& shape);
};

}  // namespace Gameplay
