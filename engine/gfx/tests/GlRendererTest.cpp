// The GL renderer on a windowless context (Mesa's software driver on machines without a GPU): what reaches
// the pixels. Skipped where no OpenGL 3.3 context can be had through EGL.

#include <memory>
#include <string>

#include "engine/gfx/tests/GfxTestSupport.h"

using namespace gfxtest;
using engine::Color;
using engine::Vector3;
using engine::gfx::ClearMode;
using engine::gfx::Rgba8;

namespace {

// A sixth of the base fixture's 540 x 960 on each side, so the 9:16 shape stays the same while
// there are far fewer pixels to draw and read back.
constexpr int kWidth = 90;
constexpr int kHeight = 160;

// Gives the same size as the offscreen surface, so that UI positions counted in screen pixels can
// be looked up directly in the captured picture.
engine::DeviceFacts SmallScreen() {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.screenWidth = kWidth;
    facts.screenHeight = kHeight;
    return facts;
}

// Compares red, green and blue within a tolerance in 0-255 steps and ignores alpha. A channel of
// 0.2 becomes 51, so by default 43 to 59 pass.
bool Near(Rgba8 pixel, Color color, int tolerance = 8) {
    const auto close = [tolerance](std::uint8_t channel, float value) {
        return std::abs(static_cast<int>(channel) - static_cast<int>(std::lround(value * 255.0f))) <=
               tolerance;
    };
    return close(pixel.r, color.r) && close(pixel.g, color.g) && close(pixel.b, color.b);
}

// Goes through std::to_string because an 8-bit channel streamed directly would print as a
// character. Alpha is left out here as it is in Near.
std::string Describe(Rgba8 p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

// Adds a GL surface and renderer to the world of the base fixture. Tests draw with Frame, then
// read pixels and LastFrameStats, which describes the latest frame alone.
class GlRendererTest : public GfxTest {
protected:
    // The renderer stays null if either step fails, so one check covers both, and whyNot carries
    // the reason. A skip raised in SetUp also keeps the test body from running, which is why the
    // tests use the renderer without checking it.
    void SetUp() override {
        std::string whyNot;
        surface = engine::gfx::EglOffscreenSurface::Create({kWidth, kHeight}, &whyNot);
        if (surface != nullptr)
            renderer = engine::gfx::GlRenderer::Create(*surface, {}, &whyNot);
        if (renderer == nullptr)
            GTEST_SKIP() << "no OpenGL 3.3 through EGL here: " << whyNot;
    }

    // Each call renders a whole frame and replaces the statistics, so read the counts before
    // calling it again.
    engine::gfx::Picture Frame() { return renderer->RenderFrameToPicture(); }
    Rgba8 Centre(const engine::gfx::Picture& image) const { return image.Pixel(kWidth / 2, kHeight / 2); }
    Rgba8 Corner(const engine::gfx::Picture& image) const { return image.Pixel(2, 2); }

    // Base members are constructed first, so these facts come after the 540 x 960 ones and take
    // their place. The surface is declared before the renderer made from it, so the renderer is
    // destroyed first.
    engine::ScopedDeviceFacts small{SmallScreen()};
    std::unique_ptr<engine::gfx::EglOffscreenSurface> surface;
    std::unique_ptr<engine::gfx::GlRenderer> renderer;
};

TEST_F(GlRendererTest, CapturesHaveTheSurfaceSizeAndShowTheClearColour) {
    engine::Camera* camera = MakeCamera("camera");
    // As bytes this is (51, 102, 153): three different channels, so swapped ones would show. Alpha
    // gets its own check below because Near skips it.
    Settings(camera)->SetBackgroundColor({0.2f, 0.4f, 0.6f});
    const engine::gfx::Picture image = Frame();
    ASSERT_EQ(image.Width(), kWidth);
    ASSERT_EQ(image.Height(), kHeight);
    EXPECT_TRUE(Near(Corner(image), {0.2f, 0.4f, 0.6f})) << Describe(Corner(image));
    EXPECT_EQ(Corner(image).a, 255);
}

TEST_F(GlRendererTest, CamerasDrawInDepthOrderEachOverThePreviousOne) {
    engine::Camera* environment = MakeCamera("environment", -1.0f);
    engine::Camera* gameplay = MakeCamera("gameplay", 0.0f);
    // The masks split the scene: this camera sees just the backdrop, which stays on the default
    // layer, and the gameplay camera sees just the sponge.
    Settings(environment)->SetCullingMask(engine::LayerMask::GetMask("Default"));
    auto* front = Settings(gameplay);
    // Keeps the colours already drawn and resets depth alone. The green corner checks the first
    // half of that, the red centre the second.
    front->SetClear(ClearMode::DepthOnly);
    front->SetCullingMask(engine::LayerMask::GetMask("Sponge"));
    MakeQuad("backdrop", Unlit(Color::Green()), {0, 0, 20}, 100.0f);
    // Behind the backdrop: only its own camera's fresh depth lets it show.
    MakeQuad("sponge", Unlit(Color::Red()), {0, 0, 30}, 30.0f)
        ->GetGameObject()
        .SetLayer(engine::LayerMask::NameToLayer("Sponge"));

    engine::gfx::Picture image = Frame();
    EXPECT_TRUE(Near(Centre(image), Color::Red())) << Describe(Centre(image));
    EXPECT_TRUE(Near(Corner(image), Color::Green())) << Describe(Corner(image));

    environment->SetDepth(1.0f);  // now the environment camera clears over the gameplay camera's work
    image = Frame();
    EXPECT_TRUE(Near(Centre(image), Color::Green())) << Describe(Centre(image));
}

TEST_F(GlRendererTest, PaintedTexturesAreUploadedWhenTheyChangeAndOnlyThen) {
    MakeCamera("camera");
    auto texture = Solid(Color::White());
    auto material = Unlit(Color::White());
    material->SetMainTexture(texture);
    MakeQuad("canvas", material, {}, 4.0f);

    engine::gfx::Picture image = Frame();
    EXPECT_TRUE(Near(Centre(image), Color::White())) << Describe(Centre(image));
    // Counts are per frame, not running totals: the first upload gives 1, the repaint below gives
    // 1 again rather than 2, and the unchanged third frame gives 0.
    EXPECT_EQ(renderer->LastFrameStats().textureUploads, 1);
    texture->Fill(Color::Blue());
    image = Frame();
    EXPECT_TRUE(Near(Centre(image), Color::Blue())) << Describe(Centre(image));
    EXPECT_EQ(renderer->LastFrameStats().textureUploads, 1);
    Frame();
    EXPECT_EQ(renderer->LastFrameStats().textureUploads, 0);
    EXPECT_EQ(renderer->LastFrameStats().meshUploads, 0);
}

// What the boot scene leans on: textures asked for ahead are on the GPU before their first draw, which then
// uploads nothing, unless their pixels changed in between.
TEST_F(GlRendererTest, TexturesUploadedAheadAreNotUploadedAgainUnlessPaintedSince) {
    MakeCamera("camera");
    // Both passes share one world and renderer, but each makes a new texture, so the second cannot
    // profit from an upload made in the first.
    for (const bool paintedSince : {false, true}) {
        SCOPED_TRACE(paintedSince ? "painted after the upload ahead" : "unchanged");
        // The list of requests is static and so outlives a single test. Emptying it keeps
        // leftovers from being uploaded in the frames below.
        engine::Texture2D::TakeUploadsAhead();  // what earlier tests asked for
        auto texture = Solid(Color::White());
        engine::Texture2D::UploadAhead(texture);
        // This frame has to come before the Fill. Otherwise the upload would already carry the
        // blue pixels and the painted case would have nothing left to send.
        Frame();  // draws nothing with it, then uploads it
        if (paintedSince)
            texture->Fill(Color::Blue());
        auto material = Unlit(Color::White());
        material->SetMainTexture(texture);
        auto* quad = MakeQuad("canvas", material, {}, 4.0f);
        const engine::gfx::Picture image = Frame();
        EXPECT_EQ(renderer->LastFrameStats().textureUploads, paintedSince ? 1 : 0);
        const Color shown = paintedSince ? Color::Blue() : Color::White();
        EXPECT_TRUE(Near(Centre(image), shown)) << Describe(Centre(image));
        // Removes the quad at once, so that the next pass does not draw a second one in the same
        // place.
        engine::Object::DestroyImmediate(&quad->GetGameObject());
    }
}

TEST_F(GlRendererTest, MeshEditsReachTheScreenInTheNextFrame) {
    MakeCamera("camera");
    auto* quad = MakeQuad("quad", Unlit(Color::Red()));
    EXPECT_TRUE(Near(Centre(Frame()), Color::Red()));
    EXPECT_EQ(renderer->LastFrameStats().meshUploads, 1);

    const auto& mesh = quad->GetGameObject().GetComponent<engine::MeshFilter>()->SharedMesh();
    // This is a copy, so moving its points changes nothing on screen until SetVertices hands them
    // back to the mesh.
    std::vector<Vector3> moved = mesh->Vertices();
    for (Vector3& v : moved)
        v.x += 3.0f;
    mesh->SetVertices(moved);
    const engine::gfx::Picture image = Frame();
    // The quad is 2 units wide and moved by 3, so it no longer reaches the centre. The test asks
    // merely for "not red" because it sets no background colour.
    EXPECT_FALSE(Near(Centre(image), Color::Red())) << Describe(Centre(image));
    EXPECT_EQ(renderer->LastFrameStats().meshUploads, 1);
}

TEST_F(GlRendererTest, LitSurfacesTurnToTheShadowColourAwayFromTheLight) {
    MakeCamera("camera");
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor(Color::White());
    // With a white main colour and a blue shadow colour, the lit and the unlit side cannot be
    // mistaken for each other.
    material->SetColor("_SColor", Color::Blue());
    MakeQuad("card", material, {}, 4.0f);  // faces the camera (-z)
    engine::gfx::LightSettings light;
    light.color = Color::White();

    // The direction is the way the light travels, not where it comes from: the camera stands at z
    // = -10, so +z runs from it to the card.
    light.direction = {0.0f, 0.0f, 1.0f};  // from the camera's side onto the card
    renderer->SetLight(light);
    engine::gfx::Picture image = Frame();
    EXPECT_TRUE(Near(Centre(image), Color::White(), 12)) << Describe(Centre(image));

    light.direction = {0.0f, 0.0f, -1.0f};  // from behind
    renderer->SetLight(light);
    image = Frame();
    EXPECT_TRUE(Near(Centre(image), Color::Blue(), 12)) << Describe(Centre(image));
}

TEST_F(GlRendererTest, ASpriteUnderAMaskShowsOnlyInsideIt) {
    engine::Camera* camera = MakeCamera("camera");
    Settings(camera)->SetBackgroundColor(Color::Black());
    // A 2 x 2 unit mask in the middle, a 20 x 20 unit red sprite under it.
    auto* mask = engine::GameObject::Create("mask");
    // The sizes follow from pixels divided by pixels per unit: 8 / 4 = 2 units for the mask, 8 /
    // 0.4 = 20 for the sprite.
    mask->AddComponent<engine::SpriteMask>()->SetSprite(SpriteOf(Solid(Color::White()), 4.0f));
    MakeSprite("fill", &mask->GetTransform(), SpriteOf(Solid(Color::Red()), 0.4f));

    const engine::gfx::Picture image = Frame();
    EXPECT_TRUE(Near(Centre(image), Color::Red())) << Describe(Centre(image));
    EXPECT_TRUE(Near(Corner(image), Color::Black())) << Describe(Corner(image));
}

TEST_F(GlRendererTest, OverlayUiCoversTheSceneAndTextLeavesGlyphs) {
    engine::Camera* camera = MakeCamera("camera");
    Settings(camera)->SetBackgroundColor(Color::Black());
    // Large enough to fill the screen, so whatever is not red afterwards was drawn by the UI.
    MakeQuad("scene", Unlit(Color::Red()), {}, 100.0f);
    engine::Canvas* canvas = MakeCanvas("hud");
    // Anchored y runs upwards from the middle while picture rows run downwards: y = -40 puts the
    // panel's centre at row 80 + 40 = 120, and its height of 40 spans rows 100 to 140.
    engine::Image* panel = MakeImage("panel", &canvas->GetRectTransform(), {0, -40}, {60, 40});
    panel->SetColor(Color::Blue());
    auto* label = MakeRect("label", &canvas->GetRectTransform(), {0, 40}, {90, 40})
                      ->GetGameObject()
                      .AddComponent<engine::Text>();
    if (label->Font() == nullptr)
        GTEST_SKIP() << "the default font is not installed";
    label->SetText("海绵 Hi");
    label->SetFontSize(28.0f);
    label->SetColor(Color::White());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);

    const engine::gfx::Picture image = Frame();
    const Rgba8 inPanel = image.Pixel(kWidth / 2, kHeight / 2 + 40);  // image rows run from the top
    EXPECT_TRUE(Near(inPanel, Color::Blue())) << Describe(inPanel);
    int white = 0;
    int red = 0;
    // Rows 20 to 59 are the label's own box: its centre is at row 80 - 40 = 40 and it is 40 high.
    for (int y = kHeight / 2 - 60; y < kHeight / 2 - 20; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // White and red differ in green and blue alone. With a tolerance of 40, a pixel counts
            // as white when both are at least 215 and as red when both are at most 40; the blended
            // edges of glyphs in between count as neither.
            white += Near(image.Pixel(x, y), Color::White(), 40) ? 1 : 0;
            red += Near(image.Pixel(x, y), Color::Red(), 40) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 40);  // glyphs
    EXPECT_GT(red, 40);    // and the scene between them
    EXPECT_GE(renderer->LastFrameStats().textRasterised, 1);
    Frame();
    EXPECT_EQ(renderer->LastFrameStats().textRasterised, 0);  // kept while drawn
}

}  // namespace
