// The undo's box cutter on the manual clock: where it starts, the cut at 0.4 s, gone at 1.8 s; a new flight
// replacing one under way; and a reset stopping a flight before its cut.

#include <stdexcept>

#include "game/mechanics/Boxcutter.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector3;
using Gameplay::Boxcutter;

// Flies one cutter, instantiated anew for each test, and checks its visibility, position and cut
// count at chosen times. Fly hands Activate a callback that raises cuts, so an early, missing or
// repeated cut shows as a wrong count. Times are sums of the steps since Fly.
class BoxcutterTest : public gametest::MechanicsTest {
protected:
    BoxcutterTest() {
        cutter = engine::Object::Instantiate<Boxcutter>(catalogue.boxcutterTemplate);
        // ASSERT macros cannot be used in a constructor; throwing fails the test before a null
        // cutter is dereferenced.
        if (cutter == nullptr)
            throw std::runtime_error("no box cutter");
    }
    void Fly(Vector3 target) {
        InFrame([this, target] { cutter->Activate(target, [this] { ++cuts; }); });
    }
    bool Shown() const { return cutter->GetGameObject().ActiveSelf(); }
    Vector3 At() const { return cutter->GetTransform().Position(); }

    Boxcutter* cutter = nullptr;
    int cuts = 0;
};

TEST_F(BoxcutterTest, CutterCutsAfterFourTenthsAndIsGoneAfterOnePointEightSeconds) {
    EXPECT_FALSE(Shown()) << "hidden between flights";
    const Vector3 target{1.0f, 0.0f, 0.5f};
    Fly(target);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(At(), target + Vector3(10, 10, -10));
    EXPECT_TRUE(cutter->IsFlying());

    Step(0.35);
    EXPECT_EQ(cuts, 0);
    Step(0.05);
    EXPECT_EQ(cuts, 1) << "at 0.4 s";
    EXPECT_EQ(At(), target);

    // 0.4 + 1.35 = 1.75 s, just short of the end; the next 0.05 s reaches it.
    Step(1.35);
    EXPECT_TRUE(Shown());
    Step(0.05);
    EXPECT_FALSE(Shown()) << "at 1.8 s";
    EXPECT_EQ(At(), target + Vector3(10, 1, -10));
    EXPECT_FALSE(cutter->IsFlying());
    Step(1.0);
    EXPECT_EQ(cuts, 1);
}

TEST_F(BoxcutterTest, NewFlightReplacesOneUnderWayWithoutItsCut) {
    Fly({-2.0f, 0.0f, 0.0f});
    Step(0.2);
    const Vector3 second{2.0f, 0.0f, 1.0f};
    Fly(second);
    EXPECT_EQ(At(), second + Vector3(10, 10, -10));
    // 0.55 s after the first Fly but 0.35 s after the second: a cut counted here could only be the
    // replaced flight's.
    Step(0.35);
    EXPECT_EQ(cuts, 0) << "the first flight's cut never comes";
    Step(0.05);
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(At(), second);
}

TEST_F(BoxcutterTest, ResetStopsAFlightBeforeItsCut) {
    Fly({0.0f, 0.0f, 0.0f});
    Step(0.2);
    InFrame([&] { cutter->Stop(); });
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(cutter->IsFlying());
    // 2.2 s after Fly, past both the cut and the end, so a callback surviving Stop would have run.
    Step(2.0);
    EXPECT_EQ(cuts, 0);
    EXPECT_FALSE(Shown());
}

}  // namespace
