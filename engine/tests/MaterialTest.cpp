/*
 * Checks materials, the renderers that share or copy them, property blocks, textures and sprites,
 * without drawing anything. Materials and textures are held by shared pointers, so many
 * comparisons are about identity: whether a renderer returns the very object it was given or its
 * own copy. Tests with renderers use a fixture that keeps a world alive, since their game objects
 * are created without naming one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector4;

// The default tolerance is one byte step, because textures store channels as bytes: 0.5 is stored
// as 128 and reads back as about 0.502.
void ExpectColorNear(Color actual, Color expected, float tolerance = 1.0f / 255.0f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(Materials, PropertiesByNameOrIdAreTheSameProperty) {
    const int shadow = Shader::PropertyToID("_SColor");
    EXPECT_GT(shadow, 0);
    EXPECT_EQ(Shader::PropertyToID("_SColor"), shadow);
    EXPECT_NE(Shader::PropertyToID("_ShadowBaseMap"), shadow);
    EXPECT_EQ(Shader::IDToName(shadow), "_SColor");
    EXPECT_EQ(Shader::IDToName(0), "");

    Material material("Sponge/Top");
    EXPECT_EQ(material.ShaderName(), "Sponge/Top");
    EXPECT_EQ(material.Color(), Color::White());
    // Reading a colour that was never set gives Clear and does not create the property, while the
    // main colour starts as White.
    EXPECT_EQ(material.GetColor(shadow), Color::Clear());  // never set
    EXPECT_FALSE(material.HasProperty("_SColor"));

    material.SetColor(shadow, Color::Red());
    EXPECT_EQ(material.GetColor("_SColor"), Color::Red());
    EXPECT_TRUE(material.HasProperty("_SColor"));
    // The overload without a name writes the property "_Color".
    material.SetColor(Color::Blue());
    EXPECT_EQ(material.GetColor("_Color"), Color::Blue());
    material.SetFloat("_Glossiness", 0.25f);
    EXPECT_EQ(material.GetFloat(Shader::PropertyToID("_Glossiness")), 0.25f);
    material.SetVector("_Wind", Vector4{1, 2, 3, 4});
    EXPECT_EQ(material.GetVector("_Wind"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(material.GetFloat("_Wind"), 0.0f);  // each kind has its own values

    auto texture = std::make_shared<Texture2D>(4, 4);
    material.SetTexture("_ShadowBaseMap", texture);
    EXPECT_EQ(material.GetTexture(Shader::PropertyToID("_ShadowBaseMap")), texture);
    // Setting another texture leaves the main one empty; the main texture is the property
    // "_MainTex".
    EXPECT_EQ(material.MainTexture(), nullptr);
    material.SetMainTexture(texture);
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
}

TEST(Materials, TextureOffsetAndScaleByTextureName) {
    Material material;
    // Without any setting the scale is one and the offset zero, which leaves texture coordinates
    // unchanged.
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1, 1}));
    EXPECT_EQ(material.GetTextureOffset("_Scroll"), (Vector2{0, 0}));

    material.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    material.SetTextureScale("_MainTex", {2, 3});
    material.SetTextureOffset("_DetailTex", {0.1f, 0});
    EXPECT_EQ(material.MainTextureOffset(), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(material.MainTextureScale(), (Vector2{2, 3}));
    EXPECT_EQ(material.GetTextureScale("_DetailTex"), (Vector2{1, 1}));  // the offset alone was set
    // Offset and scale are kept apart, so resetting the offset must not touch the scale of (2, 3).
    material.SetMainTextureOffset({0, 0});
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{2, 3}));
}

class Renderers : public ::testing::Test {
protected:
    engine::World world{std::make_shared<engine::ManualClock>()};
};

TEST_F(Renderers, MaterialsGivesOwnCopiesOnceAndSharedMaterialsStayShared) {
    auto top = std::make_shared<Material>();
    top->SetName("Top");
    auto body = std::make_shared<Material>();
    body->SetName("Body");
    auto* renderer = engine::GameObject::Create("sponge")->AddComponent<engine::MeshRenderer>();
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::MeshRenderer>();
    // The null entry keeps its slot, so indices into the copies match indices into the shared
    // list.
    renderer->SetSharedMaterials({top, body, nullptr});
    other->SetSharedMaterial(top);

    // The first call copies each filled slot and stores the copies in the renderer. From then on
    // SharedMaterials returns the copies too, and further calls find nothing left to copy.
    const auto copies = renderer->Materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0], top);
    EXPECT_NE(copies[1], body);
    EXPECT_EQ(copies[2], nullptr);  // an empty slot stays empty
    EXPECT_EQ(copies[0]->Name(), "Top (Instance)");
    EXPECT_EQ(renderer->Materials(), copies);  // the same copies again
    EXPECT_EQ(renderer->SharedMaterials(), copies);
    EXPECT_EQ(renderer->Material(), copies[0]);

    // The change reaches the copy alone: the source stays white, and the other renderer still
    // holds the source.
    copies[0]->SetColor(Color::Red());
    EXPECT_EQ(top->Color(), Color::White());
    EXPECT_EQ(other->SharedMaterial(), top);
    top->SetColor(Color::Green());  // a shared material reaches everyone still sharing it
    EXPECT_EQ(other->SharedMaterial()->Color(), Color::Green());
    EXPECT_EQ(renderer->Material()->Color(), Color::Red());

    // A new shared material in slot 0 is copied again on the next call; the other copy is kept.
    renderer->SetSharedMaterial(top);
    EXPECT_EQ(renderer->SharedMaterials()[0], top);
    // Slot 0 holds a foreign material again and gets a fresh copy, not the earlier one, while slot
    // 1 already holds its own.
    const auto again = renderer->Materials();
    EXPECT_NE(again[0], top);
    EXPECT_NE(again[0], copies[0]);
    EXPECT_EQ(again[1], copies[1]);

    // Material() copies slot 0 alone; SetMaterial assigns without copying.
    auto* single = engine::GameObject::Create("single")->AddComponent<engine::MeshRenderer>();
    // A renderer without materials returns null and does not create one.
    EXPECT_EQ(single->Material(), nullptr);
    single->SetSharedMaterials({top, body});
    EXPECT_NE(single->Material(), top);
    EXPECT_EQ(single->SharedMaterials()[1], body);
    single->SetMaterial(body);
    // The very same pointer comes back, because assigning a material does not make it a copy.
    EXPECT_EQ(single->SharedMaterial(), body);
}

TEST_F(Renderers, PropertyBlocksOverrideWithoutTouchingTheMaterial) {
    auto* renderer = engine::GameObject::Create("band")->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<Material>();
    renderer->SetSharedMaterial(material);
    EXPECT_FALSE(renderer->HasPropertyBlock());

    engine::MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    // Values can be set by name here and by id below, and read back the other way round.
    block.SetColor("_Color", Color::Red());
    block.SetFloat(Shader::PropertyToID("_Cutoff"), 0.5f);
    renderer->SetPropertyBlock(block);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_EQ(material->Color(), Color::White());

    engine::MaterialPropertyBlock read;
    // A value placed in the block beforehand shows that GetPropertyBlock replaces the contents and
    // does not merge into them.
    read.SetVector("_Stale", {});
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor(Shader::PropertyToID("_Color")), Color::Red());
    EXPECT_EQ(read.GetFloat("_Cutoff"), 0.5f);
    EXPECT_FALSE(read.HasVector("_Stale"));
    EXPECT_TRUE(read.HasColor("_Color"));
    // Each kind of value has its own set, so a colour of this name does not count as a float.
    EXPECT_FALSE(read.HasFloat("_Color"));

    // Assigning an empty block is how an override is removed.
    renderer->SetPropertyBlock(engine::MaterialPropertyBlock{});
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST(Textures, PixelsAreBytesFromTheBottomRowAndEveryChangeMovesTheVersion) {
    engine::ScopedLogCapture log;
    Texture2D texture(3, 2, Color::White());
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.GetPixel(2, 1), Color::White());

    auto version = texture.Version();
    texture.SetPixel(1, 0, Color(1.0f, 0.5f, 0.0f, 0.25f));
    EXPECT_GT(texture.Version(), version);
    ExpectColorNear(texture.GetPixel(1, 0), {1.0f, 0.5f, 0.0f, 0.25f});
    const auto bytes = texture.RawData();
    ASSERT_EQ(bytes.size(), 24u);
    // Rows start at the bottom with four bytes per pixel, so (1, 0) begins at (0 * 3 + 1) * 4 = 4.
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128 and 0.25 * 255 = 63.75
    // becomes 64.
    EXPECT_EQ(bytes[4], 255);  // pixel (1, 0) is the second of the bottom row
    EXPECT_EQ(bytes[5], 128);
    EXPECT_EQ(bytes[6], 0);
    EXPECT_EQ(bytes[7], 64);

    // Out of range: reads clamp to the edge, writes are dropped; bad channels are clamped, NaN is 0.
    version = texture.Version();
    // Column 3 is the first one past a width of 3. A dropped write must leave the version alone,
    // so that nothing appears to have changed.
    texture.SetPixel(3, 0, Color::Black());
    texture.SetPixel(-1, 5, Color::Black());
    EXPECT_EQ(texture.Version(), version);
    // (7, -3) clamps on each axis separately, to column 2 and row 0.
    ExpectColorNear(texture.GetPixel(7, -3), texture.GetPixel(2, 0));
    texture.SetPixel(0, 1, Color(2.0f, -1.0f, std::nanf(""), 1.0f));
    EXPECT_EQ(texture.GetPixel(0, 1), Color(1.0f, 0.0f, 0.0f, 1.0f));

    // The texture has 3 * 2 = 6 pixels and 24 bytes, so both inputs are one short. Each is refused
    // with one logged line.
    const std::vector<Color> wrongCount(5);
    EXPECT_FALSE(texture.SetPixels(wrongCount));
    const std::vector<std::uint8_t> wrongBytes(23);
    EXPECT_FALSE(texture.SetRawData(wrongBytes));
    // Two lines in total also means that the out-of-range accesses above logged nothing.
    EXPECT_EQ(log.Lines().size(), 2u);

    std::vector<Color> pixels(6, Color::Black());
    // Index 3 is row 1, column 0, because 1 * 3 + 0 = 3.
    pixels[3] = Color::Green();  // (0, 1): the first of the top row
    ASSERT_TRUE(texture.SetPixels(pixels));
    EXPECT_EQ(texture.GetPixel(0, 1), Color::Green());
    EXPECT_EQ(texture.GetPixels(), pixels);
    texture.Fill(Color::Clear());
    EXPECT_EQ(texture.GetPixel(0, 1), Color::Clear());

    // A negative size becomes zero, and reading a texture without pixels gives Clear since there
    // is no edge to clamp to.
    Texture2D empty(0, -4);
    EXPECT_EQ(empty.Height(), 0);
    EXPECT_EQ(empty.GetPixel(0, 0), Color::Clear());
}

TEST_F(Renderers, SpritesAndTheirRenderers) {
    auto texture = std::make_shared<Texture2D>(256, 128);
    texture->SetName("stamp");
    const auto sprite = engine::Sprite::Create(texture, {64, 0, 128, 100}, {0.5f, 0.25f});
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->Rect(), (engine::Rect{64, 0, 128, 100}));
    // The pivot is passed as a fraction of the rectangle and returned in pixels from its corner:
    // 0.5 * 128 = 64 and 0.25 * 100 = 25.
    EXPECT_EQ(sprite->Pivot(), (Vector2{64, 25}));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
    // The sprite takes its name from the texture.
    EXPECT_EQ(sprite->Name(), "stamp");

    auto* line = engine::GameObject::Create("line")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(line->Color(), Color::White());
    EXPECT_EQ(line->Sprite(), nullptr);
    line->SetSprite(sprite);
    line->SetColor(Color::Red().WithAlpha(0.0f));
    EXPECT_EQ(line->Sprite(), sprite);
    // WithAlpha makes the red fully transparent; the renderer keeps that alpha as given.
    EXPECT_EQ(line->Color().a, 0.0f);
    // A sprite renderer is a renderer: a cut band hands its material to every renderer under it.
    EXPECT_EQ(line->GetGameObject().GetComponent<engine::Renderer>(), line);

    auto* mask = engine::GameObject::Create("mask")->AddComponent<engine::SpriteMask>();
    mask->SetSprite(sprite);
    EXPECT_EQ(mask->Sprite(), sprite);
}

}  // namespace
