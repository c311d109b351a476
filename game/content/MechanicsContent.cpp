/*
 * Builds the game's mechanics templates and its environment in code and registers a builder for
 * them under fixed names. A builder receives an empty root object and adds children, components
 * and the links between them. Meshes, materials and animation controllers are function-local
 * statics, made on first use and shared by all objects a builder makes, so changing one at run
 * time changes them all. Register first fills a catalogue from the level content's sponges, then
 * registers the builders, two of which carry a copy of that catalogue.
 */
#include "game/content/MechanicsContent.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintFromScreen.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/FlatCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ContentTextures.h"
#include "game/content/SpongeContent.h"
#include "game/mechanics/Band.h"
#include "game/mechanics/BandCutting.h"
#include "game/mechanics/Boxcutter.h"
#include "game/mechanics/DashedLine.h"
#include "game/mechanics/DashedLineController.h"
#include "game/mechanics/LevelEndConfetti.h"
#include "game/mechanics/StampController.h"

namespace Gameplay {

namespace {

using engine::Color;
using engine::Vector3;
using engine::Vector3Curve;

// The band loop runs from kLoopStart to kLoopEnd along +x; its middle is where Band::Attach's offset of
// width / 12 and scale of width / 11 put the middle of the sponge's chord.
constexpr float kLoopStart = -23.0f / 12.0f;
// Half way between the ends. For a width of 12 the offset is 1 and the scale 12/11, so the middle
// lands at 1 + 55/12 x 12/11 = 6, half the width; the ends land at -12/11 and 144/11, an equal
// overhang of 12/11 on both sides.
constexpr float kLoopMiddle = 55.0f / 12.0f;
constexpr float kLoopEnd = 133.0f / 12.0f;

// Where the stamp waits: above what the cameras see, even pulled away.
constexpr float kStampRest = 16.0f;

int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

std::shared_ptr<engine::Material> Plain(const char* name, Color color, const char* shader = "Standard") {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetName(name);
    material->SetColor(color);
    return material;
}

engine::GameObject* Child(engine::GameObject& parent, const char* name, int layer, Vector3 position = {}) {
    auto* child = engine::GameObject::Create(name, &parent.GetTransform());
    child->SetLayer(layer);
    child->GetTransform().SetLocalPosition(position);
    return child;
}

// Gives the renderer two slots with the same material. The boxes keep both; the band loops and the
// wall replace the list with a single entry afterwards.
engine::MeshRenderer* AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials({material, material});
    return renderer;
}

std::shared_ptr<engine::Mesh> Box(Vector3 size, float radius, float step = 0.5f, int segments = 3) {
    engine::RoundedBoxOptions options;
    options.size = size;
    options.edgeRadius = radius;
    options.step = step;
    options.edgeSegments = segments;
    return engine::ProceduralMesh::RoundedBox(options);
}

// The whole band and its two cut halves all come from here, so their width and thickness agree
// when one takes the place of the other.
std::shared_ptr<engine::Mesh> Loop(float start, float end) {
    engine::BandLoopOptions options;
    options.planeNormal = Vector3::Up();
    options.loopHeight = 1.0f;
    options.width = 0.3f;
    options.thickness = 0.08f;
    return engine::ProceduralMesh::BandLoop({start, 0.0f, 0.0f}, {end, 0.0f, 0.0f}, options);
}

// ---- bands ----

void BuildBand(engine::GameObject& root) {
    static const auto mesh = Loop(kLoopStart, kLoopEnd);
    static const auto rubber = Plain("Band", {0.9f, 0.22f, 0.3f});
    // At rest (normalised time 0) the loop is a small ring round the touch point; stretched (1) it is the
    // whole loop. The points follow Band::Stretch's scales so the ring grows smoothly into the band.
    static const auto motions = [] {
        // At time 0 the loop's ends lie at -23/12 x 0.108 - 0.495 = -0.70 and 133/12 x 0.108 -
        // 0.495 = 0.70, evenly round the root's origin. The keys are worked out for the present
        // kLoopStart and kLoopEnd and have to change with them.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Stretch", 1.0f)
            .AnimateLocalScale("Loop", Vector3Curve::Linear({{0.0f, {0.108f, 1.0f, 1.4f}},
                                                             {0.25f, {0.248f, 1.0f, 1.3f}},
                                                             {0.5f, {0.376f, 1.0f, 1.2f}},
                                                             {0.75f, {0.56f, 1.0f, 1.1f}},
                                                             {1.0f, {1.0f, 1.0f, 1.0f}}}))
            .AnimateLocalPosition("Loop", Vector3Curve::Linear({{0.0f, {-0.495f, 0.0f, 0.0f}},
                                                                {0.25f, {-0.852f, 0.0f, 0.0f}},
                                                                {0.5f, {-0.862f, 0.0f, 0.0f}},
                                                                {0.75f, {-0.642f, 0.0f, 0.0f}},
                                                                {1.0f, Vector3::Zero()}}));
        return controller;
    }();
    const int layer = Layer("Sponge");
    root.SetLayer(layer);
    engine::GameObject* loop = Child(root, "Loop", layer);
    auto* renderer = AddMesh(*loop, mesh, rubber);
    renderer->SetSharedMaterials({rubber});
    // A child of the root and not of Loop, so the scale and shift of the Stretch animation leave
    // it in place.
    engine::GameObject* mid = Child(root, "Mid Point", layer, {kLoopMiddle, 0.0f, 0.0f});
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(motions);
    // At speed 0 the clip does not run on by itself; how far the band is stretched depends on the
    // normalised time it is set to.
    animator->SetSpeed(0.0f);
    auto* band = root.AddComponent<Band>();
    band->animator = animator;
    band->midPointTransform = &mid->GetTransform();
    band->renderer = renderer;
}

void BuildBandCutting(engine::GameObject& root) {
    // The halves stop 0.4 short of the middle on either side, which leaves a gap of 0.8 where the
    // band is cut.
    static const auto left = Loop(kLoopStart, kLoopMiddle - 0.4f);
    static const auto right = Loop(kLoopMiddle + 0.4f, kLoopEnd);
    // A material of its own with the same colour as in BuildBand; both have to change together or
    // the band changes colour when cut.
    static const auto rubber = Plain("Band", {0.9f, 0.22f, 0.3f});
    static const auto motions = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Idle", 0.0f);
        auto& cut = controller->AddState("Cut", 0.6f);
        // One set of keys serves both halves, mirrored by side. The paths must match the names of
        // the two children created below.
        for (const float side : {-1.0f, 1.0f}) {
            const char* path = side < 0.0f ? "Left" : "Right";
            // The halves snap apart and then slow down: 1.6 units in the first 0.2 s (8 units a
            // second), then 0.7 in the next 0.4 s (1.75 a second) while they sink by 0.4.
            cut.AnimateLocalPosition(path, Vector3Curve::Linear({{0.0f, Vector3::Zero()},
                                                                 {0.2f, {1.6f * side, 0.0f, 0.0f}},
                                                                 {0.6f, {2.3f * side, -0.4f, 0.0f}}}))
                .AnimateLocalScale(
                    path, Vector3Curve::Linear({{0.0f, Vector3::One()}, {0.6f, {0.8f, 1.0f, 0.55f}}}));
        }
        return controller;
    }();
    const int layer = Layer("Sponge");
    root.SetLayer(layer);
    AddMesh(*Child(root, "Left", layer), left, rubber)->SetSharedMaterials({rubber});
    AddMesh(*Child(root, "Right", layer), right, rubber)->SetSharedMaterials({rubber});
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(motions);
    root.AddComponent<BandCutting>()->animator = animator;
}

// ---- hint, undo ----

void BuildDashedLine(engine::GameObject& root) {
    static const auto sprite = ContentTextures::WholeSprite(ContentTextures::DashedLine(), 64.0f);
    root.SetLayer(Layer("Sponge"));
    root.GetTransform().SetLocalScale({1.0f, 0.4f, 1.0f});
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    root.AddComponent<DashedLine>()->spriteRenderer = renderer;
}

void BuildGuideLines(engine::GameObject& root, const MechanicsCatalogue& catalogue) {
    const int layer = Layer("Sponge");
    root.SetLayer(layer);
    engine::GameObject* maskObject =
        Child(root, "Mask", layer, {0.0f, DashedLineController::kLineHeight, 0.0f});
    // A sprite stands in its local xy plane; the quarter turn about x lays the silhouette flat,
    // parallel to the table.
    maskObject->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* mask = maskObject->AddComponent<engine::SpriteMask>();
    // The silhouette only clips the lines; it is not drawn itself.
    maskObject->AddComponent<engine::SpriteRenderer>()->SetColor(Color::Clear());
    auto* controller = root.AddComponent<DashedLineController>();
    // Entry i is the silhouette of sponge index i, and null where the level content has no such
    // sponge.
    controller->spongeBlacks = catalogue.Silhouettes();
    controller->mask = mask;
    controller->line = catalogue.dashedLineTemplate;
}

void BuildBoxcutter(engine::GameObject& root) {
    static const auto handle = Box({0.55f, 0.4f, 1.9f}, 0.18f);
    static const auto blade = Box({0.05f, 0.7f, 0.9f}, 0.02f);
    static const auto yellow = Plain("Cutter Handle", {1.0f, 0.78f, 0.12f});
    static const auto steel = Plain("Cutter Blade", {0.78f, 0.8f, 0.84f});
    const int layer = Layer("Sponge");
    root.SetLayer(layer);
    // Leaning towards where it flies in from, the blade's tip at the origin.
    engine::GameObject* body = Child(root, "Body", layer);
    // The lean is on Body and not on the root, so moving or turning the root does not disturb it.
    body->GetTransform().SetLocalEulerAngles({0.0f, 45.0f, -35.0f});
    // The blade is 0.7 high and centred at 0.35, so its lower edge is at Body's origin and its
    // upper one at 0.7. The handle, 0.4 high and centred at 0.9, starts right there and reaches
    // 1.1.
    AddMesh(*Child(*body, "Blade", layer, {0.0f, 0.35f, 0.0f}), blade, steel);
    AddMesh(*Child(*body, "Handle", layer, {0.0f, 0.9f, 0.35f}), handle, yellow);
    root.AddComponent<Boxcutter>();
    // The cutter is built switched off and stays hidden until it is activated.
    root.SetActive(false);
}

// ---- win ----

void BuildStampRig(engine::GameObject& root, const MechanicsCatalogue& catalogue) {
    // The stamp falls 6 units in the first 0.5 s, 7.6 in the next 0.35 s and the last 1.78 in 0.15
    // s. The equal keys at 1 and 1.15 s hold it down past the paint moment, and the last key
    // returns it to its starting height, so the clip can be played again without a jump.
    static const auto motions = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Idle", 0.0f);
        // Touches the sponge's top, pressed flat by then, at the paint moment (1 s).
        controller->AddState("Stamping", 1.8f)
            .AnimateLocalPosition("", Vector3Curve::Linear({{0.0f, {0.0f, kStampRest, 0.0f}},
                                                            {0.5f, {0.0f, 10.0f, 0.0f}},
                                                            {0.85f, {0.0f, 2.4f, 0.0f}},
                                                            {1.0f, {0.0f, 0.62f, 0.0f}},
                                                            {1.15f, {0.0f, 0.62f, 0.0f}},
                                                            {1.45f, {0.0f, 5.0f, 0.0f}},
                                                            {1.8f, {0.0f, kStampRest, 0.0f}}}));
        return controller;
    }();
    const int layer = Layer("Sponge");
    root.SetLayer(layer);
    // Stands at the height of the clip's first and last keys, so starting the clip does not make
    // it jump.
    engine::GameObject* rig = Child(root, "Rig", layer, {0.0f, kStampRest, 0.0f});
    // The animator sits on Rig, so the clip moves the rig alone and Hit Screen, its sibling, keeps
    // still.
    auto* animator = rig->AddComponent<engine::Animator>();
    animator->SetController(motions);

    engine::GameObject* screenObject = Child(root, "Hit Screen", layer);
    auto* screen = screenObject->AddComponent<engine::PaintFromScreen>();
    screen->SetLayerMask(engine::LayerMask::GetMask("Sponge"));
    engine::DecalPainter* decals[2] = {};
    const char* names[2] = {"Picture", "Shadow"};
    // The loop index is both the place in the array and the paint group: group 0 is Picture and
    // becomes paintDecal1, group 1 is Shadow and becomes paintDecal2. Both have the same size, so
    // they cover the same area.
    for (int group = 0; group < 2; ++group) {
        decals[group] = Child(*screenObject, names[group], layer)->AddComponent<engine::DecalPainter>();
        decals[group]->SetGroup(group);
        decals[group]->SetSize(MechanicsContent::kStampDecalSize);
    }

    auto* controller = root.AddComponent<StampController>();
    controller->stampAnimator = animator;
    controller->hitScreen = screen;
    // Listed by sponge index, like the catalogue's slots, with an entry for gaps too.
    controller->stampTemplates = catalogue.StampTemplates();
    controller->paintDecal1 = decals[0];
    controller->paintDecal2 = decals[1];
}

void BuildConfetti(engine::GameObject& root) {
    static const auto paper = [] {
        auto material = std::make_shared<engine::Material>("Particles/Standard Unlit");
        material->SetName("Confetti");
        material->SetMainTexture(ContentTextures::WhiteSquare());
        return material;
    }();
    const Color colors[] = {{0.96f, 0.3f, 0.36f}, {1.0f, 0.8f, 0.2f}, {0.3f, 0.7f, 0.96f}};
    const int layer = Layer("TransparentFX");
    root.SetLayer(layer);
    auto* confetti = root.AddComponent<LevelEndConfetti>();
    // The seeds run from 101 to 103 on the left and from 104 to 106 on the right, so the six
    // bursts differ from one another but start from the same seeds in every copy.
    std::uint32_t seed = 101;
    // Two sides with three colours make six emitters of 28 pieces, 168 in all. An emitter has a
    // single start colour, hence one for each colour.
    for (const float side : {-1.0f, 1.0f}) {
        for (const Color& color : colors) {
            engine::GameObject* emitter =
                Child(root, side < 0.0f ? "Burst Left" : "Burst Right", layer, {3.6f * side, -0.5f, 1.5f});
            // The turn about y is 25 degrees on the left and -25 on the right, so the two sides
            // mirror each other.
            emitter->GetTransform().SetLocalEulerAngles({-65.0f, -25.0f * side, 0.0f});
            auto* system = emitter->AddComponent<engine::ParticleSystem>();
            system->SetRandomSeed(seed++);
            system->SetLoop(false);
            system->SetDuration(1.0f);
            // With no steady rate, everything comes from the single burst at time 0. The last
            // pieces vanish after 1.8 s, later than the system's duration of 1 s.
            system->SetRateOverTime(0.0f);
            system->AddBurst(0.0f, 28);
            system->SetStartLifetime(engine::MinMaxCurve::TwoConstants(1.2f, 1.8f));
            system->SetStartSpeed(engine::MinMaxCurve::TwoConstants(5.0f, 9.0f));
            system->SetStartSize(engine::MinMaxCurve::TwoConstants(0.16f, 0.3f));
            system->SetStartColor(color);
            system->SetShapeAngle(22.0f);
            system->SetShapeRadius(0.3f);
            // Opaque for the first 70% of a piece's life, then fading out: a piece that lives 1.2
            // s begins to fade at 0.84 s.
            system->SetColorOverLifetime(engine::Gradient{
                {0.0f, Color::White()}, {0.7f, Color::White()}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}});
            system->GetRenderer().SetSharedMaterial(paper);
            confetti->particles.emplace_back(system);
        }
    }
}

// ---- the playing field and the environment ----

void BuildTouchArea(engine::GameObject& root) {
    root.SetLayer(Layer("TouchArea"));
    root.GetTransform().SetPosition({0.0f, 0.999f, 0.0f});
    // Larger than the table's 36 x 32, so the area is not limited to the table's size.
    root.AddComponent<engine::FlatCollider>()->SetSize({40.0f, 40.0f});
}

}  // namespace

// This and the three lists below have one entry per slot, gaps included, so entry i belongs to
// sponge index i. Leaving out an unfilled slot would shift all entries after it.
std::vector<std::string> MechanicsCatalogue::SpongeTemplates() const {
    std::vector<std::string> names;
    for (const SpongeSetup& s : sponges)
        names.push_back(s.spongeTemplate);
    return names;
}

std::vector<std::string> MechanicsCatalogue::StampTemplates() const {
    std::vector<std::string> names;
    for (const SpongeSetup& s : sponges)
        names.push_back(s.stampTemplate);
    return names;
}

std::vector<std::shared_ptr<engine::Sprite>> MechanicsCatalogue::Silhouettes() const {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const SpongeSetup& s : sponges)
        sprites.push_back(s.silhouette);
    return sprites;
}

// CameraController::GoNear looks its near positions up by sponge index, which is the order kept
// here.
std::vector<Vector3> MechanicsCatalogue::GameplayCameraNearPositions() const {
    std::vector<Vector3> positions;
    for (const SpongeSetup& s : sponges)
        positions.push_back(s.gameplayCameraNearPosition);
    return positions;
}

void MechanicsContent::BuildEnvironment(engine::GameObject& root, const EnvironmentLook& look) {
    // At 0.9 thick and centred at y = -1.45, the table has its top at -1.45 + 0.45 = -1. It is 32
    // deep and centred at z = 1, so its back edge is at 17, where the wall stands.
    static const auto table = Box({36.0f, 0.9f, 32.0f}, 0.3f, 1.0f, 4);
    static const auto wall = engine::ProceduralMesh::Quad(70.0f, 36.0f);
    const int layer = Layer("Default");
    root.SetLayer(layer);
    // The sponge's bottom (y = -1) lies on the table's top.
    AddMesh(*Child(root, "Table", layer, {0.0f, -1.45f, 1.0f}), table, look.table);
    AddMesh(*Child(root, "Wall", layer, {0.0f, 10.0f, 17.0f}), wall, look.backdrop)
        ->SetSharedMaterials({look.backdrop});
}

// Made on the first call and kept for the rest of the run; callers share the materials, so
// changing one changes it for all of them.
const EnvironmentLook& MechanicsContent::WoodLook() {
    static const EnvironmentLook look = [] {
        EnvironmentLook wood;
        wood.table = Plain("Wood", Color::White());
        wood.table->SetMainTexture(ContentTextures::Wood());
        // Repeats the planks four times along both axes, which relies on the wood texture tiling.
        wood.table->SetMainTextureScale({4.0f, 4.0f});
        // An unlit shader shows the backdrop's own gradient, whatever the scene's lights do.
        wood.backdrop = Plain("Backdrop", Color::White(), "Unlit/Texture");
        wood.backdrop->SetMainTexture(ContentTextures::Backdrop());
        return wood;
    }();
    return look;
}

// Registers the sponge and stamp templates of the level content and then the shared ones. The
// catalogue has to be complete, names included, before the two capturing builders are made,
// because they copy it as it is at that moment.
MechanicsCatalogue MechanicsContent::Register(engine::TemplateRegistry& registry,
                                              const LevelContent& content) {
    MechanicsCatalogue catalogue;
    // The list is sized by the highest index, not by the number of shapes: indices 0 and 2 give
    // three slots, and slot 1 holds little more than its index. Without shapes, -1 + 1 gives an
    // empty list.
    int highest = -1;
    for (const SpongeShape& shape : content.sponges)
        highest = std::max(highest, shape.index);
    catalogue.sponges.resize(static_cast<std::size_t>(highest + 1));
    for (std::size_t i = 0; i < catalogue.sponges.size(); ++i)
        catalogue.sponges[i].index = static_cast<int>(i);

    // The environment camera stands where the widest sponge's gameplay camera does, so that both agree.
    for (const SpongeShape& shape : content.sponges) {
        // A negative index would turn into a huge one in the cast below. Two shapes with the same
        // index write to the same slot, and the later one's values stay.
        if (shape.index < 0)
            continue;
        SpongeSetup& setup = catalogue.sponges[static_cast<std::size_t>(shape.index)];
        SpongeContent::RegisterSponge(registry, shape);
        SpongeContent::RegisterStamp(registry, shape);
        setup.spongeTemplate = SpongeContent::SpongeTemplateName(shape.index);
        setup.stampTemplate = SpongeContent::StampTemplateName(shape.index);
        setup.silhouette = SpongeContent::Silhouette(shape);
        setup.gameplayCameraNearPosition = SpongeContent::GameplayCameraNear(shape);
        // Keeps the position farthest from the origin: distances of 14, 18 and 16 leave the one at
        // 18. On a tie the earlier shape stays.
        if (setup.gameplayCameraNearPosition.Magnitude() >
            catalogue.environmentCameraNearPosition.Magnitude())
            catalogue.environmentCameraNearPosition = setup.gameplayCameraNearPosition;
    }
    // Far is near times one factor, so the ratio that CameraController::GoAway takes from these
    // two positions is that same factor, and the gameplay camera recedes by it too.
    catalogue.environmentCameraFarPosition = catalogue.environmentCameraNearPosition * kAwayFactor;
    catalogue.cameraEuler = SpongeContent::kCameraEuler;
    catalogue.cameraFieldOfView = SpongeContent::kCameraFieldOfView;

    catalogue.bandTemplate = "Prefabs/Band";
    catalogue.bandCuttingTemplate = "Prefabs/Band Cutting";
    catalogue.dashedLineTemplate = "Prefabs/Dashed Line";
    catalogue.guideLinesTemplate = "Prefabs/Guide Lines";
    catalogue.boxcutterTemplate = "Prefabs/Boxcutter";
    catalogue.stampRigTemplate = "Prefabs/Stamp Rig";
    catalogue.confettiTemplate = "Prefabs/Level End Confetti";
    catalogue.touchAreaTemplate = "Prefabs/Touch Area";
    catalogue.environmentTemplate = "Environment/Default";

    registry.Register(catalogue.bandTemplate, BuildBand);
    registry.Register(catalogue.bandCuttingTemplate, BuildBandCutting);
    registry.Register(catalogue.dashedLineTemplate, BuildDashedLine);
    // Captured by value, because the local catalogue ends with this call while the builder lives
    // on in the registry; a reference would dangle. BuildGuideLines needs the silhouettes and the
    // dashed line's name from it.
    registry.Register(catalogue.guideLinesTemplate,
                      [catalogue](engine::GameObject& root) { BuildGuideLines(root, catalogue); });
    registry.Register(catalogue.boxcutterTemplate, BuildBoxcutter);
    registry.Register(catalogue.stampRigTemplate,
                      [catalogue](engine::GameObject& root) { BuildStampRig(root, catalogue); });
    registry.Register(catalogue.confettiTemplate, BuildConfetti);
    registry.Register(catalogue.touchAreaTemplate, BuildTouchArea);
    // WoodLook is called inside the builder, so its materials are made when an environment is
    // first built with them and not by the registration line itself.
    registry.Register(catalogue.environmentTemplate,
                      [](engine::GameObject& root) { BuildEnvironment(root, WoodLook()); });
    return catalogue;
}

}  // namespace Gameplay
