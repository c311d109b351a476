// The stamp of a won level: its copy under the rig and the rig's animation, the sound at 0.9 s, the haptic
// and the paint at 1 s landing the picture on the sponge's top (and its shadow by the level's opacity),
// and a level set-up that removes the stamp and drops a paint still to come.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/paint/PaintableTexture.h"
#include "game/mechanics/StampController.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Color;

// GoogleTest builds a new fixture for every test, so each starts with its own rig and level. A
// missing rig throws, because the ASSERT macros can't be used in a constructor.
class StampControllerTest : public gametest::MechanicsTest {
protected:
    StampControllerTest() {
        stamp = engine::Object::Instantiate<Gameplay::StampController>(catalogue.stampRigTemplate);
        if (stamp == nullptr)
            throw std::runtime_error("no stamp rig");
        stamp->spongeController = sponges;
        level = NewLevel({});
        level->stamp = InkSquare();
        SetUpSponge(*level);
        // Cues recorded during set-up are dropped, since the tests compare the whole list.
        feedback.cues.clear();
    }

    // A black square over the middle half of a clear picture.
    static std::shared_ptr<engine::Sprite> InkSquare() {
        auto texture = std::make_shared<engine::Texture2D>(32, 32, Color::Clear());
        // Texels 8 to 23 on each axis are ink, 16 of 32, which leaves a clear border 8 texels
        // wide.
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x)
                texture->SetPixel(x, y, Color::Black());
        return engine::Sprite::Create(texture, {0.0f, 0.0f, 32.0f, 32.0f});
    }
    // Looks the texture up by group: 0 is the top, 1 the shadow. With no sponge or no such group
    // it throws, and the last test uses that throw as its proof.
    engine::PaintableTexture& Painted(int group) const {
        Gameplay::Sponge* sponge = sponges->CurrentSponge();
        if (sponge != nullptr) {
            for (auto* texture : sponge->GetGameObject().GetComponents<engine::PaintableTexture>())
                if (texture->Group() == group)
                    return *texture;
        }
        throw std::runtime_error("the sponge is not paintable");
    }
    std::string RigState() const { return stamp->stampAnimator->GetCurrentAnimatorStateInfo(0).name; }

    Gameplay::StampController* stamp = nullptr;
    Gameplay::Level* level = nullptr;
};

TEST_F(StampControllerTest, StampComesDownAndPaintsThePictureOntoTheMiddleOfTheTop) {
    InFrame([&] { stamp->Activate(*level); });
    Gameplay::Stamp* copy = stamp->CurrentStamp();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetGameObject().GetTransform().IsChildOf(stamp->stampAnimator->GetTransform()));
    EXPECT_EQ(RigState(), "Stamping");
    EXPECT_EQ(stamp->paintDecal1->Texture(), level->stamp->Texture());
    EXPECT_EQ(stamp->paintDecal2->Shape(), level->stamp->Texture());

    // The steps add up to 0.85, 0.9, 0.95 and 1 s after Activate, so each cue is checked shortly
    // before it is due and again when it is due.
    Step(0.85);
    EXPECT_TRUE(feedback.cues.empty());
    Step(0.05);
    EXPECT_EQ(feedback.cues, std::vector<std::string>{"PlayStampSound"});
    Step(0.05);
    EXPECT_EQ(feedback.cues.size(), 1u) << "the paint comes at 1 s";
    Step(0.05);
    EXPECT_EQ(feedback.cues, (std::vector<std::string>{"PlayStampSound", "StampVibrate"}));

    // The top's texture is 512 texels across 6.4 world units; the sponge's centre is texel 256.
    const auto& picture = Painted(0).Texture();
    const Color top = level->spongeTop->Color();
    EXPECT_EQ(picture->GetPixel(256, 256), Color::Black()) << "ink in the middle";
    // At 512 / 6.4 = 80 texels per unit, this point is 56 and 44 texels off the centre and still
    // ink, while (150, 256) below is 106 texels, or 1.325 units, away and must be clear.
    EXPECT_EQ(picture->GetPixel(200, 300), Color::Black());
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{150, 256}, {256, 360}, {40, 256}, {256, 200 - 120}}) {
        const Color c = picture->GetPixel(x, y);
        EXPECT_NEAR(c.r, top.r, 1.0f / 255.0f) << x << ", " << y << ": the clear part of the picture";
        EXPECT_NEAR(c.b, top.b, 1.0f / 255.0f) << x << ", " << y;
    }
    EXPECT_EQ(Painted(1).Texture()->GetPixel(256, 256), Color::Black()) << "the shadow at full opacity";
    EXPECT_EQ(Painted(1).Texture()->GetPixel(40, 256), Color::White());
}

TEST_F(StampControllerTest, ShadowOpacityScalesTheSecondDecal) {
    for (const int opacity : {100, 40, 0}) {
        level->ShadowStampOpacity = opacity;
        // No time passes in this loop, so only the colours set by Activate are checked: an opacity
        // of 40 gives alpha 40 / 100 = 0.4.
        stamp->Activate(*level);
        EXPECT_FLOAT_EQ(stamp->paintDecal2->Color().a, static_cast<float>(opacity) / 100.0f);
        EXPECT_FLOAT_EQ(stamp->paintDecal1->Color().a, 1.0f);
        stamp->Initialize();
    }
    level->ShadowStampOpacity = 0;
    InFrame([&] { stamp->Activate(*level); });
    Step(1.0);
    EXPECT_EQ(Painted(1).Texture()->GetPixel(256, 256), Color::White())
        << "an invisible shadow paints nothing";
    // The top is checked too, so that a white shadow can't simply mean that no paint came.
    EXPECT_EQ(Painted(0).Texture()->GetPixel(256, 256), Color::Black());
}

TEST_F(StampControllerTest, LevelSetUpRemovesTheStampAndDropsAPaintStillToCome) {
    InFrame([&] { stamp->Activate(*level); });
    Step(0.5);
    InFrame([&] {
        stamp->Initialize();
        SetUpSponge(*level, false);
    });
    EXPECT_EQ(stamp->CurrentStamp(), nullptr);
    // A null CurrentStamp alone could hide a copy left in the scene, so the live objects are
    // counted as well.
    EXPECT_EQ(engine::Object::CountObjectsOfType<Gameplay::Stamp>(), 0u);
    // This reaches 1.5 s after Activate, past both 0.9 and 1 s, so a step that outlived Initialize
    // would have left a cue.
    Step(1.0);
    EXPECT_TRUE(feedback.cues.empty()) << "neither the sound nor the paint of the old attempt";
    EXPECT_THROW(Painted(0), std::runtime_error) << "the new sponge was never made paintable";
}

}  // namespace
