// The banner background: its height on phones and tablets, and the strip from its template following the
// banner's showing, hiding and loads.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/ads/BannerBackground.h"
#include "sdk/core/AutoInitialize.h"
#include "sdk/tests/AdsTestSupport.h"

namespace {

using veko::BannerAd;
using veko::BannerBackground;

class AdsBannerBackgroundTest : public sdk_test::AdsTest {
protected:
    static engine::DeviceFacts Screen(int width, int height, float dpi, float bottomInset,
                                      engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
        // Starts from the current facts, so the fields not set below keep their present values.
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.platform = platform;
        facts.screenWidth = width;
        facts.screenHeight = height;
        facts.dpi = dpi;
        // The bottom inset is the rectangle's y and is taken off its height, so the safe area
        // still reaches the top edge of the screen.
        facts.safeArea = engine::Rect{0.0f, bottomInset, static_cast<float>(width),
                                      static_cast<float>(height) - bottomInset};
        return facts;
    }

    BannerBackground* Instantiate() {
        BannerBackground::RegisterTemplate(world.Templates());
        engine::GameObject* root = world.Instantiate(veko::AutoInitialize::kBannerBackgroundTemplate);
        EXPECT_NE(root, nullptr);
        BannerBackground* background = root->GetComponentInChildren<BannerBackground>();
        EXPECT_NE(background, nullptr);
        return background;
    }
};

TEST_F(AdsBannerBackgroundTest, TheStripIsTheBottomInsetPlusTheBannerOfThisKindOfScreen) {
    struct Case {
        std::string name;
        engine::DeviceFacts facts;
        float expected;
    };
    // Points are pixels / (dpi / 160). 2340 px at 480 dpi is 780 points, where a phone's strip is
    // the inset alone. 800 px at 320 dpi is exactly 400 points, which still adds a banner of 32
    // points, 64 px; the landscape phone, 360 points tall, adds 32 * 3 = 96 px. The tablet's
    // diagonal is about 1509 px / 160 = 9.4 inches and it adds 60 px at one pixel per point. The
    // same screen on a desktop platform adds nothing.
    const Case cases[] = {
        {"tall phone, no inset", Screen(1080, 2340, 480.0f, 0.0f), 0.0f},
        {"tall phone with an inset", Screen(1080, 2340, 480.0f, 63.0f), 63.0f},
        {"phone exactly 400 points tall", Screen(480, 800, 320.0f, 10.0f), 10.0f + 64.0f},
        {"landscape phone of 4.6 inches", Screen(1920, 1080, 480.0f, 0.0f), 96.0f},
        {"tablet of 9.4 inches", Screen(1280, 800, 160.0f, 24.0f), 24.0f + 60.0f},
        {"a desktop is no tablet", Screen(1280, 800, 160.0f, 0.0f, engine::RuntimePlatform::LinuxPlayer),
         0.0f},
    };
    BannerBackground* background = Instantiate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The height is asked for without stepping a frame, so one background instance answers for
        // every case from the facts in force at the call.
        engine::ScopedDeviceFacts scope(c.facts);
        EXPECT_FLOAT_EQ(background->CalculateBannerHeight(), c.expected);
    }
}

TEST_F(AdsBannerBackgroundTest, TheStripFollowsTheBannerFromItsFirstFrame) {
    // The tablet of the height cases, with an inset of 20: 20 + 60 gives the 80 expected after the
    // first frame.
    engine::ScopedDeviceFacts scope(Screen(1280, 800, 160.0f, 20.0f));
    BannerBackground* background = Instantiate();
    engine::GameObject& strip = background->GetGameObject();
    const engine::Image* image = strip.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->Color().g, 0.4f);  // the settings' banner colour
    EXPECT_TRUE(strip.ActiveSelf());

    Step(0.0);  // first frame: hidden, height computed
    EXPECT_FALSE(strip.ActiveSelf());
    EXPECT_FLOAT_EQ(background->GetBannerHeight(), 80.0f);

    BannerAd::OnBannerShowing().Raise();
    EXPECT_TRUE(strip.ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "show"));
    BannerAd::OnBannerHiding().Raise();
    EXPECT_FALSE(strip.ActiveSelf());

    // Any banner's load resizes the frame, one level up.
    engine::ScopedDeviceFacts taller(Screen(1280, 800, 160.0f, 40.0f));
    // The test never set this unit up; the background reacts to the mediation's own event, without
    // comparing the unit with a configured one.
    Mediation().Banner.Loaded.Raise("any-unit", Mediation().InfoOf("any-unit"));
    const engine::RectTransform* frame =
        strip.GetTransform().Parent()->GetGameObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(frame, nullptr);
    // The new inset gives 40 + 60 = 100, and the frame's position is half of that height. Both are
    // read from the strip's parent, not from the strip.
    EXPECT_FLOAT_EQ(frame->SizeDelta().y, 100.0f);
    EXPECT_FLOAT_EQ(frame->AnchoredPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(background->GetBannerHeight(), 100.0f);

    // Destroys the whole hierarchy at once, so the two events below are raised after the
    // background is gone. They pass by not reaching the destroyed component. The pointers and the
    // strip reference taken above must not be used from here on.
    engine::Object::DestroyImmediate(&strip.GetTransform().Root().GetGameObject());
    BannerAd::OnBannerShowing().Raise();  // nobody listens any more
    Mediation().Banner.Loaded.Raise("any-unit", Mediation().InfoOf("any-unit"));
}

}  // namespace
