/*
 * Builds a small showcase scene entirely in code. RegisterDemoScene hands the scene manager a
 * callback that runs BuildWorld for the cameras, table, sponge, band and bubbles, then BuildUi for
 * the caption and progress panel. The textures come from functions that MakeTexture calls pixel by
 * pixel, with fixed seeds, so they come out the same on every run. Layer names tie the world's
 * objects to the camera that draws them, and two small components animate the result from scaled
 * time. The caption's layout constants also feed CaptionViewportRect, so the reported rectangle
 * follows the card.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/gfx/CameraRenderSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Ui.h"

namespace app::demo {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Canvas units of the layout, authored at 1080 x 1920.
constexpr Vector2 kReference{1080.0f, 1920.0f};
// Margin is the gap at the left and at the right, Top the gap above the card. BuildUi and
// CaptionViewportRect both use these values and must go on sharing them.
constexpr float kCaptionMargin = 48.0f;
constexpr float kCaptionTop = 72.0f;
constexpr float kCaptionHeight = 300.0f;

// Looking down at the sponge from 19 units, 55 degrees above the table.
const Vector3 kCameraTarget{0.0f, 0.3f, 0.3f};
// 0.819 and 0.574 are the sine and cosine of 55 degrees: 15.56 units up and 10.91 back from the
// target, which gives about (0, 15.86, -10.61).
const Vector3 kCameraPosition{0.0f, 0.3f + 19.0f * 0.819f, 0.3f - 19.0f * 0.574f};

// ---- textures made in code ----

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, where signed would be undefined, and it gives
    // negative coordinates a definite value too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Folds the high bits into the low 16 and scales those, so the result runs from 0 to 1 with
    // both ends possible.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise repeating every periodX by periodY cells, so a texture made of it tiles.
float Noise(float x, float y, int periodX, int periodY, int seed) {
    // floor, not a plain cast, keeps the cells even below zero: x = -0.2 lies in cell -1 at fx =
    // 0.8, while a cast would give cell 0 and a negative fraction.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const auto at = [&](int i, int j) {
        // In C++ the remainder of a negative number is negative, so the period is added and the
        // remainder taken again: i = -1 with period 6 becomes 5. Cell 6 becomes 0, which makes the
        // far edge meet the near one.
        return Hash(((i % periodX) + periodX) % periodX, ((j % periodY) + periodY) % periodY, seed);
    };
    // Eases the blend so its slope is zero at the cell borders, where straight blending would show
    // creases: 0.25 becomes 0.156, 0.5 stays 0.5.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

std::uint8_t Byte(float v) {
    // The clamp comes before the cast because a value outside 0..255 would not survive it.
    // Rounding is to the nearest step: 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Calls shade(x, y) once per pixel, row by row from y = 0, and does not keep it. That is why
// PoreTexture can pass a lambda that refers to its own local array.
std::shared_ptr<engine::Texture2D> MakeTexture(int width, int height, const auto& shade, const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = shade(x, y);
            // Four bytes a pixel, in the order r, g, b, a. With width 128, pixel (3, 2) starts at
            // (2 * 128 + 3) * 4 = 1036.
            std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)) *
                                     4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a);
        }
    }
    texture->SetRawData(bytes);
    texture->SetName(name);
    return texture;
}

// Planks along x with a soft grain, light oak.
std::shared_ptr<engine::Texture2D> WoodTexture() {
    constexpr int kSize = 512;
    constexpr int kPlanks = 4;
    return MakeTexture(
        kSize, kSize,
        [](int x, int y) {
            // Each plank takes 512 / 4 = 128 rows. Row 300 is in plank 300 * 4 / 512 = 2, at v =
            // 44 / 128 = 0.34 across it.
            const int plank = y * kPlanks / kSize;
            const float v = static_cast<float>(y % (kSize / kPlanks)) / static_cast<float>(kSize / kPlanks);
            const float u = static_cast<float>(x) / kSize;
            // The periods 6 and 40 equal the ranges that u and v are stretched to, so the grain
            // joins up at the left and right edges. The shift and the seed change with the plank,
            // so neighbours do not repeat one pattern.
            const float grain =
                Noise(u * 6.0f + static_cast<float>(plank) * 1.7f, v * 40.0f, 6, 40, 7 + plank);
            // Nine sine waves across the plank, bent by the grain so the lines wander, then
            // brought into 0..1.
            const float streak = 0.5f + 0.5f * std::sin((v * 9.0f + grain * 2.5f) * 6.2831853f);
            // The plank's own hash adds up to 0.07 and the streaks take away up to 0.07, so tone
            // stays between 0.86 and 1.
            const float tone = 0.93f + 0.07f * Hash(plank, 0, 3) - 0.07f * streak * grain;
            // v moves in steps of 1/128 = 0.0078, so the seam is three rows wide: rows 0 and 1 of
            // one plank and row 127 of the one before.
            const float seam = std::min(v, 1.0f - v) < 0.012f ? 0.78f : 1.0f;
            const float k = tone * seam;
            return Color{0.86f * k, 0.68f * k, 0.49f * k, 1.0f};
        },
        "Wood");
}

// A foam's pores: a light base with small round pits scattered over it (wrapping round, so it tiles); the
// material colour tints it.
std::shared_ptr<engine::Texture2D> PoreTexture() {
    constexpr int kSize = 256;
    constexpr int kPores = 1400;
    std::vector<float> shade(static_cast<std::size_t>(kSize) * kSize, 1.0f);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float coarse =
                Noise(static_cast<float>(x) / kSize * 6.0f, static_cast<float>(y) / kSize * 6.0f, 6, 6, 11);
            shade[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)] = 1.0f - 0.07f * coarse;
        }
    }
    // The fixed seed scatters the same pores every time. The order of the Range calls below
    // matters as well: swapping two of them changes the whole pattern.
    engine::RandomGenerator random(12345u);
    for (int i = 0; i < kPores; ++i) {
        const float cx = random.Range(0.0f, static_cast<float>(kSize));
        const float cy = random.Range(0.0f, static_cast<float>(kSize));
        const float radius = random.Range(0.8f, 2.6f);
        const float depth = random.Range(0.08f, 0.22f);
        // Covers every pixel the pit can touch, since it fades out at radius + 0.5. The widest
        // pore, just under 2.6, gives a reach of 4 and a 9 by 9 square.
        const int reach = static_cast<int>(std::ceil(radius + 1.0f));
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // The pixel to write is wrapped, but the distance below uses the unwrapped
                // position. With cx = 255.4 and dx = 2 the pixel is 257, stored in column 1, and
                // still 2.1 from the centre across; a wrapped distance would lose the pit at the
                // border.
                const int x = ((static_cast<int>(cx) + dx) % kSize + kSize) % kSize;
                const int y = ((static_cast<int>(cy) + dy) % kSize + kSize) % kSize;
                const float d = std::hypot(static_cast<float>(static_cast<int>(cx) + dx) + 0.5f - cx,
                                           static_cast<float>(static_cast<int>(cy) + dy) + 0.5f - cy);
                // 1 up to radius - 0.5, then falling to 0 at radius + 0.5, which softens the rim
                // over one pixel.
                const float pit = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                float& value = shade[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)];
                // Taking the darker value instead of multiplying keeps overlapping pores from
                // adding up to a black spot.
                value = std::min(value, 1.0f - depth * pit);
            }
        }
    }
    return MakeTexture(
        kSize, kSize,
        [&shade](int x, int y) {
            const float k = shade[static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)];
            return Color{k, k, k, 1.0f};
        },
        "Pores");
}

// A soft dark ellipse: the sponge's contact shadow on the table.
std::shared_ptr<engine::Texture2D> ShadowTexture() {
    constexpr int kWidth = 128;
    constexpr int kHeight = 96;
    return MakeTexture(
        kWidth, kHeight,
        [](int x, int y) {
            // Each axis is scaled to -1..1 by its own side, so the unit circle in these
            // coordinates is an ellipse in the 128 by 96 picture.
            const float dx = (static_cast<float>(x) + 0.5f) / kWidth * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kHeight * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Full strength up to d = 0.65, fading to nothing at d = 1. The corners, near d = 1.4,
            // are therefore clear and the picture's square outline does not show.
            const float t = std::clamp((1.0f - d) / 0.35f, 0.0f, 1.0f);
            return Color{0.2f, 0.12f, 0.06f, 0.42f * t * t * (3.0f - 2.0f * t)};
        },
        "Shadow");
}

// White with antialiased rounded corners, at the pixel size it is shown at (no stretching of the corners).
std::shared_ptr<engine::Texture2D> RoundedRectTexture(int width, int height, float radius) {
    return MakeTexture(
        width, height,
        [=](int x, int y) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // The nearest point of the rectangle inset by radius, so d is zero in the middle and
            // grows towards the rim. std::clamp needs its lower bound not above the upper one, so
            // radius may be at most half the shorter side; 6 for the 12 pixel bar is exactly that
            // limit.
            const float cx = std::clamp(px, radius, static_cast<float>(width) - radius);
            const float cy = std::clamp(py, radius, static_cast<float>(height) - radius);
            const float d = std::hypot(px - cx, py - cy);
            // On a straight side the outermost pixel has d = radius - 0.5 and stays fully opaque.
            // Alpha drops below 1 in the corners alone, where d goes further.
            return Color{1.0f, 1.0f, 1.0f, std::clamp(radius - d + 0.5f, 0.0f, 1.0f)};
        },
        "RoundedRect");
}

// A ring (or a disc with inner 0), antialiased.
std::shared_ptr<engine::Texture2D> RingTexture(int size, float inner) {
    return MakeTexture(
        size, size,
        [=](int x, int y) {
            const float half = static_cast<float>(size) * 0.5f;
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
            // The outer edge stops a pixel short of the picture's border, so the soft rim is not
            // cut off. For size 64 it is solid up to d = 30 and gone at 31.
            const float outerEdge = std::clamp(half - 1.0f - d, 0.0f, 1.0f);
            // inner is a fraction of the half size: 0.55 of 32 puts the hole at 17.6 pixels. Zero
            // needs its own case, because the formula would leave the middle of a disc partly
            // transparent, where d is below 1.
            const float innerEdge = inner > 0.0f ? std::clamp(d - inner * half, 0.0f, 1.0f) : 1.0f;
            return Color{1.0f, 1.0f, 1.0f, outerEdge * innerEdge};
        },
        "Ring");
}

std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& texture,
                                            float pixelsPerUnit = 100.0f) {
    return engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        {0.5f, 0.5f}, pixelsPerUnit);
}

// ---- behaviour ----

// A slow sway, so the window shows a live frame.
struct Sway : engine::Component {
    void Update() override {
        // The angle is worked out from the time itself and not added up frame by frame, so uneven
        // frames cause no drift. It swings 4 degrees either way, once in 2 pi / 0.8 = 7.9 seconds.
        const auto t = static_cast<float>(engine::Time::ScaledTime());
        GetTransform().SetLocalEulerAngles({0.0f, 4.0f * std::sin(t * 0.8f), 0.0f});
    }
};

// Fills that go round, the way a level's progress would.
struct ProgressDemo : engine::Component {
    // Filled in by BuildUi once the images exist. Update tests each one by itself, so one missing
    // image does not stop the other.
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Image> ring;
    void Update() override {
        const auto t = static_cast<float>(engine::Time::ScaledTime());
        // Swings between 0.35 and 0.65. At t = 0 it gives 0.5, the fill BuildUi starts the bar
        // with, so the first update makes no jump.
        if (auto* b = bar.Get())
            b->SetFillAmount(0.35f + 0.3f * (0.5f + 0.5f * std::sin(t * 0.9f)));
        // Starts at 0.7, as BuildUi sets it, reaches 1 after 2.5 seconds and begins again from 0;
        // a full round takes 8.3 seconds.
        if (auto* r = ring.Get())
            r->SetFillAmount(std::fmod(0.7f + t * 0.12f, 1.0f));
    }
};

// ---- objects ----

engine::MeshRenderer* AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              engine::Renderer::MaterialList materials) {
    object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

// Both cameras get their position, direction, field of view and clip planes here. They must stay
// identical, or the sponge drawn by one would slide against the table and shadow drawn by the
// other.
engine::Camera* MakeCamera(const char* name, float depth) {
    auto* object = engine::GameObject::Create(name);
    object->GetTransform().SetPosition(kCameraPosition);
    object->GetTransform().SetRotation(engine::Quaternion::LookRotation(kCameraTarget - kCameraPosition));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetFieldOfView(40.0f);
    camera->SetNearClipPlane(1.0f);
    camera->SetFarClipPlane(80.0f);
    camera->SetDepth(depth);
    return camera;
}

void BuildWorld() {
    const int defaultLayer = engine::LayerMask::NameToLayer("Default");
    const int spongeLayer = engine::LayerMask::NameToLayer("Sponge");

    // The environment camera draws the table first; the gameplay camera draws the sponge over it.
    engine::Camera* environment = MakeCamera("Environment Camera", -1.0f);
    auto* back = environment->GetGameObject().AddComponent<engine::gfx::CameraRenderSettings>();
    back->SetBackgroundColor({0.93f, 0.89f, 0.84f, 1.0f});
    // This camera sees the table and the shadow alone. A world object whose layer is in neither
    // camera's mask is not drawn by either.
    back->SetCullingMask(engine::LayerMask::GetMask("Default"));
    engine::Camera* gameplay = MakeCamera("Main Camera", 0.0f);
    gameplay->GetGameObject().SetTag(engine::Tags::MainCamera);
    auto* front = gameplay->GetGameObject().AddComponent<engine::gfx::CameraRenderSettings>();
    // Keeps the colours the environment camera has drawn and clears the depth, so nothing on the
    // table can hide the sponge. Clearing colour as well would wipe out the table.
    front->SetClear(engine::gfx::ClearMode::DepthOnly);
    front->SetCullingMask(engine::LayerMask::GetMask("Sponge", "TransparentFX"));

    auto* table = engine::GameObject::Create("Table");
    table->SetLayer(defaultLayer);
    // For a box centred on its object the top face lies at -1.45 + 0.9 / 2 = -1.0, the height the
    // shadow's position relies on.
    table->GetTransform().SetPosition({0.0f, -1.45f, 2.0f});
    engine::RoundedBoxOptions tableShape;
    tableShape.size = {40.0f, 0.9f, 26.0f};
    tableShape.edgeRadius = 0.3f;
    tableShape.step = 1.0f;
    tableShape.edgeSegments = 4;
    auto wood = std::make_shared<engine::Material>("Standard");
    wood->SetName("Wood");
    wood->SetMainTexture(WoodTexture());
    // The depth of 26 units holds 3.9 repeats of four planks, and 26 / 15.6 is the 1.67 units of a
    // plank. A change of table size needs a new scale here.
    wood->SetMainTextureScale({4.6f, 3.9f});  // planks about 1.7 units wide
    AddMesh(*table, engine::ProceduralMesh::RoundedBox(tableShape), {wood, wood});

    auto* shadow = engine::GameObject::Create("Sponge Shadow");
    shadow->SetLayer(defaultLayer);
    // The height of -0.99 is 0.01 above the table's top face, enough to keep the two surfaces from
    // flickering through each other.
    shadow->GetTransform().SetPosition({-0.3f, -0.99f, 0.45f});  // away from the light
    shadow->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    // 128 by 96 pixels at 16 a unit make a shadow of 8 by 6 units.
    shadow->AddComponent<engine::SpriteRenderer>()->SetSprite(WholeSprite(ShadowTexture(), 16.0f));

    auto* sponge = engine::GameObject::Create("Sponge");
    sponge->SetLayer(spongeLayer);
    // The band is created as a child of this object and sways with it. The shadow is not, and
    // stays still on the table.
    sponge->AddComponent<Sway>();
    auto top = std::make_shared<engine::Material>("Standard");
    top->SetName("Sponge Top");
    // The header publishes this colour for checks on the middle of the screen, so the pore texture
    // is kept close to white: it darkens the tint but does not change its hue.
    top->SetColor(kSpongeColor);
    top->SetMainTexture(PoreTexture());
    top->SetMainTextureScale({1.5f, 1.0f});
    top->SetColor("_SColor", {0.86f, 0.5f, 0.2f});
    auto sides = std::make_shared<engine::Material>("Standard");
    sides->SetName("Sponge Sides");
    sides->SetColor({0.98f, 0.74f, 0.22f});
    sides->SetColor("_SColor", {0.8f, 0.44f, 0.17f});
    AddMesh(*sponge, engine::ProceduralMesh::RoundedBox(), {top, sides});

    // One band already stretched over the sponge, to the front of the centre.
    auto* band = engine::GameObject::Create("Band", &sponge->GetTransform());
    band->SetLayer(spongeLayer);
    engine::BandLoopOptions bandShape;
    bandShape.loopHeight = 0.5f;
    bandShape.width = 0.14f;
    bandShape.thickness = 0.07f;
    auto rubber = std::make_shared<engine::Material>("Standard");
    rubber->SetName("Band");
    rubber->SetColor({0.89f, 0.22f, 0.32f});
    rubber->SetColor("_SColor", {0.55f, 0.08f, 0.2f});
    // The two ends are in the sponge's own space. Their z differs by 0.5, so the band lies a
    // little askew, and both are negative, which is the side nearer the camera.
    AddMesh(*band, engine::ProceduralMesh::BandLoop({-2.85f, 1.04f, -1.3f}, {2.85f, 1.04f, -0.8f}, bandShape),
            {rubber});

    // Soap bubbles drifting up at both ends of the sponge.
    auto bubble = std::make_shared<engine::Material>("Particles/Standard Unlit");
    bubble->SetName("Bubble");
    // One material serves both emitters, so a change to it shows at both ends.
    bubble->SetMainTexture(RingTexture(64, 0.55f));
    for (const float x : {-3.6f, 3.6f}) {
        auto* emitter = engine::GameObject::Create("Bubbles");
        emitter->SetLayer(engine::LayerMask::NameToLayer("TransparentFX"));
        emitter->GetTransform().SetPosition({x, -0.7f, 0.6f});
        emitter->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        auto* bubbles = emitter->AddComponent<engine::ParticleSystem>();
        // Fixed seeds keep the bubbles repeatable, and two different ones keep the left and right
        // streams from moving in step.
        bubbles->SetRandomSeed(x < 0.0f ? 17u : 29u);
        bubbles->SetRateOverTime(5.0f);
        // At 5 a second and 2.7 seconds of life on average, about 13 bubbles are alive per
        // emitter. At 0.5 to 0.9 units a second they travel roughly 1.1 to 2.9 units.
        bubbles->SetStartLifetime(engine::MinMaxCurve::TwoConstants(2.2f, 3.2f));
        bubbles->SetStartSpeed(engine::MinMaxCurve::TwoConstants(0.5f, 0.9f));
        bubbles->SetStartSize(engine::MinMaxCurve::TwoConstants(0.16f, 0.34f));
        bubbles->SetShapeAngle(18.0f);
        bubbles->SetShapeRadius(0.6f);
        // Alpha starts and ends at zero so bubbles do not pop in or out. A bubble living 2.2
        // seconds is at its brightest after 0.33.
        bubbles->SetColorOverLifetime(engine::Gradient{{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}},
                                                       {0.15f, {1.0f, 1.0f, 1.0f, 0.85f}},
                                                       {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}});
        bubbles->GetRenderer().SetSharedMaterial(bubble);
    }
}

engine::Text* AddText(engine::RectTransform& parent, const char* name, const char* text, float size,
                      Color color, Vector2 anchoredPosition, float height) {
    engine::RectTransform* rect = engine::CreateUiObject(name, &parent);
    rect->SetAnchorPreset(engine::AnchorPreset::StretchTop, true);
    rect->SetSizeDelta({-60.0f, height});
    rect->SetAnchoredPosition(anchoredPosition);
    auto* label = rect->GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

void BuildUi() {
    auto* canvas = engine::CreateUiObject("HUD")->GetGameObject().AddComponent<engine::Canvas>();
    auto* scaler = canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // Weighs width and height equally. On a 9:16 screen both ratios agree: 540x960 gives a scale
    // of 0.5, so one pixel there is two canvas units.
    scaler->SetMatchWidthOrHeight(0.5f);
    engine::RectTransform& root = canvas->GetRectTransform();

    // The caption: a light card across the top.
    engine::RectTransform* card = engine::CreateUiObject("Caption", &root);
    card->SetAnchorPreset(engine::AnchorPreset::StretchTop, true);
    card->SetSizeDelta({-2.0f * kCaptionMargin, kCaptionHeight});
    card->SetAnchoredPosition({0.0f, -kCaptionTop});
    auto* cardImage = card->GetGameObject().AddComponent<engine::Image>();
    // The card is 1080 - 96 = 984 by 300 units, which at the default window's scale of 0.5 is
    // exactly 492 by 150 pixels. Change the card's size and this texture has to follow, or its
    // corners stretch.
    cardImage->SetSprite(WholeSprite(RoundedRectTexture(492, 150, 22.0f)));
    cardImage->SetColor(kCaptionPanelColor);
    AddText(*card, "Caption zh", "用橡皮筋挤压海绵", 76.0f, kCaptionTextColor, {0.0f, -40.0f}, 120.0f);
    // The Chinese line takes 40 to 160 units below the card's top and this one 170 to 250, so both
    // fit in the card's 300 without touching.
    AddText(*card, "Caption en", "Squeeze the sponge with bands", 46.0f, {0.36f, 0.4f, 0.49f},
            {0.0f, -170.0f}, 80.0f);

    // The progress bar along the bottom, a little faded as a whole.
    engine::RectTransform* bottom = engine::CreateUiObject("Progress", &root);
    bottom->SetAnchorPreset(engine::AnchorPreset::StretchBottom, true);
    bottom->SetSizeDelta({-2.0f * kCaptionMargin, 150.0f});
    bottom->SetAnchoredPosition({0.0f, 84.0f});
    bottom->GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.94f);
    auto* bottomImage = bottom->GetGameObject().AddComponent<engine::Image>();
    bottomImage->SetSprite(WholeSprite(RoundedRectTexture(492, 75, 18.0f)));
    bottomImage->SetColor({0.16f, 0.18f, 0.24f, 0.78f});

    engine::RectTransform* ringRect = engine::CreateUiObject("Timer", bottom);
    ringRect->SetAnchorPreset(engine::AnchorPreset::MiddleLeft, true);
    ringRect->SetSizeDelta({96.0f, 96.0f});
    ringRect->SetAnchoredPosition({36.0f, 0.0f});
    // A faint full ring under the coloured one, so the unfilled part of the circle can still be
    // seen.
    auto* ringBack = ringRect->GetGameObject().AddComponent<engine::RawImage>();
    ringBack->SetTexture(RingTexture(96, 0.62f));
    ringBack->SetColor({1.0f, 1.0f, 1.0f, 0.18f});
    engine::RectTransform* ringFillRect = engine::CreateUiObject("Timer Fill", ringRect);
    ringFillRect->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    auto* ring = ringFillRect->GetGameObject().AddComponent<engine::Image>();
    ring->SetSprite(WholeSprite(RingTexture(96, 0.62f)));
    ring->SetColor({1.0f, 0.66f, 0.24f});
    ring->SetType(engine::Image::ImageType::Filled);
    ring->SetFillMethod(engine::Image::FillMethodKind::Radial360);
    ring->SetFillOrigin(2);
    ring->SetFillAmount(0.7f);

    engine::RectTransform* track = engine::CreateUiObject("Bar", bottom);
    track->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    // Leaves 170 units at the left for the timer, which ends at 36 + 96 = 132. The height left
    // over is 150 - 40 - 86 = 24 units.
    track->SetOffsetMin({170.0f, 40.0f});
    track->SetOffsetMax({-40.0f, -86.0f});
    auto* trackImage = track->GetGameObject().AddComponent<engine::Image>();
    trackImage->SetSprite(WholeSprite(RoundedRectTexture(372, 12, 6.0f)));
    trackImage->SetColor({1.0f, 1.0f, 1.0f, 0.2f});
    engine::RectTransform* fillRect = engine::CreateUiObject("Bar Fill", track);
    fillRect->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    auto* bar = fillRect->GetGameObject().AddComponent<engine::Image>();
    bar->SetSprite(WholeSprite(RoundedRectTexture(372, 12, 6.0f)));
    bar->SetColor({0.35f, 0.85f, 0.72f});
    bar->SetType(engine::Image::ImageType::Filled);
    bar->SetFillAmount(0.5f);

    engine::RectTransform* labelRect = engine::CreateUiObject("Level", bottom);
    labelRect->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    // The text starts 64 units up, where the bar ends (40 + 24), so the two share the panel
    // without overlapping.
    labelRect->SetOffsetMin({170.0f, 64.0f});
    labelRect->SetOffsetMax({-40.0f, -12.0f});
    auto* label = labelRect->GetGameObject().AddComponent<engine::Text>();
    // The last two hex digits of the tag are alpha: 99 is 153 of 255, so the English part shows at
    // 60 percent.
    label->SetText("第 3 关  <color=#FFFFFF99>Level 3</color>");
    label->SetFontSize(40.0f);
    label->SetColor(Color::White());
    label->SetAlignment(engine::TextAnchor::MiddleLeft);

    auto* progress = bottom->GetGameObject().AddComponent<ProgressDemo>();
    progress->bar = bar;
    progress->ring = ring;
}

}  // namespace

void RegisterDemoScene(engine::SceneManager& scenes) {
    scenes.RegisterScene(std::string(kSceneName), [](engine::Scene&) {
        BuildWorld();
        BuildUi();
    });
}

engine::Rect CaptionViewportRect() {
    // In viewport space y counts from the bottom, so the card's lower edge is (1920 - 72 - 300) /
    // 1920 = 0.806. The rest is x = 0.044, width 0.911 and height 0.156. This holds for 9:16
    // alone, as other shapes change the canvas size behind these fractions.
    const float x = kCaptionMargin / kReference.x;
    const float y = (kReference.y - kCaptionTop - kCaptionHeight) / kReference.y;
    return {x, y, 1.0f - 2.0f * x, kCaptionHeight / kReference.y};
}

}  // namespace app::demo
