// A band's geometry: the stretch under the finger, and how a released band is laid across the sponge
// (its measured chord and thickness, its target, its final scale and turn, a band whose line misses the
// sponge), and an attach cut short by disabling the band.

#include <cmath>
#include <stdexcept>

#include "game/mechanics/Band.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector3;
using Gameplay::Band;

// The tolerance applies to each axis on its own, not to the distance between the points; the label
// tells which vector failed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class BandStretchTest : public gametest::MechanicsTest {
protected:
    Band& TouchDown(Vector3 point) {
        // A null level_ passes a null material, so a test can stretch a band without making a
        // level first.
        bands->OnStretchModeDown(point, level_ != nullptr ? level_->BandMaterial : nullptr);
        Band* band = bands->CurrentBand();
        // Throwing fails the test here instead of letting it go on with a null reference.
        if (band == nullptr)
            throw std::runtime_error("no band was made");
        return *band;
    }
};

TEST_F(BandStretchTest, StretchFollowsTheFingerWithTheScalesOfItsLength) {
    struct Case {
        float s;
        Vector3 direction;
        Vector3 scale;
        float eulerX;
    };
    // Below a length of 1 the scales shrink from their rest values: at s = 0.5, y is 0.7 - 0.15 *
    // 0.5 = 0.625, z is 0.5 - 0.2 * 0.5 = 0.4 and the roll is 38 * 0.5 = 19 degrees. From 1 on, x
    // is s / 13 and z stays 0.3. The cases 0.99 and 1.0 sit on either side of that switch, and 3
    // and 6 show the roll held at 76.
    const Case cases[] = {
        {0.0f, {1, 0, 0}, {0.5f, 0.7f, 0.5f}, 0.0f},
        {0.5f, {0, 0, 1}, {0.5f - 0.41f * std::pow(0.5f, 0.33f), 0.625f, 0.4f}, 19.0f},
        {0.99f, {1, 0, 1}, {0.5f - 0.41f * std::pow(0.99f, 0.33f), 0.7f - 0.1485f, 0.302f}, 37.62f},
        {1.0f, {-1, 0, 0}, {1.0f / 13.0f, 0.47f, 0.3f}, 38.0f},
        {3.0f, {0, 0, -1}, {3.0f / 13.0f, 0.31f, 0.3f}, 76.0f},
        {6.0f, {-1, 0, 1}, {6.0f / 13.0f, 0.23f, 0.3f}, 76.0f},
    };
    const Vector3 down{0.5f, 0.999f, -0.25f};
    for (const Case& c : cases) {
        Band* band = &TouchDown(down);
        EXPECT_TRUE(band->IsInitialized());
        // Normalizing makes s the true length even for the diagonal directions, and since they
        // have no y the finger stays at the touch-down height.
        band->Stretch(down + c.direction.Normalized() * c.s);
        const engine::Transform& t = band->GetTransform();
        ExpectNear(t.LocalScale(), c.scale, 1e-4f, "scale");
        EXPECT_NEAR(t.EulerAngles().x, c.eulerX, 1e-2f) << "s = " << c.s;
        // At s = 0 the finger is on the touch-down point, so there is no direction to compare
        // with.
        if (c.s > 0.0f) {
            // Rolled about its own length only: the band still points at the finger.
            ExpectNear(t.Right(), c.direction.Normalized(), 1e-4f, "right axis");
        }
        const auto state = band->animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(state.IsName("Stretch"));
        EXPECT_NEAR(state.normalizedTime, std::min(c.s, 1.0f), 1e-5f) << "s = " << c.s;
        // Drops the current band so that the next case starts from a fresh one.
        bands->OnGiveup();
    }
}

TEST_F(BandStretchTest, ReleasedBandIsLaidAcrossTheSpongeCentredOnItsChord) {
    Gameplay::Level* level = NewLevel({});
    SetUpSponge(*level);
    const Vector3 first{-1.0f, 0.999f, -0.5f};
    const Vector3 second{1.0f, 0.999f, -0.5f};

    // The chord runs along the line through both points but reaches beyond them to the sponge's
    // sides: the points are 2 apart, at x = -1 and 1, while A and B lie at -3 and 3, giving a
    // width of 6.
    const Band::Placement p = Band::MeasurePlacement(first, second);
    // Passing p.a.y as its own expected value leaves the height of A unchecked; B and the x of E
    // are treated the same way.
    ExpectNear(p.a, {-3.0f, p.a.y, -0.5f}, 1e-3f, "A");
    ExpectNear(p.b, {3.0f, p.b.y, -0.5f}, 1e-3f, "B");
    EXPECT_NEAR(p.width, 6.0f, 1e-3f);
    EXPECT_NEAR(p.thickness, 2.0f, 1e-3f);
    ExpectNear(p.e, {p.e.x, 1.0f, -0.5f}, 1e-3f, "E");
    // Using E's x here requires F to lie straight below E, so the thickness is 1 - (-1) = 2.
    ExpectNear(p.f, {p.e.x, -1.0f, -0.5f}, 1e-3f, "F");
    ExpectNear(p.target, {2.5f, 0.0f, -0.5f}, 1e-3f, "target");

    Band* band = &TouchDown(first);
    band->Stretch(second);
    band->Attach(first, second, true);
    EXPECT_FALSE(band->IsInitialized());
    EXPECT_TRUE(band->IsPerfect);
    // Attach clears the initialized state at once but moves the band over the following frames, so
    // the transform is checked only after this step.
    Step(0.1);
    const engine::Transform& t = band->GetTransform();
    // The width of 6 gives 6 / 11 in x, and the thickness of 2 gives 2.2 in z.
    ExpectNear(t.LocalScale(), {6.0f / 11.0f, 0.35f, 2.2f}, 1e-3f, "scale");
    ExpectNear(t.Position(), {2.5f, 0.0f, -0.5f}, 1e-3f, "position");
    ExpectNear(t.Right(), {-1.0f, 0.0f, 0.0f}, 1e-4f, "right axis: from B to A");
    EXPECT_NEAR(t.EulerAngles().x, 90.0f, 1e-2f);
    // The absolute value accepts a forward axis pointing either up or down.
    EXPECT_NEAR(std::fabs(t.Forward().y), 1.0f, 1e-4f) << "the loop stands upright round the sponge";
    // The template's middle marker lands in the middle of the chord: undo flies the cutter there.
    ExpectNear(band->MidPoint(), {0.0f, 0.0f, -0.5f}, 1e-3f, "mid point");
}

TEST_F(BandStretchTest, BandWhoseLineMissesTheSpongeShrinksToNothingAtTheOrigin) {
    Gameplay::Level* level = NewLevel({});
    SetUpSponge(*level);
    // The line climbs from z = 6 to 6.5 over 16 units of x, so between x = -3 and 3 it runs at
    // about z = 6.16 to 6.34, past the sponge.
    const Vector3 first{-8.0f, 0.999f, 6.0f};
    const Vector3 second{8.0f, 0.999f, 6.5f};
    Band* band = &TouchDown(first);
    band->Stretch(second);
    band->Attach(first, second, false);
    Step(0.1);
    // Without a chord the x and z scales become 0, while y keeps the 0.35 of a normal attach.
    ExpectNear(band->GetTransform().LocalScale(), {0.0f, 0.35f, 0.0f}, 1e-6f, "scale");
    ExpectNear(band->GetTransform().Position(), Vector3::Zero(), 1e-6f, "position");
}

TEST_F(BandStretchTest, DisablingABandEndsItsAttachAtTheFinalPlacement) {
    Gameplay::Level* level = NewLevel({});
    SetUpSponge(*level);
    const Vector3 first{-1.0f, 0.999f, 0.5f};
    const Vector3 second{1.0f, 0.999f, 0.5f};
    Band* band = &TouchDown(first);
    band->Stretch(second);
    band->Attach(first, second, false);
    // Short enough to leave the attach unfinished, so the final values below must come from
    // Disable and not from elapsed time.
    world.Step(0.02);  // part of the way
    band->Disable();
    EXPECT_FALSE(band->GetGameObject().ActiveSelf());
    ExpectNear(band->GetTransform().Position(), {2.5f, 0.0f, 0.5f}, 1e-3f, "position");
    ExpectNear(band->GetTransform().LocalScale(), {6.0f / 11.0f, 0.35f, 2.2f}, 1e-3f, "scale");
    EXPECT_NEAR(band->GetTransform().EulerAngles().x, 90.0f, 1e-2f);
    band->Enable();
    EXPECT_TRUE(band->GetGameObject().ActiveSelf());
}

}  // namespace
