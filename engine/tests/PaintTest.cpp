/*
 * Follows paint from a screen point to the texels it changes. PaintFromScreen casts a ray through
 * the main camera, and the texture coordinate of the hit tells the decals where to land on the
 * PaintableTexture of their own group. The fixture builds one camera, quad, material and painter
 * for each test; a texture must be activated before it can take paint, which swaps a freshly
 * filled texture into the material. Exactness is checked against a slow reference painter written
 * out below, byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/paint/Paint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::DecalPainter;
using engine::GameObject;
using engine::PaintableTexture;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

void ExpectColor(Color actual, Color expected) {
    constexpr float kByte = 1.0f / 255.0f;
    EXPECT_NEAR(actual.r, expected.r, kByte);
    EXPECT_NEAR(actual.g, expected.g, kByte);
    EXPECT_NEAR(actual.b, expected.b, kByte);
    EXPECT_NEAR(actual.a, expected.a, kByte);
}

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A 2 x 2 quad facing a camera 5 units in front of it; its 64 x 64 texture maps uv (0.75, 0.25) to texel
// (48, 16). A decal of size 0.125 there covers texels 44..51 by 12..19.
class Paint : public ::testing::Test {
protected:
    // The quad spans -1 to 1 on both axes, so the default aim at (0.5, -0.5) is uv (0.75, 0.25).
    Paint() {
        auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->GetGameObject().SetTag(engine::Tags::MainCamera);
        camera->GetTransform().SetPosition({0, 0, -5});

        quad = GameObject::Create("quad");
        // The layer matters to the test that narrows the painter's layer mask.
        quad->SetLayer(engine::LayerMask::NameToLayer("Sponge"));
        quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ProceduralMesh::Quad(2.0f, 2.0f));
        sharedMaterial->SetMainTexture(sharedTexture);
        quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(sharedMaterial);
        quad->AddComponent<engine::MeshCollider>();
        quad->AddComponent<engine::Paintable>();
        mainTexture = quad->AddComponent<PaintableTexture>();
        mainTexture->SetInitialColor(kGrey);

        painter = GameObject::Create("painter")->AddComponent<engine::PaintFromScreen>();
        // This decal sits on the painter's own object; the group test adds further ones on child
        // objects.
        decal = painter->GetGameObject().AddComponent<DecalPainter>();
        decal->SetSize({0.125f, 0.125f});
        decal->SetColor(Color::Red());
        // Aiming comes last because it needs both the camera and the painter.
        AimAt({0.5f, -0.5f, 0.0f});
    }

    // Projects a world point to the screen, so tests can name a spot on the quad without knowing
    // the screen size. The painter later turns the point back into a ray.
    void AimAt(Vector3 target) {
        const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(target);
        painter->SetScreenPoint({screen.x, screen.y});
    }

    // Counts the texels that differ from the colour by 0.01 or more, summed over the four
    // channels. The slack absorbs byte rounding: grey stored as 128/255 is off by about 0.002 in
    // three channels, 0.006 in all, and still matches.
    static int CountNot(const Texture2D& texture, Color color) {
        int count = 0;
        for (int y = 0; y < texture.Height(); ++y) {
            for (int x = 0; x < texture.Width(); ++x) {
                const Color c = texture.GetPixel(x, y);
                count += std::fabs(c.r - color.r) + std::fabs(c.g - color.g) + std::fabs(c.b - color.b) +
                                     std::fabs(c.a - color.a) <
                                 0.01f
                             ? 0
                             : 1;
            }
        }
        return count;
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members. The raw pointers below do not own what they point to.
    engine::World world{std::make_shared<engine::ManualClock>()};
    std::shared_ptr<Texture2D> sharedTexture = std::make_shared<Texture2D>(64, 64, Color::Blue());
    std::shared_ptr<engine::Material> sharedMaterial = std::make_shared<engine::Material>("Sponge/Top");
    GameObject* quad = nullptr;
    PaintableTexture* mainTexture = nullptr;
    engine::PaintFromScreen* painter = nullptr;
    DecalPainter* decal = nullptr;
};

TEST_F(Paint, DecalLandsAtTheHitTexel) {
    // The ray the painter casts hits the quad at the expected texture coordinate.
    engine::RaycastHit hit;
    const Vector2 point = painter->ScreenPoint();
    ASSERT_TRUE(engine::Physics::Raycast(engine::Camera::Main()->ScreenPointToRay({point.x, point.y, 0}),
                                         engine::Mathf::Infinity, engine::Physics::DefaultRaycastLayers,
                                         &hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);

    // Activation gives the material a new texture of the old one's size, filled with the initial
    // colour instead of the blue texels. The material object itself changes, so other users of it
    // would see the paint.
    ASSERT_TRUE(mainTexture->Activate());
    const std::shared_ptr<Texture2D> texture = mainTexture->Texture();
    ASSERT_NE(texture, sharedTexture);
    EXPECT_EQ(sharedMaterial->MainTexture(), texture);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(CountNot(*texture, kGrey), 0);
    const auto versionBefore = texture->Version();

    ASSERT_TRUE(painter->Fire());
    EXPECT_GT(texture->Version(), versionBefore);
    EXPECT_EQ(CountNot(*texture, kGrey), 8 * 8);
    // In texels the decal runs from 44 to 52 across and from 12 to 20 up. Texel centres lie at .5,
    // so 44 and 51 are the outermost columns, 12 and 19 the outermost rows.
    for (const auto& [x, y] : {std::pair{44, 12}, {51, 19}, {48, 16}})
        ExpectColor(texture->GetPixel(x, y), Color::Red());
    // One texel beyond the left, right, bottom and top edges, in that order.
    for (const auto& [x, y] : {std::pair{43, 16}, {52, 16}, {48, 11}, {48, 20}})
        ExpectColor(texture->GetPixel(x, y), kGrey);
    EXPECT_EQ(CountNot(*sharedTexture, Color::Blue()), 0);  // the material's own texture is never painted
}

// Probes at the decal's left column (texel 44) and right column (texel 51) on the hit's row.
TEST_F(Paint, ShapeMasksPictureAndAlphaBlend) {
    // Two texels are enough for unblended halves at the probes. Column 44 samples at s = 0.5 / 8 =
    // 0.0625, which is 0.0625 * 2 - 0.5 = -0.375 and clamps to the left texel; column 51 clamps to
    // the right one in the same way.
    auto halves = [](Color left, Color right) {
        auto texture = std::make_shared<Texture2D>(2, 1);
        texture->SetPixel(0, 0, left);
        texture->SetPixel(1, 0, right);
        return texture;
    };
    // Half-transparent red over grey gives 0.5 * 1 + 0.5 * 0.5 = 0.75 in red and 0.25 in the
    // others, and the opaque ground stays opaque. A tint multiplies by channel, so blue under
    // yellow becomes black.
    const struct {
        const char* name;
        std::shared_ptr<Texture2D> shape;
        std::shared_ptr<Texture2D> picture;
        Color color;
        Color left;
        Color right;
    } cases[] = {
        {"plain colour", nullptr, nullptr, Color::Red(), Color::Red(), Color::Red()},
        {"half alpha blends",
         nullptr,
         nullptr,
         Color::Red().WithAlpha(0.5f),
         {0.75f, 0.25f, 0.25f, 1.0f},
         {0.75f, 0.25f, 0.25f, 1.0f}},
        {"shape cuts the left half away", halves(Color::Clear(), Color::White()), nullptr, Color::Red(),
         kGrey, Color::Red()},
        {"picture tinted by the colour",
         nullptr,
         halves(Color::Blue(), Color::White()),
         {1.0f, 1.0f, 0.0f, 1.0f},
         Color::Black(),
         {1.0f, 1.0f, 0.0f, 1.0f}},
        {"picture's own alpha", nullptr, halves(Color::Blue().WithAlpha(0.0f), Color::Green()),
         Color::White(), kGrey, Color::Green()},
    };
    ASSERT_TRUE(mainTexture->Activate());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case would blend over the paint of the one before.
        mainTexture->Clear();
        decal->SetShape(c.shape);
        decal->SetTexture(c.picture);
        decal->SetColor(c.color);
        ASSERT_TRUE(painter->Fire());
        ExpectColor(mainTexture->Texture()->GetPixel(44, 16), c.left);
        ExpectColor(mainTexture->Texture()->GetPixel(51, 16), c.right);
    }

    // An invisible decal paints nothing.
    mainTexture->Clear();
    decal->SetShape(nullptr);
    decal->SetTexture(nullptr);
    decal->SetColor(Color::Red().WithAlpha(0.0f));
    // The ray still hits the quad, so a false result here means that no decal changed anything.
    EXPECT_FALSE(painter->Fire());
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 0);
}

// As the stamp paints the sponge: a picture texture in group 0 and a shadow texture in group 1, one decal
// for each, one hit.
TEST_F(Paint, EachDecalPaintsTheTexturesOfItsGroup) {
    // A second paintable texture on the same object, told apart from the first by its slot name
    // and group.
    auto* shadow = quad->AddComponent<PaintableTexture>();
    shadow->SetTextureName("_ShadowBaseMap");
    shadow->SetInitialColor(Color::Black());
    shadow->SetGroup(1);
    ASSERT_TRUE(mainTexture->Activate());
    ASSERT_TRUE(shadow->Activate());
    ASSERT_EQ(shadow->Texture()->Width(), 512);  // the material had no such texture
    EXPECT_EQ(sharedMaterial->GetTexture("_ShadowBaseMap"), shadow->Texture());

    auto* shadowDecal =
        GameObject::Create("shadow decal", &painter->GetTransform())->AddComponent<DecalPainter>();
    shadowDecal->SetGroup(1);
    shadowDecal->SetColor(Color::Blue().WithAlpha(0.4f));
    shadowDecal->SetSize({0.125f, 0.125f});
    // Left in the first decal's group and made large and green, so that if it were painted the red
    // count and colour below would both fail.
    auto* switchedOff =
        GameObject::Create("switched off", &painter->GetTransform())->AddComponent<DecalPainter>();
    switchedOff->SetColor(Color::Green());
    switchedOff->SetSize({1.0f, 1.0f});
    switchedOff->SetEnabled(false);

    ASSERT_TRUE(painter->Fire());
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 8 * 8);
    ExpectColor(mainTexture->Texture()->GetPixel(48, 16), Color::Red());
    EXPECT_EQ(CountNot(*shadow->Texture(), Color::Black()), 64 * 64);  // 0.125 of 512 texels a side
    // In 512 texels, uv (0.75, 0.25) is (384, 128). Blue at alpha 0.4 over opaque black leaves 0.4
    // blue and alpha 0.4 + 0.6 = 1.
    ExpectColor(shadow->Texture()->GetPixel(384, 128), {0.0f, 0.0f, 0.4f, 1.0f});
}

// The paint as plainly defined: every texel whose centre lies in the decal takes the picture and the shape,
// each sampled bilinearly at that centre, blended over it. The painter must give these bytes exactly.
Color SampleBilinear(const Texture2D& texture, float s, float t) {
    const int width = texture.Width();
    const int height = texture.Height();
    // Must come before the clamps, whose upper bound would be -1, below the lower one. The
    // transparent result means that an empty shape or picture paints nothing.
    if (width == 0 || height == 0)
        return Color::Clear();
    // Subtracting 0.5 puts whole numbers at texel centres: with width 4, s = 0.5 gives 1.5,
    // halfway between texels 1 and 2. Clamping repeats the border texel beyond the outer centres.
    const float x = std::clamp(s * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float y = std::clamp(t * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
    // The clamp has made x non-negative, so truncation equals rounding down.
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const Color bottom = Color::LerpUnclamped(texture.GetPixel(x0, y0), texture.GetPixel(x1, y0), fx);
    const Color top = Color::LerpUnclamped(texture.GetPixel(x0, y1), texture.GetPixel(x1, y1), fx);
    return Color::LerpUnclamped(bottom, top, fy);
}

// The reference painter: it visits the covered texels one at a time and samples both textures
// afresh, with no shortcuts. The centre and the decal's size are in texture units, where 1 is the
// full width or height.
void PaintPlainly(Texture2D& target, const DecalPainter& decal, Vector2 center) {
    const Vector2 size = decal.Size();
    const float left = center.x - size.x * 0.5f;
    const float bottom = center.y - size.y * 0.5f;
    // The texels whose centres lie in the decal's rectangle, right and top edges excluded.
    const auto first = [](float edge, int count) {
        // Finds the first texel whose centre is at or past the edge. With 64 texels, the left edge
        // 0.6875 gives ceil(44 - 0.5) = 44; the right edge 0.8125 gives 52, used as an exclusive
        // end. Clamping cuts off what hangs over the texture.
        return std::clamp(static_cast<int>(std::ceil(edge * static_cast<float>(count) - 0.5f)), 0, count);
    };
    for (int y = first(bottom, target.Height()); y < first(bottom + size.y, target.Height()); ++y) {
        const float t =
            ((static_cast<float>(y) + 0.5f) / static_cast<float>(target.Height()) - bottom) / size.y;
        for (int x = first(left, target.Width()); x < first(left + size.x, target.Width()); ++x) {
            // The texel centre as a fraction of the decal's width. For column 44 this is (44.5 /
            // 64 - 0.6875) / 0.125 = 0.0625.
            const float s =
                ((static_cast<float>(x) + 0.5f) / static_cast<float>(target.Width()) - left) / size.x;
            Color source =
                decal.Texture() ? SampleBilinear(*decal.Texture(), s, t) * decal.Color() : decal.Color();
            // The shape contributes its alpha alone; its colours are ignored.
            const float mask = decal.Shape() ? SampleBilinear(*decal.Shape(), s, t).a : 1.0f;
            const float alpha = engine::Mathf::Clamp01(source.a * mask);
            // Written as a negation so that a NaN alpha is skipped too.
            if (!(alpha > 0.0f))
                continue;
            const Color under = target.GetPixel(x, y);
            source = Color::LerpUnclamped(under, source, alpha);
            // Replaces the alpha that the blend above produced. Half-transparent paint on an
            // opaque texel would come out at 0.75 there; this keeps it at 0.5 + 1 * 0.5 = 1.
            source.a = alpha + under.a * (1.0f - alpha);
            target.SetPixel(x, y, source);
        }
    }
}

// A figure on a transparent ground with soft edges, as the stamp pictures are, and noise elsewhere.
std::shared_ptr<Texture2D> Picture(int width, int height, unsigned seed, bool figure) {
    auto texture = std::make_shared<Texture2D>(width, height);
    unsigned state = seed;
    const auto next = [&] {
        // Unsigned arithmetic wraps by definition, so a seed yields the same picture on every
        // platform.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and
        // stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f;
            // Alpha is 1 within 0.25 of the centre and falls to 0 at 0.3, since (0.3 - 0.25) * 20
            // = 1.
            const float edge = std::clamp((0.3f - std::sqrt(dx * dx + dy * dy)) * 20.0f, 0.0f, 1.0f);
            // Braced lists are evaluated left to right, so the order of the draws is fixed. A
            // figure draws three numbers a texel, noise four.
            texture->SetPixel(x, y, {next(), next(), next(), figure ? edge : next()});
        }
    }
    return texture;
}

TEST_F(Paint, PaintsTheBytesOfThePlainDefinition) {
    // The sizes differ from the 64 x 64 target and two are not square, so a mix-up of width and
    // height would show.
    const auto stamp = Picture(40, 40, 1u, true);
    const auto noise = Picture(7, 13, 2u, false);
    const auto mask = Picture(33, 17, 3u, true);
    // Where one texture is both shape and picture its alpha counts twice: an edge texel of alpha
    // 0.5 paints at 0.25. The case over the edge covers columns 48 to 63 and rows 0 to 7, the rest
    // being cut off.
    const struct {
        const char* name;
        std::shared_ptr<Texture2D> shape;
        std::shared_ptr<Texture2D> picture;
        Color color;
        Vector2 size;
        Vector2 uv;
    } cases[] = {
        {"a stamp: the picture is its own shape", stamp, stamp, Color::White(), {0.55f, 0.55f}, {0.5f, 0.5f}},
        {"the stamp's shadow", stamp, stamp, Color::Black().WithAlpha(0.35f), {0.55f, 0.55f}, {0.47f, 0.52f}},
        {"shape and picture apart", mask, noise, {1.0f, 0.5f, 0.25f, 0.8f}, {0.3f, 0.45f}, {0.31f, 0.66f}},
        {"picture alone, over the edge", nullptr, noise, Color::White(), {0.4f, 0.2f}, {0.95f, 0.02f}},
        {"shape alone", mask, nullptr, Color::Green(), {0.21f, 0.37f}, {0.123f, 0.77f}},
        {"an empty shape",
         std::make_shared<Texture2D>(0, 0),
         stamp,
         Color::White(),
         {0.5f, 0.5f},
         {0.5f, 0.5f}},
        {"an empty picture",
         mask,
         std::make_shared<Texture2D>(0, 0),
         Color::White(),
         {0.5f, 0.5f},
         {0.5f, 0.5f}},
    };
    ASSERT_TRUE(mainTexture->Activate());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mainTexture->Clear();
        decal->SetShape(c.shape);
        decal->SetTexture(c.picture);
        decal->SetColor(c.color);
        decal->SetSize(c.size);
        // Starts from the colour that Clear leaves in the painted texture.
        Texture2D expected(64, 64, kGrey);
        // Twice, so that paint lands over paint.
        for (int pass = 0; pass < 2; ++pass) {
            // Paints straight at a uv, without camera or ray, so both painters get exactly the
            // same centre.
            mainTexture->Paint(*decal, c.uv);
            PaintPlainly(expected, *decal, c.uv);
        }
        const auto painted = mainTexture->Texture()->RawData();
        const auto wanted = expected.RawData();
        // The comparison below reads as many bytes from the second range as the first one has, so
        // the sizes must agree beforehand.
        ASSERT_EQ(painted.size(), wanted.size());
        EXPECT_TRUE(std::equal(painted.begin(), painted.end(), wanted.begin()));
    }
}

TEST_F(Paint, ClearingRestoresTheInitialColour) {
    ASSERT_TRUE(mainTexture->Activate());
    decal->SetSize({1e30f, 1e30f});  // far larger than the texture: every texel, and no overflow
    ASSERT_TRUE(painter->Fire());
    ASSERT_EQ(CountNot(*mainTexture->Texture(), kGrey), 64 * 64);
    const auto versionBefore = mainTexture->Texture()->Version();

    // Clears through the Paintable on the quad, which passes it on to the texture component beside
    // it.
    quad->GetComponent<engine::Paintable>()->Clear();
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 0);
    // Clearing counts as a change, so the version must move on as it does for paint.
    EXPECT_GT(mainTexture->Texture()->Version(), versionBefore);
}

// Tiled twice: the hit at uv (0.75, 0.25) shows texture point (0.5, 0.5), and the decal covers twice the
// texels.
TEST_F(Paint, TiledTextureIsPaintedWhereTheHitShowsIt) {
    sharedMaterial->SetTextureScale("_MainTex", {2.0f, 2.0f});
    ASSERT_TRUE(mainTexture->Activate());
    ASSERT_TRUE(painter->Fire());
    // The decal is 0.25 of the texture here, 16 texels, centred on 32. It covers 24 to 39 both
    // ways, and 40 is the first texel outside.
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 16 * 16);
    ExpectColor(mainTexture->Texture()->GetPixel(24, 24), Color::Red());
    ExpectColor(mainTexture->Texture()->GetPixel(39, 39), Color::Red());
    ExpectColor(mainTexture->Texture()->GetPixel(40, 32), kGrey);
}

// Puts one obstacle at a time in the way and then takes it back, so that each false has a single
// cause.
TEST_F(Paint, NothingIsPaintedWithoutAPaintableHit) {
    // Before Activate there is no texture to paint.
    EXPECT_FALSE(painter->Fire());
    ASSERT_TRUE(mainTexture->Activate());

    AimAt({1.5f, 0.0f, 0.0f});  // beside the quad
    EXPECT_FALSE(painter->Fire());
    AimAt({0.5f, -0.5f, 0.0f});

    // The quad is on the Sponge layer, so a mask with TouchArea alone lets the ray pass it by.
    painter->SetLayerMask(engine::LayerMask::GetMask("TouchArea"));
    EXPECT_FALSE(painter->Fire());
    painter->SetLayerMask(engine::Physics::DefaultRaycastLayers);

    // Something not paintable in front of the quad takes the hit.
    GameObject* blocker = GameObject::Create("blocker");
    blocker->GetTransform().SetPosition({0.5f, -0.5f, -1.0f});
    blocker->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(painter->Fire());
    // Removed before the camera check, which would otherwise fail to paint because of the blocker.
    engine::Object::DestroyImmediate(blocker);

    engine::Camera::Main()->SetEnabled(false);
    EXPECT_FALSE(painter->Fire());
    // The texture was active during the later attempts, so this shows that none of them left a
    // mark.
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 0);
}

TEST_F(Paint, ClonerKeepsPaintOffOthersSharingTheMaterial) {
    GameObject* twin = GameObject::Create("twin");
    auto* twinRenderer = twin->AddComponent<engine::MeshRenderer>();
    twinRenderer->SetSharedMaterial(sharedMaterial);

    auto* cloner = quad->AddComponent<engine::MaterialCloner>();
    // The cloner goes before the texture's Activate. In the other order the paint texture would be
    // put into the shared material, and the twin would show it.
    ASSERT_TRUE(cloner->Activate());
    const auto* renderer = quad->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->SharedMaterial(), sharedMaterial);
    EXPECT_EQ(renderer->SharedMaterial(), cloner->Clone());
    EXPECT_EQ(cloner->Clone()->Name(), sharedMaterial->Name() + " (Clone)");
    ASSERT_TRUE(cloner->Activate());  // still its clone: kept
    EXPECT_EQ(renderer->SharedMaterial(), cloner->Clone());

    ASSERT_TRUE(mainTexture->Activate());
    ASSERT_TRUE(painter->Fire());
    EXPECT_EQ(cloner->Clone()->MainTexture(), mainTexture->Texture());
    EXPECT_EQ(sharedMaterial->MainTexture(), sharedTexture);
    // The twin still uses the shared material and so keeps the unpainted texture.
    EXPECT_EQ(twinRenderer->SharedMaterial()->MainTexture(), sharedTexture);

    // A slot that does not exist.
    cloner->SetMaterialIndex(3);
    EXPECT_FALSE(cloner->Activate());
    mainTexture->SetMaterialIndex(3);
    EXPECT_FALSE(mainTexture->Activate());
}

}  // namespace
