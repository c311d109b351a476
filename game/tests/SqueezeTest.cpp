// The squeezer: where a band's bulge lands on the sponge (every direction, both ends first), its settings in
// the new and the old squeeze system, the chord length, removal on undo, failure, reset and hint with the
// re-apply a frame later, the correction at a win, a pending bulge across a reset onto a new sponge, and
// the in-order removal of an old attempt cancelled by a reset.

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/deform/BulgeModifier.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSettings.h"
#include "game/level/LevelsManager.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector3;
using Gameplay::GameSettings;

Vector3 Top(float x, float z) {
    return {x, 0.999f, z};
}

constexpr float kFlat = 0.995f;    // the top where no band presses
constexpr float kGrooved = 0.95f;  // under a band

class SqueezeTest : public gametest::MechanicsTest {
protected:
    SqueezeTest() {
        level = NewLevel({});
        SetUpSponge(*level);
    }
    void Squeeze(Vector3 first, Vector3 second, bool perfect = false) {
        squeezer->AddNewBulge();
        squeezer->Squeeze(first, second, perfect);
    }
    std::size_t Bulges() const { return squeezer->PreviousBulges().size(); }
    engine::GameObject& SpongeObject() const {
        Gameplay::Sponge* sponge = sponges->CurrentSponge();
        if (sponge == nullptr)
            throw std::runtime_error("no sponge");
        return sponge->GetGameObject();
    }
    std::size_t BulgesOnSponge() const {
        return SpongeObject().GetComponents<engine::BulgeModifier>().size();
    }

    Gameplay::Level* level = nullptr;
};

TEST_F(SqueezeTest, BulgeLandsUnderTheBandWhicheverWayItRuns) {
    struct Case {
        const char* name;
        Vector3 first, second;
        Vector3 under;  // a top point on the band's line
        Vector3 away;   // a top point well off it
    };
    const Case cases[] = {
        {"along x, front", Top(-2, 1), Top(2, 1), {0.5f, 0, 1}, {0.5f, 0, -1}},
        {"along x, back, right to left", Top(2.5f, -1.2f), Top(-2.5f, -1.2f), {-1, 0, -1.2f}, {-1, 0, 1}},
        {"along z, away from the player", Top(1, -1.5f), Top(1, 1.5f), {1, 0, 0.3f}, {-1, 0, 0.3f}},
        {"along z, towards the player", Top(1, 1.5f), Top(1, -1.5f), {1, 0, 0.3f}, {-1, 0, 0.3f}},
        {"along z, left, away", Top(-1.5f, -1.5f), Top(-1.5f, 1.5f), {-1.5f, 0, 0}, {1.5f, 0, 0}},
        {"along z, left, towards", Top(-1.5f, 1.5f), Top(-1.5f, -1.5f), {-1.5f, 0, 0}, {1.5f, 0, 0}},
        {"diagonal", Top(-2, -1.5f), Top(2, 1.5f), {0.8f, 0, 0.6f}, {1.2f, 0, -1.2f}},
        {"other diagonal", Top(2, -1.5f), Top(-2, 1.5f), {0.8f, 0, -0.6f}, {1.2f, 0, 1.2f}},
    };
    for (const Case& c : cases) {
        InFrame([&] { Squeeze(c.first, c.second); });
        EXPECT_LT(TopHeightAt(c.under.x, c.under.z), kGrooved) << c.name;
        EXPECT_GT(TopHeightAt(c.away.x, c.away.z), kFlat) << c.name;
        InFrame([&] { squeezer->RemoveLastSqueeze(); });
        world.Step(kFrame);
        EXPECT_GT(TopHeightAt(c.under.x, c.under.z), kFlat) << c.name << ": removed again";
    }
}

TEST_F(SqueezeTest, BulgeSettingsFollowTheBandsLineAndTheSqueezeSystem) {
    struct Case {
        const char* name;
        Vector3 first, second;
        float angle;
        Vector3 gizmo;
        float length;
    };
    const Case cases[] = {
        // Along x the angle is -90 and the side comes from the line's foot.
        {"along x at z = 1", Top(-2, 1), Top(2, 1), -90.0f, {-0.1f, 0, 0}, 6.0f},
        {"along x at z = -1", Top(2, -1), Top(-2, -1), -90.0f, {0.1f, 0, 0}, 6.0f},
        // Equal x: the first end is the start. Away from the player the angle is 180, towards it 0; both
        // lay the bulge on x = 1.
        {"along z away", Top(1, -1), Top(1, 1), 180.0f, {0.1f, 0, 0}, 4.0f},
        {"along z towards", Top(1, 1), Top(1, -1), 0.0f, {-0.1f, 0, 0}, 4.0f},
        {"through the centre", Top(-2, 0), Top(2, 0), -90.0f, {0, 0, 0}, 6.0f},
    };
    for (const bool newSystem : {true, false}) {
        GameSettings::UseNewSqueezeSystem = newSystem;
        for (const Case& c : cases) {
            const auto s = squeezer->BulgeFor(c.first, c.second);
            EXPECT_NEAR(s.angle, c.angle, 1e-3f) << c.name;
            EXPECT_NEAR(s.gizmoRotation.y, c.angle, 1e-3f) << c.name;
            EXPECT_NEAR(s.gizmoPosition.x, c.gizmo.x, 1e-4f) << c.name;
            EXPECT_NEAR(s.length, c.length, 1e-3f) << c.name;
            EXPECT_EQ(s.falloff, Vector3(40, 0, 0));
            const float a = squeezer->SqueezeAmount();
            if (newSystem) {
                EXPECT_NEAR(s.amount.z, -2.2f * c.length * a, 1e-3f) << c.name;
                EXPECT_EQ(s.amount.y, -9.0f);
                EXPECT_EQ(s.gizmoScale, Vector3(0.1f, 0.5f, 0.1f));
            } else {
                EXPECT_NEAR(s.amount.z, -c.length * a, 1e-3f) << c.name;
                EXPECT_EQ(s.amount.y, -4.5f);
                EXPECT_EQ(s.gizmoScale, Vector3(0.1f, 0.1f, 0.1f));
            }
        }
    }
    EXPECT_FLOAT_EQ(squeezer->SqueezeAmount(), 0.8f);
}

TEST_F(SqueezeTest, ChordLengthIsTheSpongesSpanAlongTheLineAtHeightZero) {
    EXPECT_NEAR(Gameplay::Squeezer::CalculateLength(Top(-1, 0), Top(1, 0)), 6.0f, 1e-3f);
    EXPECT_NEAR(Gameplay::Squeezer::CalculateLength(Top(0.5f, 1), Top(0.5f, -1)), 4.0f, 1e-3f);
    // From outside on both sides, wherever the points lie on the line.
    EXPECT_NEAR(Gameplay::Squeezer::CalculateLength(Top(-0.1f, 0.5f), Top(0.1f, 0.5f)), 6.0f, 1e-3f);
    // A line past the sponge: both rays miss and count from the origin.
    EXPECT_EQ(Gameplay::Squeezer::CalculateLength(Top(-5, 5), Top(5, 5)), 0.0f);
}

TEST_F(SqueezeTest, UndoTakesTheNewestSqueezeAwayOnceItsBulgeIsGone) {
    InFrame([&] {
        Squeeze(Top(-2, -1), Top(2, -1), true);
        Squeeze(Top(-2, 1), Top(2, 1), false);
    });
    EXPECT_EQ(squeezer->IsPerfectSqueezes(), (std::vector<bool>{true, false}));
    InFrame([&] { squeezer->RemoveLastSqueeze(); });
    EXPECT_EQ(squeezer->IsPerfectSqueezes(), std::vector<bool>{true});
    EXPECT_EQ(Bulges(), 1u);
    EXPECT_EQ(BulgesOnSponge(), 1u);
    EXPECT_LT(TopHeightAt(0, 1), kGrooved) << "the mesh is re-applied a frame later";
    world.Step(kFrame);
    EXPECT_GT(TopHeightAt(0, 1), kFlat);
    EXPECT_LT(TopHeightAt(0, -1), kGrooved);

    InFrame([&] {
        squeezer->RemoveLastSqueeze();
        squeezer->RemoveLastSqueeze();  // nothing left: nothing removed, the mesh is still re-applied
    });
    world.Step(kFrame);
    EXPECT_GT(TopHeightAt(0, -1), kFlat);
}

TEST_F(SqueezeTest, FailureRemovesTheNewestSqueezeEvery015Seconds) {
    InFrame([&] {
        for (const float z : {-1.5f, -0.5f, 0.5f, 1.5f})
            Squeeze(Top(-2, z), Top(2, z), true);
    });
    InFrame([&] { squeezer->RemoveAllSqueezeInOrder(); });
    // Steps at 0, 0.15, 0.3 and 0.45 s after the call, in 0.05 s frames.
    const std::vector<std::pair<int, std::size_t>> after = {{1, 3}, {2, 3}, {3, 2}, {5, 2},
                                                            {6, 1}, {8, 1}, {9, 0}};
    int frame = 0;
    for (const auto& [at, left] : after) {
        while (frame < at) {
            world.Step(kFrame);
            ++frame;
        }
        EXPECT_EQ(Bulges(), left) << "frame " << at;
    }
    EXPECT_EQ(squeezer->IsPerfectSqueezes().size(), 4u) << "the flags stay until the reset";
    world.Step(kFrame);
    EXPECT_GT(TopHeightAt(0, -1.5f), kFlat);
}

TEST_F(SqueezeTest, HintRemovesOnlyTheSqueezesOfBandsThatWereNotPerfect) {
    const float lines[] = {-1.5f, -0.5f, 0.5f, 1.5f};
    const bool perfect[] = {false, true, false, false};
    InFrame([&] {
        for (int i = 0; i < 4; ++i)
            Squeeze(Top(-2, lines[i]), Top(2, lines[i]), perfect[i]);
    });
    InFrame([&] { squeezer->RemoveNonPerfectSqueezes(); });
    world.Step(kFrame);
    EXPECT_EQ(squeezer->IsPerfectSqueezes(), std::vector<bool>{true});
    EXPECT_EQ(Bulges(), 1u);
    EXPECT_EQ(BulgesOnSponge(), 1u);
    for (int i = 0; i < 4; ++i) {
        if (perfect[i])
            EXPECT_LT(TopHeightAt(0, lines[i]), kGrooved);
        else
            EXPECT_GT(TopHeightAt(0, lines[i]), kFlat) << "line " << i;
    }
}

TEST_F(SqueezeTest, WinTurnsNewSystemSqueezesIntoTheOldShapeBeforeTheStamp) {
    struct Case {
        bool newSystem;
        int playerLevelIndex;
        bool corrected;
    };
    const Case cases[] = {{true, 3, true}, {true, 0, false}, {false, 3, false}};
    for (const Case& c : cases) {
        GameSettings::UseNewSqueezeSystem = c.newSystem;
        engine::Prefs::SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, c.playerLevelIndex);
        SetUpSponge(*level);
        InFrame([&] { Squeeze(Top(-2, 0.5f), Top(2, 0.5f)); });
        const engine::BulgeModifier* bulge = squeezer->PreviousBulges().front();
        const Vector3 before = bulge->Amount();
        const Vector3 gizmo = bulge->GizmoPosition();
        InFrame([&] { squeezer->CorrectSqueezeValues(); });
        Step(0.8);
        EXPECT_EQ(bulge->Amount(), before) << "not before 0.9 s";
        Step(0.1);
        if (c.corrected) {
            // -2.2 x L x A becomes -L x A.
            EXPECT_NEAR(bulge->Amount().z, -6.0f * squeezer->SqueezeAmount(), 1e-3f);
            EXPECT_EQ(bulge->Amount().y, -4.5f);
            EXPECT_EQ(bulge->GizmoScale(), Vector3(0.1f, 0.1f, 0.1f));
            EXPECT_EQ(bulge->GizmoPosition(), gizmo);
        } else {
            EXPECT_EQ(bulge->Amount(), before);
        }
    }
}

TEST_F(SqueezeTest, PendingBulgeOfAReplacedSpongeIsNotReusedOnTheNewOne) {
    squeezer->AddNewBulge();  // a touch that ended as a give-up
    engine::BulgeModifier* pending = squeezer->EmptyBulge();
    ASSERT_NE(pending, nullptr);
    squeezer->AddNewBulge();
    EXPECT_EQ(squeezer->EmptyBulge(), pending) << "the next touch reuses it";

    InFrame([&] { SetUpSponge(*level, false); });  // a retry: a new sponge
    EXPECT_FALSE(squeezer->IsEmptyBulgeAvailable());
    InFrame([&] { Squeeze(Top(-2, 1), Top(2, 1)); });
    ASSERT_EQ(Bulges(), 1u);
    EXPECT_EQ(&squeezer->PreviousBulges().front()->GetGameObject(), &SpongeObject());
    EXPECT_LT(TopHeightAt(0, 1), kGrooved);
}

TEST_F(SqueezeTest, ResetDropsTheRemovalsOfTheFailedAttempt) {
    InFrame([&] {
        for (const float z : {-1.5f, -0.5f, 0.5f, 1.5f})
            Squeeze(Top(-2, z), Top(2, z));
    });
    InFrame([&] { squeezer->RemoveAllSqueezeInOrder(); });
    Step(0.1);
    // The retry comes before the failure's removals are through, and the player squeezes at once.
    InFrame([&] {
        squeezer->RemoveAllSqueezeInstantly();
        SetUpSponge(*level, false);
        Squeeze(Top(-2, 1), Top(2, 1));
    });
    Step(1.0);
    EXPECT_EQ(Bulges(), 1u);
    EXPECT_EQ(BulgesOnSponge(), 1u);
    EXPECT_LT(TopHeightAt(0, 1), kGrooved);
}

TEST_F(SqueezeTest, SpherifyPulseSwellsTheSpongeAndLeavesNoModifierBehind) {
    const std::size_t before = SpongeObject().ComponentCount();
    InFrame([&] { squeezer->ActivateSpherifyAnimation(); });
    Step(0.5);
    EXPECT_NE(TopHeightAt(2.8f, 1.8f), TopHeightAt(0, 0)) << "mid-pulse the corners are pulled round";
    Step(0.6);
    EXPECT_EQ(SpongeObject().ComponentCount(), before);
}

}  // namespace
