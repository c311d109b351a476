#include <gtest/gtest.h>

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
    Paint() {
        auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->GetGameObject().SetTag(engine::Tags::MainCamera);
        camera->GetTransform().SetPosition({0, 0, -5});

        quad = GameObject::Create("quad");
        quad->SetLayer(engine::LayerMask::NameToLayer("Sponge"));
        quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ProceduralMesh::Quad(2.0f, 2.0f));
        sharedMaterial->SetMainTexture(sharedTexture);
        quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(sharedMaterial);
        quad->AddComponent<engine::MeshCollider>();
        quad->AddComponent<engine::Paintable>();
        mainTexture = quad->AddComponent<PaintableTexture>();
        mainTexture->SetInitialColor(kGrey);

        painter = GameObject::Create("painter")->AddComponent<engine::PaintFromScreen>();
        decal = painter->GetGameObject().AddComponent<DecalPainter>();
        decal->SetSize({0.125f, 0.125f});
        decal->SetColor(Color::Red());
        AimAt({0.5f, -0.5f, 0.0f});
    }

    void AimAt(Vector3 target) {
        const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(target);
        painter->SetScreenPoint({screen.x, screen.y});
    }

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
    for (const auto& [x, y] : {std::pair{44, 12}, {51, 19}, {48, 16}})
        ExpectColor(texture->GetPixel(x, y), Color::Red());
    for (const auto& [x, y] : {std::pair{43, 16}, {52, 16}, {48, 11}, {48, 20}})
        ExpectColor(texture->GetPixel(x, y), kGrey);
    EXPECT_EQ(CountNot(*sharedTexture, Color::Blue()), 0);  // the material's own texture is never painted
}

// Probes at the decal's left column (texel 44) and right column (texel 51) on the hit's row.
TEST_F(Paint, ShapeMasksPictureAndAlphaBlend) {
    auto halves = [](Color left, Color right) {
        auto texture = std::make_shared<Texture2D>(2, 1);
        texture->SetPixel(0, 0, left);
        texture->SetPixel(1, 0, right);
        return texture;
    };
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
    EXPECT_FALSE(painter->Fire());
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 0);
}

// As the stamp paints the sponge: a picture texture in group 0 and a shadow texture in group 1, one decal
// for each, one hit.
TEST_F(Paint, EachDecalPaintsTheTexturesOfItsGroup) {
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
    auto* switchedOff =
        GameObject::Create("switched off", &painter->GetTransform())->AddComponent<DecalPainter>();
    switchedOff->SetColor(Color::Green());
    switchedOff->SetSize({1.0f, 1.0f});
    switchedOff->SetEnabled(false);

    ASSERT_TRUE(painter->Fire());
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 8 * 8);
    ExpectColor(mainTexture->Texture()->GetPixel(48, 16), Color::Red());
    EXPECT_EQ(CountNot(*shadow->Texture(), Color::Black()), 64 * 64);  // 0.125 of 512 texels a side
    ExpectColor(shadow->Texture()->GetPixel(384, 128), {0.0f, 0.0f, 0.4f, 1.0f});
}

TEST_F(Paint, ClearingRestoresTheInitialColour) {
    ASSERT_TRUE(mainTexture->Activate());
    decal->SetSize({1e30f, 1e30f});  // far larger than the texture: every texel, and no overflow
    ASSERT_TRUE(painter->Fire());
    ASSERT_EQ(CountNot(*mainTexture->Texture(), kGrey), 64 * 64);
    const auto versionBefore = mainTexture->Texture()->Version();

    quad->GetComponent<engine::Paintable>()->Clear();
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 0);
    EXPECT_GT(mainTexture->Texture()->Version(), versionBefore);
}

// Tiled twice: the hit at uv (0.75, 0.25) shows texture point (0.5, 0.5), and the decal covers twice the
// texels.
TEST_F(Paint, TiledTextureIsPaintedWhereTheHitShowsIt) {
    sharedMaterial->SetTextureScale("_MainTex", {2.0f, 2.0f});
    ASSERT_TRUE(mainTexture->Activate());
    ASSERT_TRUE(painter->Fire());
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 16 * 16);
    ExpectColor(mainTexture->Texture()->GetPixel(24, 24), Color::Red());
    ExpectColor(mainTexture->Texture()->GetPixel(39, 39), Color::Red());
    ExpectColor(mainTexture->Texture()->GetPixel(40, 32), kGrey);
}

TEST_F(Paint, NothingIsPaintedWithoutAPaintableHit) {
    // Before Activate there is no texture to paint.
    EXPECT_FALSE(painter->Fire());
    ASSERT_TRUE(mainTexture->Activate());

    AimAt({1.5f, 0.0f, 0.0f});  // beside the quad
    EXPECT_FALSE(painter->Fire());
    AimAt({0.5f, -0.5f, 0.0f});

    painter->SetLayerMask(engine::LayerMask::GetMask("TouchArea"));
    EXPECT_FALSE(painter->Fire());
    painter->SetLayerMask(engine::Physics::DefaultRaycastLayers);

    // Something not paintable in front of the quad takes the hit.
    GameObject* blocker = GameObject::Create("blocker");
    blocker->GetTransform().SetPosition({0.5f, -0.5f, -1.0f});
    blocker->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(painter->Fire());
    engine::Object::DestroyImmediate(blocker);

    engine::Camera::Main()->SetEnabled(false);
    EXPECT_FALSE(painter->Fire());
    EXPECT_EQ(CountNot(*mainTexture->Texture(), kGrey), 0);
}

TEST_F(Paint, ClonerKeepsPaintOffOthersSharingTheMaterial) {
    GameObject* twin = GameObject::Create("twin");
    auto* twinRenderer = twin->AddComponent<engine::MeshRenderer>();
    twinRenderer->SetSharedMaterial(sharedMaterial);

    auto* cloner = quad->AddComponent<engine::MaterialCloner>();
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
    EXPECT_EQ(twinRenderer->SharedMaterial()->MainTexture(), sharedTexture);

    // A slot that does not exist.
    cloner->SetMaterialIndex(3);
    EXPECT_FALSE(cloner->Activate());
    mainTexture->SetMaterialIndex(3);
    EXPECT_FALSE(mainTexture->Activate());
}

}  // namespace
