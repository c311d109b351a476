// The sponge controller and the sponge: a new sponge per set-up with a fresh top material in its top slot
// only, the fall on a new target picture (with its input gate, haptic and sound), the shake, the stamp and
// fail animations, the paint set-up of a won level, and a sponge index without a template.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/deform/DeformedObject.h"
#include "engine/deform/SpherifyModifier.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "game/core/GameplayEvents.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using Gameplay::GameplayEvents;
using Gameplay::Sponge;

// Steps the sponge controller through set-up, win and failure and checks the sponge it leaves in
// the scene. Levels come from NewLevel, and a set-up replaces the current sponge, so the helpers
// look it up afresh on each call. Animations are checked by the animator's state name, and haptics
// and sounds by the order of names in feedback.cues. Time moves only through InFrame and Step,
// which lets the tests check just before and just after a moment.
class SpongeControllerTest : public gametest::MechanicsTest {
protected:
    // The input flag is static and outlives a test. It starts on so that a fall can be seen
    // switching it off, and the destructor switches it off again for whatever runs next.
    SpongeControllerTest() { GameplayEvents::SetIsInputOn(true); }
    ~SpongeControllerTest() override { GameplayEvents::SetIsInputOn(false); }

    // Throws because gtest's ASSERT macros work only in functions returning void. Don't keep the
    // reference across a set-up, since the old sponge is destroyed at the end of that frame.
    Sponge& Current() const {
        Sponge* sponge = sponges->CurrentSponge();
        if (sponge == nullptr)
            throw std::runtime_error("no sponge");
        return *sponge;
    }
    engine::Renderer& Renderer() const {
        auto* renderer = Current().GetGameObject().GetComponent<engine::Renderer>();
        if (renderer == nullptr)
            throw std::runtime_error("the sponge has no renderer");
        return *renderer;
    }
    std::string State() const { return Current().animator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(SpongeControllerTest, EachSetUpMakesANewSpongeWithAFreshTopMaterialInItsTopSlotOnly) {
    Gameplay::Level* level = NewLevel({});
    InFrame([&] { sponges->GenerateSponge(*level); });
    // This pointer is valid only until the second set-up below.
    Sponge* first = &Current();
    EXPECT_EQ(first->index, 0);
    const auto& slots = Renderer().SharedMaterials();
    // Slot 0 is the top and gets the copied material; slot 1 stays empty.
    ASSERT_EQ(slots.size(), 2u);
    ASSERT_NE(slots[0], nullptr);
    EXPECT_NE(slots[0], level->spongeTop) << "a copy, so the level's material is never changed";
    EXPECT_EQ(slots[0]->Color(), level->spongeTop->Color());
    EXPECT_EQ(slots[1], nullptr);
    const auto spherify = first->GetGameObject().GetComponents<engine::SpherifyModifier>();
    ASSERT_EQ(spherify.size(), 1u);
    // The modifier is already on the sponge but starts at 0.
    EXPECT_EQ(spherify[0]->Percentage(), 0.0f);
    EXPECT_TRUE(first->GetGameObject().GetComponent<engine::DeformedObject>()->RebuildCollider());
    EXPECT_TRUE(first->IsShakeEnabled());

    // The second argument is the sponge index; the level above left it out and got sponge 0.
    Gameplay::Level* square = NewLevel({}, 1);
    InFrame([&] { sponges->GenerateSponge(*square); });
    EXPECT_EQ(Current().index, 1);
    EXPECT_EQ(engine::Object::CountObjectsOfType<Sponge>(), 1u)
        << "the previous sponge went at the frame's end";
}

TEST_F(SpongeControllerTest, SpongeFallsInOnlyWhenTheTargetPictureChanges) {
    Gameplay::Level* level = NewLevel({});
    InFrame([&] { sponges->GenerateSponge(*level); });
    EXPECT_EQ(State(), "Fall");
    EXPECT_FALSE(GameplayEvents::IsInputOn());
    // Times from the start of the fall: nothing at 0.25 s, the haptic by 0.3 s, the drop sound by
    // 0.4 s, input still off at 0.95 s and on at 1 s.
    Step(0.25);
    EXPECT_TRUE(feedback.cues.empty());
    Step(0.05);
    EXPECT_EQ(feedback.cues, std::vector<std::string>{"LightVibrate"});
    Step(0.1);
    EXPECT_EQ(feedback.cues, (std::vector<std::string>{"LightVibrate", "PlaySpongeDropSound"}));
    Step(0.55);
    EXPECT_FALSE(GameplayEvents::IsInputOn());
    Step(0.05);
    EXPECT_TRUE(GameplayEvents::IsInputOn()) << "1 s after the fall began";
    EXPECT_EQ(Current().GetTransform().Position(), engine::Vector3::Zero()) << "landed";

    // A retry of the same level: no fall, input stays on.
    InFrame([&] { sponges->GenerateSponge(*level); });
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(GameplayEvents::IsInputOn());

    Gameplay::Level* next = NewLevel({});
    InFrame([&] { sponges->GenerateSponge(*next); });
    EXPECT_EQ(State(), "Fall");
    EXPECT_FALSE(GameplayEvents::IsInputOn());
}

TEST_F(SpongeControllerTest, ShakeStampAndFailAnimations) {
    Gameplay::Level* level = NewLevel({});
    SetUpSponge(*level);
    Current().Shake();
    EXPECT_EQ(State(), "shake");
    Step(0.5);
    // Cues from the set-up and the shake would otherwise spoil the check for an empty list during
    // the stamp.
    feedback.cues.clear();

    InFrame([&] { sponges->OnLevelSuccessful(); });
    EXPECT_EQ(State(), "SpongeStamp");
    EXPECT_FALSE(Current().IsShakeEnabled());
    Current().Shake();
    EXPECT_EQ(State(), "SpongeStamp") << "no shake over the stamp";
    // 1.45 s is just before the jump sound and the next 0.05 s reaches it, so the delay is pinned
    // to one short step.
    Step(1.45);
    EXPECT_TRUE(feedback.cues.empty());
    Step(0.05);
    EXPECT_EQ(feedback.cues, std::vector<std::string>{"PlaySpongeJumpSound"})
        << "1.5 s after the stamp began";
    Step(1.0);

    InFrame([&] { sponges->OnLevelFail(); });
    // The animator is off while the punch moves the transform.
    EXPECT_FALSE(Current().animator->Enabled());
    Step(0.1);
    EXPECT_GT(Current().GetTransform().Position().x, 0.1f) << "punched along x";
    // 0.6 s after the failure the sponge is back at its place, within a small tolerance because
    // the position is computed in floats.
    Step(0.5);
    EXPECT_NEAR(Current().GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Current().GetTransform().Position().z, 0.0f, 1e-5f);
}

TEST_F(SpongeControllerTest, StampMomentMakesTheTopPaintableInTwoGroups) {
    Gameplay::Level* level = NewLevel({});
    SetUpSponge(*level);
    sponges->SetSpongeMaterialForStamp();

    const auto& slots = Renderer().SharedMaterials();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1], nullptr);
    ASSERT_NE(slots[0], nullptr);
    // The tint turns white because the top's colour now comes from the painted texture; a coloured
    // tint would multiply with it.
    EXPECT_EQ(slots[0]->Color(), engine::Color::White());
    EXPECT_EQ(slots[0]->GetColor("_SColor"), level->finalShadowColor);
    engine::GameObject& object = Current().GetGameObject();
    EXPECT_NE(object.GetComponent<engine::Paintable>(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::MaterialCloner>()->MaterialIndex(), 0);
    // Group 0 paints the main texture and group 1 the shadow texture, both on the material in slot
    // 0, so each can be painted separately.
    const auto textures = object.GetComponents<engine::PaintableTexture>();
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0]->TextureName(), "_MainTex");
    EXPECT_EQ(textures[0]->Group(), 0);
    EXPECT_EQ(textures[0]->InitialColor(), level->spongeTop->Color());
    EXPECT_EQ(textures[1]->TextureName(), "_ShadowBaseMap");
    EXPECT_EQ(textures[1]->Group(), 1);
    EXPECT_EQ(textures[1]->MaterialIndex(), 0);
    for (const auto* texture : textures)
        EXPECT_TRUE(texture->IsActive());
    EXPECT_EQ(slots[0]->MainTexture(), textures[0]->Texture()) << "the top now shows the painted texture";
    const engine::Color start = textures[0]->Texture()->GetPixel(10, 10);
    const engine::Color top = level->spongeTop->Color();
    // One step of an 8-bit colour channel is 1/255, so the comparison allows for rounding when the
    // colour is stored in the texture.
    EXPECT_NEAR(start.g, top.g, 1.0f / 255.0f) << "it starts as the top's colour";
    EXPECT_NEAR(start.b, top.b, 1.0f / 255.0f);
}

TEST_F(SpongeControllerTest, SpongeIndexWithoutATemplateLeavesNoSponge) {
    // Index 7 has no template, unlike 0 and 1 used above.
    Gameplay::Level* level = NewLevel({}, 7);
    InFrame([&] { SetUpSponge(*level, false); });
    EXPECT_EQ(sponges->CurrentSponge(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "sponge index 7"));
    // With no current sponge, the squeezer and controller calls must do nothing harmful. Current()
    // can't be used here because it would throw.
    EXPECT_NO_THROW(InFrame([&] {
        squeezer->AddNewBulge();
        squeezer->Squeeze({-1, 1, 0}, {1, 1, 0}, true);
        sponges->SetSpongeMaterialForStamp();
        sponges->OnLevelFail();
    }));
}

}  // namespace
