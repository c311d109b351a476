/*
 * Checks the draw lists made from small scenes: which camera pass or overlay a draw lands in, its
 * order, and its vertices, colours, masks and effects. The fixture tests set up objects through
 * helpers, call Build and read the list back, often changing a setting and building again to see
 * that the new list follows the scene. The ResolveMaterialTest cases call the material step
 * directly, and the last test drives the null renderer.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/tests/GfxTestSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/uifx/UiEffects.h"

using namespace gfxtest;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::gfx::BlendMode;
using engine::gfx::CameraPass;
using engine::gfx::ClearMode;
using engine::gfx::FrameDrawList;
using engine::gfx::GeometryDraw;
using engine::gfx::GeometryKind;
using engine::gfx::Shading;

namespace {

class FrameBuilderTest : public GfxTest {};

// The names of the mesh renderers' objects a pass draws opaque, in order.
std::vector<float> OpaqueReds(const CameraPass& pass) {
    // Objects are told apart by the red value of their material, so this list shows both which
    // objects were drawn and in what order.
    std::vector<float> reds;
    for (const auto& draw : pass.opaque)
        reds.push_back(draw.material.color.r);
    return reds;
}

TEST_F(FrameBuilderTest, CamerasDrawByDepthAndOnlyTheFirstClearsItsColourUnlessTold) {
    engine::Camera* front = MakeCamera("front", 5.0f);
    // Made second but with the lower depth, so finding it in passes[0] further down shows that
    // depth decides the order and not creation.
    engine::Camera* back = MakeCamera("back", -1.0f);
    FrameDrawList list = Build();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_EQ(list.passes[0].clear, ClearMode::SolidColor);
    // The second camera clears depth only, which leaves the first camera's colours standing
    // beneath its own draws.
    EXPECT_EQ(list.passes[1].clear, ClearMode::DepthOnly);
    EXPECT_EQ(list.screen, (engine::gfx::SurfaceSize{540, 960}));

    Settings(back)->SetClear(ClearMode::Nothing);
    auto* frontSettings = Settings(front);
    // Only a background colour is given to front, no clear mode, yet its pass must change from
    // DepthOnly to SolidColor: having settings of its own counts as being told to clear.
    frontSettings->SetBackgroundColor(Color::Red());
    list = Build();
    EXPECT_EQ(list.passes[0].clear, ClearMode::Nothing);
    EXPECT_EQ(list.passes[1].clear, ClearMode::SolidColor);
    EXPECT_EQ(list.passes[1].background, Color::Red());

    // A disabled camera gets no pass at all, rather than an empty one.
    front->SetEnabled(false);
    EXPECT_EQ(Build().passes.size(), 1u);
}

TEST_F(FrameBuilderTest, CullingMasksChooseWhatEachCameraSees) {
    engine::Camera* environment = MakeCamera("environment", -1.0f);
    engine::Camera* gameplay = MakeCamera("gameplay", 0.0f);
    // The two masks share no layer, so each quad can show up in one pass at most.
    Settings(environment)->SetCullingMask(engine::LayerMask::GetMask("Default"));
    Settings(gameplay)->SetCullingMask(engine::LayerMask::GetMask("Sponge"));
    MakeQuad("table", Unlit({0.25f, 0, 0}));
    MakeQuad("sponge", Unlit({0.75f, 0, 0}))
        ->GetGameObject()
        .SetLayer(engine::LayerMask::NameToLayer("Sponge"));
    MakeQuad("ui layer", Unlit({0.5f, 0, 0}))->GetGameObject().SetLayer(engine::LayerMask::NameToLayer("UI"));

    const FrameDrawList list = Build();
    // The whole list is compared, so this also proves that the 0.5 quad, on a layer neither mask
    // names, is in neither pass.
    EXPECT_EQ(OpaqueReds(list.passes[0]), std::vector<float>{0.25f});
    EXPECT_EQ(OpaqueReds(list.passes[1]), std::vector<float>{0.75f});
}

TEST_F(FrameBuilderTest, SubmeshIPairsWithMaterialSlotIWhereBothExist) {
    MakeCamera("camera");
    auto mesh = std::make_shared<engine::Mesh>();
    const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    mesh->SetVertices(vertices);
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::vector<int>{0, 1, 2}, 0);
    // The submeshes have 3 and 6 indices on purpose: they lie one after the other in the mesh's
    // indices, at {0, 3} and {3, 6}, and the unequal lengths make a mixed-up pairing visible.
    mesh->SetTriangles(std::vector<int>{0, 2, 3, 0, 1, 3}, 1);
    auto* object = engine::GameObject::Create("two parts");
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();

    struct Case {
        engine::Renderer::MaterialList materials;
        std::vector<std::pair<int, int>> ranges;  // first index, index count per draw
    };
    const auto a = Unlit(Color::Red());
    const auto b = Unlit(Color::Blue());
    // Pairing goes by position. In the case of an empty first slot, b must stay with submesh 1 and
    // give {3, 6}; skipping the empty slot and moving b up would give {0, 3}. The last case has no
    // slots and so no draws.
    const Case cases[] = {
        {{a, b}, {{0, 3}, {3, 6}}},
        {{a}, {{0, 3}}},                // a submesh without a slot is not drawn
        {{a, b, a}, {{0, 3}, {3, 6}}},  // a slot without a submesh draws nothing
        {{nullptr, b}, {{3, 6}}},       // an empty slot draws nothing
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The same renderer is given new slots each time round, so every build must read the
        // current materials and keep nothing from the case before.
        renderer->SetSharedMaterials(c.materials);
        const FrameDrawList list = Build();
        std::vector<std::pair<int, int>> ranges;
        for (const auto& draw : list.passes[0].opaque)
            ranges.emplace_back(draw.firstIndex, draw.indexCount);
        EXPECT_EQ(ranges, c.ranges) << c.materials.size() << " slots";
    }
}

TEST(ResolveMaterialTest, ShaderNamesAndAlphaDecideShadingAndBlending) {
    struct Case {
        const char* shader;
        float alpha;
        Shading shading;
        BlendMode blend;
    };
    // Two things can lead to blending: an alpha below 1, as in the second Standard case, or the
    // shader's name, as with the transparent and particle shaders, which blend even at alpha 1.
    // Lit or unlit follows from the name alone, since Standard stays lit at both alphas.
    const Case cases[] = {
        {"Standard", 1.0f, Shading::Lit, BlendMode::Opaque},
        {"Standard", 0.5f, Shading::Lit, BlendMode::Alpha},
        {"Legacy/Transparent Diffuse", 1.0f, Shading::Lit, BlendMode::Alpha},
        {"Unlit/Texture", 1.0f, Shading::Unlit, BlendMode::Opaque},
        {"Sprites/Default", 1.0f, Shading::Unlit, BlendMode::Opaque},
        {"UI/Default", 1.0f, Shading::Unlit, BlendMode::Opaque},
        {"Particles/Standard Unlit", 1.0f, Shading::Unlit, BlendMode::Alpha},
        {"Particles/Additive", 1.0f, Shading::Unlit, BlendMode::Additive},
    };
    for (const Case& c : cases) {
        engine::Material material(c.shader);
        material.SetColor(Color::White().WithAlpha(c.alpha));
        const auto resolved = engine::gfx::FrameBuilder::ResolveMaterial(material, nullptr);
        EXPECT_EQ(resolved.shading, c.shading) << c.shader;
        EXPECT_EQ(resolved.blend, c.blend) << c.shader << " alpha " << c.alpha;
    }
}

TEST(ResolveMaterialTest, TakesColourTextureTransformShadowColourAndThePropertyBlockOnTop) {
    engine::Material material("Standard");
    const auto texture = std::make_shared<engine::Texture2D>(2, 2);
    material.SetColor({0.5f, 0.5f, 0.5f});
    material.SetMainTexture(texture);
    material.SetMainTextureScale({2.0f, 3.0f});
    material.SetMainTextureOffset({0.25f, 0.5f});
    // The null second argument means no property block, so what comes back is the material's own
    // values.
    auto resolved = engine::gfx::FrameBuilder::ResolveMaterial(material, nullptr);
    EXPECT_EQ(resolved.color, (Color{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(resolved.texture, texture);
    // Scale goes into x and y and offset into z and w; the four numbers all differ, so a swap
    // would be caught.
    EXPECT_EQ(resolved.textureTransform, (engine::Vector4{2.0f, 3.0f, 0.25f, 0.5f}));
    EXPECT_FALSE(resolved.hasShadowColor);

    // The flag depends on the property having been set: the same material reported false just
    // before this.
    material.SetColor("_SColor", Color::Blue());
    EXPECT_TRUE(engine::gfx::FrameBuilder::ResolveMaterial(material, nullptr).hasShadowColor);

    engine::MaterialPropertyBlock block;
    const auto other = std::make_shared<engine::Texture2D>(1, 1);
    block.SetColor("_Color", Color::Red().WithAlpha(0.5f));
    block.SetColor("_SColor", Color::Green());
    block.SetTexture("_MainTex", other);
    // The material still holds grey, a blue shadow colour and the first texture. Each value
    // expected below is the block's, so the block must win for each property, and the blend mode
    // must be worked out after the block is applied.
    resolved = engine::gfx::FrameBuilder::ResolveMaterial(material, &block);
    EXPECT_EQ(resolved.color, Color::Red().WithAlpha(0.5f));
    EXPECT_EQ(resolved.blend, BlendMode::Alpha);  // the block's alpha makes it blended
    EXPECT_EQ(resolved.shadowColor, Color::Green());
    EXPECT_EQ(resolved.texture, other);
}

TEST_F(FrameBuilderTest, BlendedDrawsComeAfterOpaqueOnesFarToNear) {
    MakeCamera("camera");
    // View depth here is z + 10, as the expected numbers show: the wall at 30, the glass at 15,
    // the sprites at 20 and 11. The wall is the farthest of all but opaque, so it must stay out of
    // the blended order.
    MakeQuad("wall", Unlit(Color::White()), {0, 0, 20});
    MakeQuad("glass", Unlit(Color::White().WithAlpha(0.5f)), {0, 0, 5});
    const auto sprite = SpriteOf(Solid(Color::White()));
    MakeSprite("far sprite", nullptr, sprite, {0, 0, 10});
    MakeSprite("near sprite", nullptr, sprite, {0, 0, 1});

    const FrameDrawList list = Build();
    const CameraPass& pass = list.passes[0];
    ASSERT_EQ(pass.opaque.size(), 1u);
    EXPECT_NEAR(pass.opaque[0].viewDepth, 30.0f, 1e-3f);
    std::vector<float> depths;
    std::vector<bool> meshes;
    // The blended order runs over two lists: isMesh says whether index points into blendedMeshes
    // or blendedGeometry. Reading an item with the wrong list would give another draw's depth or
    // run past the end.
    for (const auto& item : pass.blendedOrder) {
        meshes.push_back(item.isMesh);
        depths.push_back(item.isMesh ? pass.blendedMeshes[item.index].viewDepth
                                     : pass.blendedGeometry[item.index].viewDepth);
    }
    // The glass mesh has to fall between the two sprites, which only happens when meshes and
    // geometry are sorted together and not one list after the other.
    EXPECT_EQ(meshes, (std::vector<bool>{false, true, false}));
    ASSERT_EQ(depths.size(), 3u);
    EXPECT_NEAR(depths[0], 20.0f, 1e-3f);
    EXPECT_NEAR(depths[1], 15.0f, 1e-3f);
    EXPECT_NEAR(depths[2], 11.0f, 1e-3f);
}

TEST_F(FrameBuilderTest, SpritesAreQuadsOfTheirPixelsPerUnitAroundThePivot) {
    MakeCamera("camera");
    auto texture = Solid(Color::White(), 64);
    // The right half of the texture, 50 pixels a unit, pivot at its bottom-left.
    auto sprite = engine::Sprite::Create(texture, {32, 0, 32, 64}, {0, 0}, 50.0f);
    auto* renderer = MakeSprite("sprite", nullptr, sprite, {1, 2, 3});
    // The renderer's red is multiplied by the material's white at alpha 0.5, which gives the
    // half-transparent red expected of the vertices.
    renderer->SetColor(Color::Red());
    renderer->SetSharedMaterial(Unlit(Color::White().WithAlpha(0.5f)));

    // Taken as a copy, so the checks do not depend on how long the built list lives. With no draw,
    // at(0) throws and the test fails instead of reading past the end.
    const GeometryDraw draw = Build().passes[0].blendedGeometry.at(0);
    EXPECT_EQ(draw.kind, GeometryKind::Sprite);
    EXPECT_EQ(draw.texture, texture);
    ASSERT_EQ(draw.vertices.size(), 4u);
    EXPECT_EQ(draw.vertices[0].position, (Vector3{1, 2, 3}));          // bottom-left at the pivot
    EXPECT_EQ(draw.vertices[2].position, (Vector3{1.64f, 3.28f, 3}));  // 32 x 64 pixels / 50
    // The sprite's rectangle starts at pixel 32 of 64, so u runs from 0.5 to 1 while v covers the
    // full height.
    EXPECT_EQ(draw.vertices[0].uv, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(draw.vertices[2].uv, (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(draw.vertices[0].color, Color::Red().WithAlpha(0.5f));
}

TEST_F(FrameBuilderTest, SpriteMasksClipTheSpritesBelowThemButNotTheirOwnObject) {
    MakeCamera("camera");
    const auto sprite = SpriteOf(Solid(Color::White()));
    auto* outline = MakeSprite("outline", nullptr, sprite);  // the mask's own picture
    outline->GetGameObject().AddComponent<engine::SpriteMask>()->SetSprite(sprite);
    // Masks add up along the hierarchy: line is below the outline's mask and gets one, dash is
    // below both that and inner's and gets two. The outline carries a mask itself but is not
    // clipped by it.
    auto* line = MakeSprite("line", &outline->GetTransform(), sprite);
    auto* inner = engine::GameObject::Create("inner", &line->GetTransform());
    inner->AddComponent<engine::SpriteMask>()->SetSprite(sprite);
    MakeSprite("dash", &inner->GetTransform(), sprite);
    MakeSprite("elsewhere", nullptr, sprite);
    auto* unshaped = engine::GameObject::Create("mask without a sprite");
    unshaped->AddComponent<engine::SpriteMask>();
    MakeSprite("under the unshaped mask", &unshaped->GetTransform(), sprite);

    const CameraPass pass = Build().passes[0];
    // Three mask components exist, but the one without a sprite has no shape: it is left out of
    // the list, and the sprite beneath it is drawn unclipped with a count of 0.
    ASSERT_EQ(pass.masks.size(), 2u);
    ASSERT_EQ(pass.blendedGeometry.size(), 5u);  // equal depths: scene order
    std::vector<std::size_t> maskCounts;
    for (const auto& draw : pass.blendedGeometry)
        maskCounts.push_back(draw.masks.size());
    EXPECT_EQ(maskCounts, (std::vector<std::size_t>{0, 1, 2, 0, 0}));
}

TEST_F(FrameBuilderTest, ParticlesAreCameraFacingQuadsOfTheirSizeAndColour) {
    engine::Camera* camera = MakeCamera("camera");
    // The camera is tilted and turned so that quads simply laid in the world's xy plane would fail
    // the checks against its forward direction.
    camera->GetTransform().SetEulerAngles({30.0f, 20.0f, 0.0f});
    auto* object = engine::GameObject::Create("sparks");
    auto* sparks = object->AddComponent<engine::ParticleSystem>();
    // No steady emission and one burst at time 0 fix the number of particles at 12 once the world
    // has stepped, so the counts below can be exact.
    sparks->SetRateOverTime(0.0f);
    sparks->AddBurst(0.0f, 12);
    sparks->SetStartSize(0.5f);
    sparks->SetStartColor(Color::Green());
    auto material = std::make_shared<engine::Material>("Particles/Standard Unlit");
    material->SetMainTexture(Solid(Color::White()));
    sparks->GetRenderer().SetSharedMaterial(material);
    world.Step(0.1);

    const CameraPass pass = Build().passes[0];
    ASSERT_EQ(pass.blendedGeometry.size(), 1u);
    const GeometryDraw& draw = pass.blendedGeometry[0];
    EXPECT_EQ(draw.kind, GeometryKind::Particles);
    EXPECT_EQ(draw.blend, BlendMode::Alpha);
    // Four vertices and six indices a particle, two triangles each.
    ASSERT_EQ(draw.vertices.size(), 12u * 4u);
    EXPECT_EQ(draw.indices.size(), 12u * 6u);
    const Vector3 forward = camera->GetTransform().Forward();
    for (std::size_t q = 0; q < 12; ++q) {
        const Vector3 a = draw.vertices[q * 4].position;
        const Vector3 b = draw.vertices[q * 4 + 1].position;
        const Vector3 c = draw.vertices[q * 4 + 2].position;
        // Two neighbouring edges at right angles to the view direction put the whole quad parallel
        // to the screen. The edge from a to b must also measure 0.5, the start size.
        EXPECT_NEAR(Vector3::Dot(b - a, forward), 0.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(c - b, forward), 0.0f, 1e-4f);
        EXPECT_NEAR((b - a).Magnitude(), 0.5f, 1e-4f);
        EXPECT_EQ(draw.vertices[q * 4].color.g, 1.0f);
    }
}

TEST_F(FrameBuilderTest, DisabledInactiveAndDestroyedRenderersDrawNothing) {
    MakeCamera("camera");
    MakeQuad("drawn", Unlit(Color::White()));
    MakeQuad("disabled", Unlit(Color::White()))->SetEnabled(false);
    MakeQuad("inactive", Unlit(Color::White()))->GetGameObject().SetActive(false);
    auto* doomed = MakeQuad("destroyed", Unlit(Color::White()));
    // Destruction is put off, so the object still exists when Build runs; the builder has to leave
    // it out by itself.
    engine::Object::Destroy(&doomed->GetGameObject());  // goes at the frame's end; not drawn meanwhile
    auto* hidden = engine::GameObject::Create("child of inactive");
    hidden->GetTransform().SetParent(&MakeQuad("inactive parent", Unlit(Color::White()))->GetTransform());
    // Reached through the child, this switches off the parent, whose own quad must then vanish.
    hidden->GetTransform().Parent()->GetGameObject().SetActive(false);
    // Five quads were made and four of them are disabled, inactive or marked for destruction,
    // which leaves the one named drawn.
    EXPECT_EQ(Build().passes[0].opaque.size(), 1u);
}

// ---- UI ----

TEST_F(FrameBuilderTest, CanvasesGoToTheirCameraOrTheOverlay) {
    engine::Camera* camera = MakeCamera("camera");
    engine::Canvas* overlay = MakeCanvas("overlay");
    MakeImage("o", &overlay->GetRectTransform());
    engine::Canvas* inFront = MakeCanvas("camera canvas");
    inFront->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    inFront->SetWorldCamera(camera);
    MakeImage("c", &inFront->GetRectTransform());
    // Asks for a camera but names none, so it falls back to the overlay; that is why the overlay
    // holds two draws, o and n.
    engine::Canvas* noCamera = MakeCanvas("camera mode without a camera");
    noCamera->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    MakeImage("n", &noCamera->GetRectTransform());

    FrameDrawList list = Build();
    EXPECT_EQ(list.overlay.size(), 2u);
    ASSERT_EQ(list.passes[0].ui.size(), 1u);
    // In front of the camera at the plane distance, in world space.
    EXPECT_NEAR(list.passes[0].ui[0].vertices[0].position.z, -10.0f + inFront->PlaneDistance(), 1e-3f);

    // Naming a camera that is disabled differs from naming none: this canvas is then drawn
    // nowhere, and the overlay keeps the same two draws.
    camera->SetEnabled(false);
    list = Build();
    EXPECT_EQ(list.overlay.size(), 2u);  // the camera canvas is not moved to the overlay
    EXPECT_TRUE(list.passes.empty());
    overlay->SetEnabled(false);
    // With the overlay canvas off as well, only the image of the canvas without a camera is left.
    EXPECT_EQ(Build().overlay.size(), 1u);
}

TEST_F(FrameBuilderTest, CanvasesDrawBySortingOrderAndANestedOverrideSortsOnItsOwn) {
    // Each image's colour says which canvas it belongs to.
    const auto image = [&](engine::RectTransform* parent, float tag) {
        MakeImage("image", parent)->SetColor({tag, 0, 0});
    };
    // Created before b but given order 2, so it must still be drawn after b, which keeps its
    // default.
    engine::Canvas* a = MakeCanvas("a");
    a->SetSortingOrder(2);
    image(&a->GetRectTransform(), 0.1f);
    engine::Canvas* b = MakeCanvas("b");
    image(&b->GetRectTransform(), 0.2f);
    auto* sorted = engine::CreateUiObject("sorted", &b->GetRectTransform())
                       ->GetGameObject()
                       .AddComponent<engine::Canvas>();
    // Takes the nested canvas out of its parent's place in the order, so that its 5 is compared
    // with the order of the other canvases, a's 2 included.
    sorted->SetOverrideSorting(true);
    sorted->SetSortingOrder(5);
    image(&sorted->GetRectTransform(), 0.3f);
    auto* plain = engine::CreateUiObject("plain", &b->GetRectTransform())
                      ->GetGameObject()
                      .AddComponent<engine::Canvas>();
    plain->SetSortingOrder(9);  // without OverrideSorting: draws with b, in place
    image(&plain->GetRectTransform(), 0.4f);
    image(&b->GetRectTransform(), 0.5f);

    std::vector<float> order;
    for (const GeometryDraw& draw : Build().overlay)
        order.push_back(draw.vertices[0].color.r);
    // First b in hierarchy order: its image (0.2), plain's (0.4) between b's own two, then 0.5.
    // After it come a at 2 (0.1) and sorted at 5 (0.3). Had plain's 9 counted, 0.4 would be last.
    EXPECT_EQ(order, (std::vector<float>{0.2f, 0.4f, 0.5f, 0.1f, 0.3f}));

    // Turning off a nested canvas takes its image out of the list; it does not pass to the parent
    // canvas, so five draws become four.
    sorted->SetEnabled(false);
    EXPECT_EQ(Build().overlay.size(), 4u);
}

TEST_F(FrameBuilderTest, ImagesLieOnTheirRectangleInScreenPixelsWithTheirDrawColour) {
    engine::Canvas* canvas = MakeCanvas("canvas");
    // One canvas unit is two pixels, which doubles both the offset (10, 20) and the size (40, 30)
    // in the corners checked below.
    canvas->SetScaleFactor(2.0f);
    auto* group =
        MakeRect("group", &canvas->GetRectTransform())->GetGameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    engine::Image* image =
        MakeImage("image", group->GetGameObject().GetComponent<engine::RectTransform>(), {10, 20}, {40, 30});
    image->SetColor(Color::White().WithAlpha(0.8f));
    auto tint = std::make_shared<engine::Material>("UI/Default");
    tint->SetColor({0.5f, 1, 1});
    image->SetSharedMaterial(tint);
    auto texture = Solid(Color::White(), 10);
    image->SetSprite(engine::Sprite::Create(texture, {0, 5, 10, 5}));

    const GeometryDraw draw = Build().overlay.at(0);
    EXPECT_EQ(draw.texture, texture);
    ASSERT_EQ(draw.vertices.size(), 4u);
    // Centre (270, 480) + 2 x (10, 20) - 2 x (20, 15)
    EXPECT_EQ(draw.vertices[0].position, (Vector3{250, 490, 0}));
    // The opposite corner: 250 + 2 x 40 = 330 and 490 + 2 x 30 = 550.
    EXPECT_EQ(draw.vertices[2].position, (Vector3{330, 550, 0}));
    // The sprite is the upper half of a texture 10 pixels high, rows 5 to 10, so v runs from 0.5
    // to 1.
    EXPECT_EQ(draw.vertices[0].uv, (Vector2{0.0f, 0.5f}));
    EXPECT_EQ(draw.vertices[2].uv, (Vector2{1.0f, 1.0f}));
    EXPECT_NEAR(draw.vertices[0].color.a, 0.4f, 1e-6f);  // 0.8 x the group's 0.5
    // The material's red of 0.5 times the image's white; the group changes alpha only.
    EXPECT_EQ(draw.vertices[0].color.r, 0.5f);
}

TEST_F(FrameBuilderTest, FilledImagesDrawTheirShareAndRawImagesTheirUvRect) {
    engine::Canvas* canvas = MakeCanvas("canvas");
    engine::Image* bar = MakeImage("bar", &canvas->GetRectTransform(), {}, {200, 20});
    bar->SetType(engine::Image::ImageType::Filled);
    bar->SetFillAmount(0.25f);
    auto* raw =
        MakeRect("raw", &canvas->GetRectTransform())->GetGameObject().AddComponent<engine::RawImage>();
    raw->SetUvRect({0.5f, 0.25f, 0.5f, 0.5f});

    FrameDrawList list = Build();
    ASSERT_EQ(list.overlay.size(), 2u);
    const auto& barDraw = list.overlay[0];
    // The bar is 200 wide around the screen's centre at 270, so its left edge is at 170. A fill of
    // 0.25 is 50 pixels from the left, ending at 220.
    EXPECT_EQ(barDraw.vertices[0].position.x, 170.0f);
    EXPECT_EQ(barDraw.vertices[2].position.x, 220.0f);  // a quarter of 200
    EXPECT_EQ(list.overlay[1].kind, GeometryKind::RawImage);
    EXPECT_EQ(list.overlay[1].vertices[0].uv, (Vector2{0.5f, 0.25f}));
    // The uv rectangle is a corner and a size: (0.5, 0.25) plus (0.5, 0.5) gives (1, 0.75).
    EXPECT_EQ(list.overlay[1].vertices[2].uv, (Vector2{1.0f, 0.75f}));

    // An image filled to 0 adds no draw at all, so only the raw image remains.
    bar->SetFillAmount(0.0f);
    EXPECT_EQ(Build().overlay.size(), 1u);
}

TEST_F(FrameBuilderTest, TextDrawsOneRunPerStyledStretchAtItsSizeInScreenPixels) {
    engine::Canvas* canvas = MakeCanvas("canvas");
    canvas->SetScaleFactor(0.5f);
    auto* rect = MakeRect("label", &canvas->GetRectTransform(), {}, {1000, 200});
    auto* text = rect->GetGameObject().AddComponent<engine::Text>();
    // The runs depend on a real font, so a machine without the default one skips this test and
    // does not fail it.
    if (text->Font() == nullptr)
        GTEST_SKIP() << "the default font is not installed";
    text->SetText("Hello <color=#FF0000>red</color> <b>world</b>\n第二行");
    text->SetFontSize(40.0f);
    text->SetColor(Color::White().WithAlpha(0.5f));

    std::vector<std::string> runs;
    std::vector<Color> colors;
    for (const GeometryDraw& draw : Build().overlay) {
        // Stops the test here when a draw has no text, because the lines below read through the
        // optional.
        ASSERT_TRUE(draw.text.has_value());
        EXPECT_EQ(draw.kind, GeometryKind::Text);
        EXPECT_EQ(draw.text->pixelSize, 20);  // 40 canvas units at half scale
        runs.push_back(draw.text->text);
        colors.push_back(draw.vertices[0].color);
        if (draw.text->text == "world") {
            EXPECT_EQ(draw.text->style, engine::FontStyle::Bold);
        }
    }
    // Runs break at each change of style and at the newline, and carry neither the tags nor the
    // spaces beside them.
    EXPECT_EQ(runs, (std::vector<std::string>{"Hello", "red", "world", "第二行"}));
    // The tag supplies red, while the alpha of 0.5 still comes from the text's own colour, so
    // fading a text fades its tagged parts too.
    EXPECT_EQ(colors[1], Color::Red().WithAlpha(0.5f));  // a tag's colour, the text's alpha
    EXPECT_EQ(colors[0], Color::White().WithAlpha(0.5f));
}

TEST_F(FrameBuilderTest, EffectsOnTheElementsObjectTravelWithItsDraw) {
    engine::Canvas* canvas = MakeCanvas("canvas");
    engine::Image* image = MakeImage("image", &canvas->GetRectTransform());
    auto* grey = image->GetGameObject().AddComponent<engine::uifx::Discoloration>();
    grey->SetFactor(0.75f);
    auto* shine = image->GetGameObject().AddComponent<engine::uifx::Shine>();
    shine->SetEffectFactor(0.4f);
    shine->SetWidth(0.3f);

    GeometryDraw draw = Build().overlay.at(0);
    // Both effects sit on one object and must arrive together, each in its own field of the same
    // draw.
    EXPECT_EQ(draw.grey, 0.75f);
    ASSERT_TRUE(draw.shine.has_value());
    EXPECT_EQ(draw.shine->factor, 0.4f);
    EXPECT_EQ(draw.shine->width, 0.3f);
    // Vertex 2 is the top-right corner, so its local position, measured over the element's
    // rectangle, is (1, 1).
    EXPECT_EQ(draw.vertices[2].local, (Vector2{1, 1}));

    // The two effects are turned off in different ways, one by its own switch and one as a
    // component. Either must take the draw back to plain: grey at 0 and no shine.
    grey->SetOn(false);
    shine->SetEnabled(false);
    draw = Build().overlay.at(0);
    EXPECT_EQ(draw.grey, 0.0f);
    EXPECT_FALSE(draw.shine.has_value());
}

TEST_F(FrameBuilderTest, TheNullRendererBuildsEveryFrameAndCountsIt) {
    MakeCamera("camera");
    MakeQuad("quad", Unlit(Color::White()));
    engine::Canvas* canvas = MakeCanvas("canvas");
    MakeImage("image", &canvas->GetRectTransform());
    engine::gfx::NullRenderer renderer;
    renderer.RenderFrame();
    // Capturing a picture renders a frame of its own, which is why the count is 2 after a single
    // direct RenderFrame.
    EXPECT_TRUE(renderer.RenderFrameToPicture().Empty());
    EXPECT_EQ(renderer.FrameCount(), 2);
    const engine::gfx::FrameStats& stats = renderer.LastFrameStats();
    // The figures are those of the last frame and are not added up: two frames were rendered, yet
    // one camera and one mesh draw are reported.
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_EQ(stats.meshDraws, 1);
    EXPECT_EQ(stats.triangles, 2);
    EXPECT_EQ(stats.uiDraws, 1);
    // Draws are listed and counted, but no GL call is made for them, so this stays 0.
    EXPECT_EQ(stats.drawCalls, 0);
    EXPECT_EQ(renderer.LastDrawList().overlay.size(), 1u);
}

}  // namespace
