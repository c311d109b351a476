// The band controller: a band per touch-down stretched by the held pointer, counting at release with its
// cues and the attach a frame later, undo and hint on placed bands only (never the band being stretched),
// the in-order cut and its cancelling by a reset, give-up, and the cut animation that replaces a band.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/StandardServices.h"
#include "engine/ui/Ui.h"
#include "game/mechanics/BandCutting.h"
#include "game/mechanics/InputHelper.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector3;
using Gameplay::Band;

Vector3 Top(float x, float z) {
    return {x, 0.999f, z};
}

class BandControllerTest : public gametest::MechanicsTest {
protected:
    BandControllerTest() {
        level = NewLevel({});
        SetUpSponge(*level);
        feedback.cues.clear();  // the sponge's fall
    }

    // Bands placed across the sponge along x, at the given z values, with their perfect flags.
    void PlaceAlongX(const std::vector<std::pair<float, bool>>& bandsAt) {
        for (const auto& [z, perfect] : bandsAt)
            PlaceBand(Top(-2.0f, z), Top(2.0f, z), perfect);
    }
    // The z of each band still in the list, in order (a band's z is where it was laid).
    std::vector<float> BandLines() const {
        std::vector<float> lines;
        for (Band* band : bands->Bands())
            lines.push_back(band->InitialPosition().z);
        return lines;
    }
    // The band being stretched; a test that expects one fails here when there is none.
    Band& Current() const {
        Band* band = bands->CurrentBand();
        if (band == nullptr)
            throw std::runtime_error("no band is being stretched");
        return *band;
    }
    std::size_t Cuttings() const { return engine::Object::CountObjectsOfType<Gameplay::BandCutting>(); }

    Gameplay::Level* level = nullptr;
};

TEST_F(BandControllerTest, ReleaseCountsTheBandGivesItsCuesAndAttachesItAFrameLater) {
    bands->OnStretchModeDown(Top(-2, 0), level->BandMaterial);
    Band* band = &Current();
    EXPECT_EQ(band->BandMaterial(), level->BandMaterial);
    EXPECT_EQ(bands->Bands(), std::vector<Band*>{band});
    EXPECT_EQ(bands->BandCount(), 0) << "a band being stretched is not counted";
    EXPECT_FALSE(bands->IsAnyBandsLeft());
    const std::string id = std::to_string(band->GetGameObject().InstanceId());

    bands->OnStretchModeUp(Top(-2, 0), Top(2, 0), true);
    EXPECT_EQ(bands->BandCount(), 1);
    EXPECT_EQ(bands->CurrentBand(), nullptr);
    EXPECT_TRUE(band->IsPerfect);
    EXPECT_TRUE(band->IsInitialized()) << "the attach waits for the next frame";
    EXPECT_EQ(feedback.cues, (std::vector<std::string>{"StretchVibrate(" + id + ")", "StopAllHaptics",
                                                       "PlayBandReleaseSound", "SuccessVibrate"}));
    world.Step(kFrame);
    EXPECT_FALSE(band->IsInitialized());
    EXPECT_TRUE(bands->IsAnyBandsLeft());
    Step(0.1);
    EXPECT_NEAR(bands->LastBandCenter().z, 0.0f, 1e-3f);
    EXPECT_NEAR(bands->LastBandCenter().x, 0.0f, 1e-3f);
}

TEST_F(BandControllerTest, HeldPointerStretchesTheCurrentBandToWhereItsRayMeetsTheTouchArea) {
    engine::StandardServices services(world);
    const Vector3 down = Top(-1.0f, -0.5f);
    const Vector3 finger = Top(1.0f, 1.0f);  // 2.5 from the touch-down
    const Vector3 onScreen = camera->WorldToScreenPoint(finger);
    engine::InputScript script;
    script.AtFrame(world.GetTime().FrameCount() + 1,
                   engine::InputEvent::PointerDown({onScreen.x, onScreen.y}));
    engine::Input::SetScript(std::move(script));

    bands->OnStretchModeDown(down, level->BandMaterial);
    world.Step(kFrame);
    EXPECT_NEAR(bands->BandStretchPosition().x, finger.x, 1e-3f);
    EXPECT_NEAR(bands->BandStretchPosition().z, finger.z, 1e-3f);
    const engine::Transform& t = Current().GetTransform();
    EXPECT_NEAR(t.LocalScale().x, 2.5f / 13.0f, 1e-4f);
    EXPECT_NEAR(t.Right().x, 0.8f, 1e-3f);
    EXPECT_NEAR(t.Right().z, 0.6f, 1e-3f);
    EXPECT_NEAR(feedback.lastStretch, 0.5f, 1e-4f);
}

TEST_F(BandControllerTest, UndoAllInOrderCutsNewestFirstATenthOfASecondApart) {
    PlaceAlongX({{-1.0f, true}, {0.0f, true}, {1.0f, true}});
    Step(0.1);
    bands->UndoAllBandsInOrder();
    EXPECT_EQ(bands->BandCount(), 3) << "nothing is cut inside the call";
    const std::vector<std::vector<float>> after = {{-1.0f, 0.0f}, {-1.0f}, {}};
    for (const auto& expected : after) {
        // The first cut comes in the next frame, the others 0.1 s after each other.
        world.Step(kFrame);
        EXPECT_EQ(BandLines(), expected);
        world.Step(kFrame);
    }
    EXPECT_EQ(bands->BandCount(), 0);
    EXPECT_EQ(Cuttings(), 3u);
}

TEST_F(BandControllerTest, ResetDropsTheCutsOfAnInOrderRemovalStillToCome) {
    PlaceAlongX({{-1.0f, true}, {0.0f, true}, {1.0f, true}});
    Step(0.1);
    bands->UndoAllBandsInOrder();
    world.Step(kFrame);
    ASSERT_EQ(BandLines().size(), 2u);

    // The level is reset before the remaining cuts are due, and the player places a band at once.
    bands->Reset();
    bands->Initialize();
    PlaceAlongX({{0.5f, false}});
    Step(0.5);
    EXPECT_EQ(BandLines(), std::vector<float>{0.5f});
    EXPECT_EQ(bands->BandCount(), 1);
}

TEST_F(BandControllerTest, HintCutsTheBandsThatWereNotPerfectWhereverTheyStand) {
    PlaceAlongX({{-1.5f, false}, {-0.5f, true}, {0.5f, false}, {1.5f, true}});
    // A hint in the release frame already knows how the last move went.
    EXPECT_EQ(bands->RemoveNonPerfectBandsInstantly(), 2);
    EXPECT_EQ(BandLines(), (std::vector<float>{-0.5f, 1.5f}));
    EXPECT_EQ(bands->BandCount(), 2);
    EXPECT_EQ(Cuttings(), 2u);
    EXPECT_EQ(bands->RemoveNonPerfectBandsInstantly(), 0);
}

TEST_F(BandControllerTest, UndoAndHintLeaveTheBandBeingStretchedAlone) {
    PlaceAlongX({{-1.0f, false}});
    bands->OnStretchModeDown(Top(-2, 1), level->BandMaterial);
    Band* stretched = bands->CurrentBand();

    EXPECT_EQ(bands->RemoveNonPerfectBandsInstantly(), 1);
    EXPECT_EQ(bands->Bands(), std::vector<Band*>{stretched});
    EXPECT_FALSE(bands->IsAnyBandsLeft()) << "only placed bands count for undo";
    bands->OnUndo();
    EXPECT_EQ(bands->BandCount(), 0);
    EXPECT_EQ(bands->CurrentBand(), stretched);

    // Once released it is a placed band like the others.
    bands->OnStretchModeUp(Top(-2, 1), Top(2, 1), true);
    EXPECT_TRUE(bands->IsAnyBandsLeft());
    bands->OnUndo();
    EXPECT_TRUE(bands->Bands().empty());
}

TEST_F(BandControllerTest, GiveUpDestroysOnlyTheBandBeingStretched) {
    PlaceAlongX({{-1.0f, true}});
    bands->OnGiveup();  // nothing being stretched
    EXPECT_EQ(bands->Bands().size(), 1u);

    bands->OnStretchModeDown(Top(-2, 1), level->BandMaterial);
    const int id = Current().GetGameObject().InstanceId();
    feedback.cues.clear();
    bands->OnGiveup();
    EXPECT_EQ(bands->CurrentBand(), nullptr);
    EXPECT_EQ(feedback.cues,
              std::vector<std::string>{"StopContinuousVibrations(" + std::to_string(id) + ")"});
    world.Step(kFrame);
    EXPECT_EQ(BandLines(), std::vector<float>{-1.0f});
    EXPECT_EQ(bands->BandCount(), 1);
    EXPECT_EQ(engine::Object::CountObjectsOfType<Band>(), 1u);

    bands->OnUndo();
    bands->OnUndo();  // on an empty list: nothing, the count stays
    EXPECT_EQ(bands->BandCount(), 0);
}

TEST_F(BandControllerTest, ReleasedBandDestroyedBeforeItsAttachIsSkipped) {
    PlaceAlongX({{0.0f, true}});
    bands->Reset();  // in the same frame as the release
    EXPECT_NO_THROW(Step(0.2));
    EXPECT_EQ(engine::Object::CountObjectsOfType<Band>(), 0u);
}

TEST_F(BandControllerTest, CutBandIsReplacedByItsCutAnimationThatFadesAndGoes) {
    PlaceAlongX({{0.5f, true}});
    Step(0.1);
    Band* band = bands->Bands().front();
    const Vector3 position = band->GetTransform().Position();
    const Vector3 scale = band->GetTransform().LocalScale();
    bands->OnUndo();
    auto* cut = engine::Object::FindObjectOfType<Gameplay::BandCutting>();
    if (cut == nullptr)
        throw std::runtime_error("no cut animation");
    EXPECT_EQ(cut->GetTransform().Position(), position);
    EXPECT_EQ(cut->GetTransform().LocalScale(), scale);
    EXPECT_TRUE(cut->animator->GetCurrentAnimatorStateInfo(0).IsName("Cut"));
    const auto pieces = cut->GetGameObject().GetComponentsInChildren<engine::Renderer>();
    ASSERT_EQ(pieces.size(), 2u);
    for (engine::Renderer* piece : pieces) {
        EXPECT_EQ(piece->SharedMaterial()->Color(), level->BandMaterial->Color());
        EXPECT_NE(piece->SharedMaterial(), level->BandMaterial) << "each piece fades its own copy";
    }
    world.Step(kFrame);
    EXPECT_EQ(engine::Object::CountObjectsOfType<Band>(), 0u);

    Step(0.35);  // 0.4 s: the fade begins
    EXPECT_FLOAT_EQ(pieces[0]->SharedMaterial()->Color().a, 1.0f);
    Step(0.1);
    EXPECT_LT(pieces[0]->SharedMaterial()->Color().a, 1.0f);
    Step(0.15);  // 0.6 s: faded out, gone
    EXPECT_EQ(Cuttings(), 0u);
    EXPECT_EQ(level->BandMaterial->Color().a, 1.0f) << "the level's material is untouched";
}

TEST_F(BandControllerTest, PointerOverAHudElementIsOverTheUiAndElsewhereItIsNot) {
    auto* canvas = engine::CreateUiObject("HUD")->GetGameObject().AddComponent<engine::Canvas>();
    engine::RectTransform* button = engine::CreateUiObject("Undo", &canvas->GetRectTransform());
    button->SetAnchorPreset(engine::AnchorPreset::BottomLeft, true);
    button->SetSizeDelta({120.0f, 120.0f});
    button->GetGameObject().AddComponent<engine::Image>();
    engine::RectTransform* decoration = engine::CreateUiObject("Decoration", &canvas->GetRectTransform());
    decoration->SetAnchorPreset(engine::AnchorPreset::TopRight, true);
    decoration->SetSizeDelta({120.0f, 120.0f});
    decoration->GetGameObject().AddComponent<engine::Image>();
    decoration->GetGameObject().SetLayer(engine::LayerMask::NameToLayer("Default"));

    const struct {
        engine::Vector2 at;
        bool over;
    } cases[] = {{{60, 60}, true}, {{270, 480}, false}, {{480, 900}, false}};
    std::int64_t frame = 100;
    for (const auto& c : cases) {
        engine::Input::Queue(engine::InputEvent::PointerMove(c.at));
        engine::Input::BeginFrame(++frame, 0.0);
        EXPECT_EQ(Gameplay::InputHelper::IsPointerOverUIElement(), c.over) << c.at.x << ", " << c.at.y;
    }
}

}  // namespace
