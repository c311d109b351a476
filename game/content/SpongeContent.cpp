/*
 * Builds the sponge and stamp templates for a shape, along with the mesh, motions, silhouette and
 * camera position derived from its size. Registering a sponge queues its mesh on the texture
 * workers and stores a builder that runs later, when the registry calls it. That builder goes
 * through AssetsOf to MeshOf, which makes the mesh, or waits for the worker already making it, so
 * the costly part is done once and shared by the copies. The block is centred on its origin, and
 * the motions, shadow and bottom faces all count on its underside lying half its height below.
 */
#include "game/content/SpongeContent.h"

#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/deform/DeformBuffer.h"
#include "engine/deform/DeformedObject.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ContentTextures.h"
#include "game/content/PreparedTextures.h"
#include "game/mechanics/Sponge.h"
#include "game/mechanics/Stamp.h"

namespace Gameplay {

namespace {

using engine::Vector3;
using engine::Vector3Curve;

// The screen the camera distances are worked out for (portrait phone), and the margin beside the sponge.
constexpr float kScreenAspect = 9.0f / 16.0f;
// World units left free on each side, so the width to fit is the sponge's plus 1.8.
constexpr float kSideMargin = 0.9f;

std::shared_ptr<engine::Material> Plain(const char* name, engine::Color color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetName(name);
    material->SetColor(color);
    return material;
}

// The material list follows the submesh order of the mesh: entry 0 colours submesh 0, and so on.
engine::MeshRenderer* AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              engine::Renderer::MaterialList materials) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

std::shared_ptr<engine::Mesh> Box(Vector3 size, float radius, float step, int segments) {
    engine::RoundedBoxOptions options;
    options.size = size;
    options.edgeRadius = radius;
    options.step = step;
    options.edgeSegments = segments;
    return engine::ProceduralMesh::RoundedBox(options);
}

// The sponge's motions, for a sponge of half height h: a squash by sy keeps the bottom at -h.
std::shared_ptr<engine::AnimatorController> SpongeMotions(float h) {
    // Scaling about the centre moves the bottom from -h to -h * sy, and this offset moves it back.
    // With h = 1 and sy = 0.8 the bottom would rise to -0.8; the offset of -0.2 returns it to -1.
    const auto squash = [h](float sy) { return Vector3{0.0f, h * (sy - 1.0f), 0.0f}; };
    const auto scale = [](float sxz, float sy) { return Vector3{sxz, sy, sxz}; };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle", 0.0f);
    // The first keys sample a free fall, 7 - 43.75 t², so that straight segments look accelerated:
    // 0.2 s gives 7 - 1.75 = 5.25, and 0.4 s gives 0, the landing. From there on both curves have
    // keys at the same times. The offset is linear in the height scale, so the bottom stays put
    // between keys too; moving a key in one curve alone would make the sponge sink or hover.
    controller->AddState("Fall", 0.7f)
        .AnimateLocalPosition("", Vector3Curve::Linear({{0.0f, {0.0f, 7.0f, 0.0f}},
                                                        {0.1f, {0.0f, 6.5625f, 0.0f}},
                                                        {0.2f, {0.0f, 5.25f, 0.0f}},
                                                        {0.3f, {0.0f, 3.0625f, 0.0f}},
                                                        {0.4f, squash(1.06f)},
                                                        {0.48f, squash(0.86f)},
                                                        {0.58f, squash(1.04f)},
                                                        {0.7f, Vector3::Zero()}}))
        .AnimateLocalScale("", Vector3Curve::Linear({{0.0f, Vector3::One()},
                                                     {0.4f, scale(0.96f, 1.06f)},
                                                     {0.48f, scale(1.08f, 0.86f)},
                                                     {0.58f, scale(0.98f, 1.04f)},
                                                     {0.7f, Vector3::One()}}));
    // Position and scale share their key times and height factors here as well. The state starts
    // and ends at rest, so it can follow or precede Idle without a jump.
    controller->AddState("shake", 0.35f)
        .AnimateLocalPosition("", Vector3Curve::Linear({{0.0f, Vector3::Zero()},
                                                        {0.08f, squash(0.93f)},
                                                        {0.18f, squash(1.03f)},
                                                        {0.27f, squash(0.99f)},
                                                        {0.35f, Vector3::Zero()}}))
        .AnimateLocalScale("", Vector3Curve::Linear({{0.0f, Vector3::One()},
                                                     {0.08f, scale(1.04f, 0.93f)},
                                                     {0.18f, scale(0.98f, 1.03f)},
                                                     {0.27f, scale(1.01f, 0.99f)},
                                                     {0.35f, Vector3::One()}}));
    // The press is timed against the stamp rig's own animation, which reaches the sponge at 1 s:
    // the squash starts at 0.92 s and holds until 1.15 s. The keys at 1.6 s and 1.75 s give plain
    // heights instead of squash offsets because the sponge is in the air then; at 1.9 s it is back
    // at rest height, and a last squash at 1.95 s absorbs the landing.
    controller->AddState("SpongeStamp", 2.0f)
        .AnimateLocalPosition("", Vector3Curve::Linear({{0.0f, Vector3::Zero()},
                                                        {0.92f, Vector3::Zero()},
                                                        {1.0f, squash(0.8f)},
                                                        {1.15f, squash(0.8f)},
                                                        {1.3f, squash(1.05f)},
                                                        {1.42f, Vector3::Zero()},
                                                        {1.5f, squash(0.9f)},
                                                        {1.6f, {0.0f, 0.25f, 0.0f}},
                                                        {1.75f, {0.0f, 0.9f, 0.0f}},
                                                        {1.9f, Vector3::Zero()},
                                                        {1.95f, squash(0.9f)},
                                                        {2.0f, Vector3::Zero()}}))
        .AnimateLocalScale("", Vector3Curve::Linear({{0.0f, Vector3::One()},
                                                     {0.92f, Vector3::One()},
                                                     {1.0f, scale(1.08f, 0.8f)},
                                                     {1.15f, scale(1.08f, 0.8f)},
                                                     {1.3f, scale(0.97f, 1.05f)},
                                                     {1.42f, Vector3::One()},
                                                     {1.5f, scale(1.05f, 0.9f)},
                                                     {1.6f, scale(0.96f, 1.08f)},
                                                     {1.9f, Vector3::One()},
                                                     {1.95f, scale(1.05f, 0.9f)},
                                                     {2.0f, Vector3::One()}}));
    return controller;
}

// Shapes are few and their meshes large: each is made once and shared by every copy as the source.
struct ShapeAssets {
    // Null until AssetsOf has filled the entry; it doubles as the mark that the rest is there.
    std::shared_ptr<engine::Mesh> mesh;
    // Depends on the shape's height through the squash offsets, so it cannot be shared between
    // shapes of different heights.
    std::shared_ptr<engine::AnimatorController> motions;
    std::shared_ptr<engine::Material> skin;
    std::shared_ptr<engine::Material> bottom;
    std::shared_ptr<engine::Sprite> shadow;
};

// Holds only the dimensions, to the six decimals of to_string. Shapes that differ just in name or
// index get equal keys.
std::string ShapeKey(const SpongeShape& shape) {
    return std::to_string(shape.size.x) + "x" + std::to_string(shape.size.y) + "x" +
           std::to_string(shape.size.z) + "r" + std::to_string(shape.edgeRadius);
}

// A shape's mesh, made once per process together with its collider's tree (MeshCollider::BakeAhead) and
// what its deformation precomputes (DeformBuffer::PrepareAhead), on the texture workers when registration
// asked for it early enough: whoever asks first makes it, whoever asks while it is being made waits for it.
// Never destroyed: a worker may still be making one at exit.
std::shared_ptr<engine::Mesh> MeshOf(const SpongeShape& shape) {
    using Made = std::shared_future<std::shared_ptr<engine::Mesh>>;
    static auto* mutex = new std::mutex;
    static auto* made = new std::map<std::string, Made>;
    // The name is added because Mesh writes it into the mesh it returns.
    const std::string key = ShapeKey(shape) + " " + shape.name;
    std::unique_lock lock(*mutex);
    if (const auto found = made->find(key); found != made->end()) {
        // The future is copied so that the wait happens after unlocking. Waiting with the mutex
        // held would stop other threads from making or fetching other shapes.
        const Made mesh = found->second;
        lock.unlock();
        return mesh.get();
    }
    std::promise<std::shared_ptr<engine::Mesh>> promise;
    // The entry goes in before the work starts, so a second caller finds it and waits instead of
    // making the mesh again.
    made->emplace(key, promise.get_future().share());
    lock.unlock();
    std::shared_ptr<engine::Mesh> mesh = SpongeContent::Mesh(shape);
    engine::MeshCollider::BakeAhead(*mesh);     // every copy's collider bakes these vertices first
    engine::DeformBuffer::PrepareAhead(*mesh);  // and every copy's deformation starts from them
    // Published only after both preparations, so whoever waited never sees a mesh that is still
    // being baked or prepared.
    promise.set_value(mesh);
    return mesh;
}

// Unlike MeshOf this takes no lock, so calls must not overlap between threads; the worker job
// calls MeshOf alone. The returned reference stays valid while other shapes are added, since map
// entries do not move.
const ShapeAssets& AssetsOf(const SpongeShape& shape) {
    static std::map<std::string, ShapeAssets> made;
    ShapeAssets& assets = made[ShapeKey(shape)];
    if (!assets.mesh) {
        assets.mesh = MeshOf(shape);
        assets.motions = SpongeMotions(shape.size.y * 0.5f);
        assets.skin = Plain("Sponge Skin", {1.0f, 0.86f, 0.45f});
        assets.bottom = Plain("Sponge Bottom", {0.85f, 0.7f, 0.35f});
        // The 100 pixels per unit given here are the 100 that BuildSponge divides by when it
        // scales the shadow; change both together.
        assets.shadow = ContentTextures::WholeSprite(ContentTextures::SoftShadow(), 100.0f);
    }
    return assets;
}

// The order of components matters: the mesh filter must have its mesh before the deformed object
// takes it, and the deformed mesh must exist before the collider is added.
void BuildSponge(engine::GameObject& root, const SpongeShape& shape) {
    const ShapeAssets& assets = AssetsOf(shape);
    const int layer = engine::LayerMask::NameToLayer("Sponge");
    root.SetName("Sponge " + shape.name);
    root.SetLayer(layer);
    AddMesh(root, assets.mesh, {assets.skin, assets.bottom});
    // The collider is baked once, here, on the mesh the deformation writes: later applies only refit it.
    root.AddComponent<engine::DeformedObject>()->Mesh();
    root.AddComponent<engine::MeshCollider>();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(assets.motions);
    auto* sponge = root.AddComponent<Sponge>();
    // These two indices match the material list above and the submesh order that Mesh produces:
    // skin first, bottom second.
    sponge->TopMaterialIndex = 0;
    sponge->BottomMaterialIndex = 1;
    sponge->index = shape.index;
    sponge->animator = animator;

    // Away from the light, a little larger than the block.
    auto* shadow = engine::GameObject::Create("Shadow", &root.GetTransform());
    shadow->SetLayer(layer);
    // Raised 0.012 above the level of the sponge's underside so that it does not lie in the same
    // plane as the table. Being a child of the animated root, it moves and scales with the sponge.
    shadow->GetTransform().SetLocalPosition({0.25f, -shape.size.y * 0.5f + 0.012f, 0.35f});
    // Turns the sprite's XY plane flat. Its local y then runs along the depth, which is why the y
    // scale below comes from size.z.
    shadow->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    const engine::Rect rect = assets.shadow->Rect();
    // Divides the wanted size by the sprite's own size in units. A sponge 4 wide with a 128 pixel
    // sprite gives 5.4 / 1.28, about 4.22, for a shadow 5.4 wide.
    shadow->GetTransform().SetLocalScale(
        {shape.size.x * 1.35f / (rect.width / 100.0f), shape.size.z * 1.35f / (rect.height / 100.0f), 1.0f});
    shadow->AddComponent<engine::SpriteRenderer>()->SetSprite(assets.shadow);
}

void BuildStamp(engine::GameObject& root, const SpongeShape& shape) {
    // Static, so the stamps of all shapes share these three materials, and recolouring one changes
    // every stamp.
    static const auto rubber = Plain("Stamp Rubber", {0.55f, 0.12f, 0.16f});
    static const auto wood = Plain("Stamp Wood", {0.72f, 0.52f, 0.33f});
    static const auto knob = Plain("Stamp Knob", {0.3f, 0.2f, 0.14f});
    const int layer = engine::LayerMask::NameToLayer("Sponge");
    root.SetName("Stamp " + shape.name);
    root.SetLayer(layer);
    root.AddComponent<Stamp>();

    const float padX = shape.size.x * 0.72f;
    const float padZ = shape.size.z * 0.72f;
    struct Part {
        const char* name;
        Vector3 size;
        float radius;
        // Height of the part's underside above the template's origin, where the pad's face lies.
        float bottom;
        std::shared_ptr<engine::Material> material;
    };
    // Each part starts where the one beneath ends: the pad fills 0 to 0.3, the block reaches 1.0,
    // the neck 1.9 and the knob 2.7. Changing a height means moving every part above it. Only the
    // pad and block follow the sponge: for a width of 4 they are 2.88 and 3.18 wide.
    const Part parts[] = {
        {"Pad", {padX, 0.3f, padZ}, 0.1f, 0.0f, rubber},
        {"Block", {padX + 0.3f, 0.7f, padZ + 0.3f}, 0.15f, 0.3f, wood},
        {"Neck", {0.7f, 0.9f, 0.7f}, 0.3f, 1.0f, wood},
        {"Knob", {1.3f, 0.8f, 1.3f}, 0.4f, 1.9f, knob},
    };
    for (const Part& part : parts) {
        auto* object = engine::GameObject::Create(part.name, &root.GetTransform());
        object->SetLayer(layer);
        // Boxes are centred on their origin, so half the height is added: the knob's centre is at
        // 1.9 + 0.4 = 2.3.
        object->GetTransform().SetLocalPosition({0.0f, part.bottom + part.size.y * 0.5f, 0.0f});
        AddMesh(*object, Box(part.size, part.radius, 0.5f, 3), {part.material, part.material});
    }
}

}  // namespace

std::string SpongeContent::SpongeTemplateName(int index) {
    return "Sponges/Sponge " + std::to_string(index);
}

std::string SpongeContent::StampTemplateName(int index) {
    return "Stamps/Stamp " + std::to_string(index);
}

// Makes a new mesh on each call; MeshOf keeps the shared one. Vertices stay as the box made them,
// and only the triangles are sorted anew into two submeshes.
std::shared_ptr<engine::Mesh> SpongeContent::Mesh(const SpongeShape& shape) {
    // A much finer grid than the stamp's parts get, because deformation moves these vertices while
    // the stamp stays rigid.
    auto mesh = Box(shape.size, shape.edgeRadius, 0.1f, 8);
    mesh->SetName("Sponge " + shape.name);

    // The bottom it lies on is the only part the top material does not cover.
    const std::vector<Vector3>& v = mesh->Vertices();
    // Lies a little above the underside, so the lowest part of the rounded edge counts as bottom
    // too. Height 2 and radius 0.5 give -1 + 0.15 = -0.85. The radius must be above 0: otherwise
    // the line falls on the bottom face itself, and the strict comparison below cannot tell it
    // apart.
    const float bottomLine = -shape.size.y * 0.5f + shape.edgeRadius * 0.3f;
    std::vector<int> skin;
    std::vector<int> bottom;
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
        const std::vector<int> triangles = mesh->GetTriangles(sub);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // The mean height of the three corners decides, so a triangle crossing the line goes
            // whole to one side and no face is split or lost.
            const float y = (v[static_cast<std::size_t>(triangles[i])].y +
                             v[static_cast<std::size_t>(triangles[i + 1])].y +
                             v[static_cast<std::size_t>(triangles[i + 2])].y) /
                            3.0f;
            auto& target = y < bottomLine ? bottom : skin;
            target.insert(target.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                          triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
        }
    }
    // Done after the loop, since setting the new submeshes replaces the triangle lists it reads.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(skin, 0);
    mesh->SetTriangles(bottom, 1);

    std::vector<engine::Vector2> uv(v.size());
    // The origin maps to the texture's middle and x = 1.6 to 0.75; the range 0 to 1 covers 3.2
    // units either way, which a larger sponge would exceed. Height plays no part, so a point on
    // the bottom has the same uv as the top point straight above it.
    for (std::size_t i = 0; i < v.size(); ++i)
        uv[i] = {v[i].x / kUvSpan + 0.5f, v[i].z / kUvSpan + 0.5f};
    mesh->SetUv(uv);
    return mesh;
}

void SpongeContent::RegisterSponge(engine::TemplateRegistry& registry, const SpongeShape& shape) {
    // The first copy of a shape comes after a win, in the middle of the win's animations.
    PreparedTextures::Ahead({[shape] { MeshOf(shape); }});
    // The shape is captured by value, here and in the job above, because both run after this call
    // has returned.
    registry.Register(SpongeTemplateName(shape.index),
                      [shape](engine::GameObject& root) { BuildSponge(root, shape); });
}

void SpongeContent::RegisterStamp(engine::TemplateRegistry& registry, const SpongeShape& shape) {
    registry.Register(StampTemplateName(shape.index),
                      [shape](engine::GameObject& root) { BuildStamp(root, shape); });
}

std::shared_ptr<engine::Sprite> SpongeContent::Silhouette(const SpongeShape& shape) {
    constexpr int kPixels = 256;
    const float longer = std::max(shape.size.x, shape.size.z);
    auto texture = ContentTextures::Silhouette(shape.size, shape.edgeRadius, kPixels);
    texture->SetName("Sponge Silhouette " + shape.name);
    // Pixels per unit, chosen so that the full 256 pixels span the longer side. A footprint of 4
    // by 2.5 gives 64, and 256 / 64 is 4 units.
    return ContentTextures::WholeSprite(texture, static_cast<float>(kPixels) / longer);
}

// Only the width decides the distance; depth and height are not considered. For a sponge 4 wide,
// half the view's width at distance 1 is tan(20°) * 0.5625, about 0.205, so the distance is 2.9 /
// 0.205, about 14.2, and the position about (0, 11.6, -8.1).
Vector3 SpongeContent::GameplayCameraNear(const SpongeShape& shape) {
    const float halfHorizontal = std::tan(kCameraFieldOfView * 0.5f * engine::Mathf::Deg2Rad) * kScreenAspect;
    const float distance = (shape.size.x * 0.5f + kSideMargin) / halfHorizontal;
    const float pitch = kCameraEuler.x * engine::Mathf::Deg2Rad;
    // Steps back from the origin against the view direction: up by the sine of the pitch and
    // towards -z by its cosine, which keeps the origin in the middle of the screen.
    return {0.0f, std::sin(pitch) * distance, -std::cos(pitch) * distance};
}

}  // namespace Gameplay
