// The consent panels and the rate-us dialog drawn offscreen by the OpenGL renderer (EGL): each shows its
// white card over the dimmed screen with dark text on it. Set BANDSPONGE_FRAMES_DIR to keep the frames as
// PNG files for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/EglOffscreenSurface.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/Picture.h"
#include "sdk/tests/ConsentTestSupport.h"
#include "sdk/ui/rateus/RateUsPanelMiddle.h"
#include "sdk/ui/rateus/VekoReview.h"

namespace {

using engine::gfx::Picture;
using engine::gfx::Rgba8;

// Rows and columns below are pixels of this portrait frame, rows counted from the top. Sample
// points such as column 40 or row 240 are fixed numbers, so a new size means picking them again.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The mean is truncated to a whole number: (200, 210, 251) gives 661 / 3 = 220.
int Brightness(Rgba8 pixel) {
    return (pixel.r + pixel.g + pixel.b) / 3;
}

// The base fixture starts the SDK and the consent canvas, this constructor adds the rate-us
// dialog, and SetUp() attaches a renderer or ends the test. The tests then open a panel, take a
// Frame() and compare single pixels with brightness limits, so no reference pictures are needed.
class ConsentPanelsLookTest : public sdk_test::ConsentTest {
protected:
    // The template has to be registered before Instantiate() asks for it by name.
    ConsentPanelsLookTest() {
        veko::VekoReview::RegisterTemplate(world.Templates());
        world.Instantiate(veko::AutoInitialize::kRateUsTemplate);
    }
    void SetUp() override {
        std::string whyNot;
        surface = engine::gfx::EglOffscreenSurface::Create({kWidth, kHeight}, &whyNot);
        // The renderer is tried only on a surface that exists, so a null renderer below stands for
        // either step failing, with whyNot holding the reason.
        if (surface != nullptr)
            renderer = engine::gfx::GlRenderer::Create(*surface, {}, &whyNot);
        if (renderer == nullptr) {
            // Only the presence of CI counts, so CI=false fails too. FAIL() and GTEST_SKIP() both
            // return from here, and the test body does not run without a renderer.
            if (std::getenv("CI") != nullptr)
                FAIL() << "OpenGL 3.3 through EGL is needed on CI: " << whyNot;
            GTEST_SKIP() << "no OpenGL 3.3 through EGL here: " << whyNot;
        }
    }
    Picture Frame(const std::string& name) {
        // Thirty steps of 1/30 s pass one second of world time.
        for (int i = 0; i < 30; ++i)
            world.Step(1.0 / 30);  // every opening tween has ended
        Picture picture = renderer->RenderFrameToPicture();
        if (const char* dir = std::getenv("BANDSPONGE_FRAMES_DIR")) {
            std::string whyNot;
            // A failed write is reported but not fatal, so the caller still gets its picture to
            // check.
            EXPECT_TRUE(engine::gfx::WritePng(std::filesystem::path(dir) / (name + ".png"), picture, &whyNot))
                << whyNot;
        }
        return picture;
    }
    // Pixels of a column through the screen centre, from the top, that are dark (text) on the card.
    static int DarkPixelsInCentreColumn(const Picture& picture) {
        int dark = 0;
        for (int y = 0; y < kHeight; ++y) {
            // Five columns are sampled, x = 210, 240, 270, 300 and 330, so the result does not
            // hang on where the letters of one column fall.
            for (int x = kWidth / 2 - 60; x <= kWidth / 2 + 60; x += 30)
                dark += Brightness(picture.Pixel(x, y)) < 90 ? 1 : 0;
        }
        return dark;
    }

    // The renderer is created on this surface. Members are destroyed in reverse order, so the
    // surface must stay declared first to outlive it.
    std::unique_ptr<engine::gfx::EglOffscreenSurface> surface;
    std::unique_ptr<engine::gfx::GlRenderer> renderer;
};

TEST_F(ConsentPanelsLookTest, EachPanelShowsAWhiteCardWithTextOverTheDimmedScreen) {
    struct Case {
        const char* name;
        std::function<void()> open;
        int cardTop;  // a row (from the top) inside the card, above the centre
    };
    const std::vector<Case> cases = {
        {"consent-initial", [] { UI().ActivateInitialScreen(); }, 240},
        {"consent-warning", [] { UI().ActivateWarningScreen(false, true, false); }, 300},
        {"consent-did-not-share", [] { UI().ActivateLastScreen(false, true); }, 300},
        {"consent-settings-off", [] { UI().ActivateSettingsPanel(); }, 260},
        {"consent-delete", [] { UI().ActivateDeleteScreen(); }, 340},
        {"consent-settings-on",
         [] {
             // This answer makes ActivateSettingsPanel() choose the sharing-on panel. It stays set
             // afterwards, so this case has to come after the settings-off one.
             veko::GDPR::Instance().SetSessionConsentResult(
                 veko::SessionConsentResult{.NeedsConsent = false, .AdsConsent = true});
             UI().ActivateSettingsPanel();
         },
         320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        const Picture picture = Frame(c.name);
        ASSERT_EQ(picture.Width(), kWidth);
        EXPECT_LT(Brightness(picture.Pixel(4, kHeight / 2)), 140) << "the screen beside the card is dimmed";
        EXPECT_GT(Brightness(picture.Pixel(40, c.cardTop)), 235) << "the card is white";
        EXPECT_GT(DarkPixelsInCentreColumn(picture), 20) << "and carries text";
        UI().DeactivateAllScreens();
    }
    UI().ActivateSupportBanner();
    const Picture banner = Frame("consent-support-banner");
    EXPECT_GT(Brightness(banner.Pixel(40, 70)), 235) << "the banner's white strip at the top";
}

TEST_F(ConsentPanelsLookTest, TheRateUsDialogShowsItsCardAndButtons) {
    veko::VekoReview* review = veko::VekoReview::Instance();
    ASSERT_NE(review, nullptr);
    if (review == nullptr || review->RateUsPanel.Get() == nullptr)
        return;
    review->RateUsPanel->Open();
    const Picture open = Frame("rate-us-open");
    EXPECT_GT(Brightness(open.Pixel(kWidth / 2, kHeight / 2 - 140)), 200) << "the card";
    const Rgba8 yes = open.Pixel(kWidth / 2 - 155, kHeight / 2 + 100);  // beside its label
    EXPECT_GT(yes.b, yes.r + 60) << "the blue yes button";
    // After the answer only the drawing itself is checked: the dialog gets 0.6 s, then the second
    // that Frame() adds, and the frame must still have a width.
    review->RateUsPanel->OnYes();
    world.Step(0.6);
    const Picture yesShown = Frame("rate-us-after-yes");
    EXPECT_GT(yesShown.Width(), 0);
}

}  // namespace
