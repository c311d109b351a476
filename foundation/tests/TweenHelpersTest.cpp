#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/tests/ManualWorldTest.h"
#include "foundation/tweens/TweenControlExtensions.h"
#include "foundation/tweens/TweenExtensionMethods.h"

using Helper::Extensions::TweenExtensionMethods;
using HolmGames::Extensions::TweenControlExtensions;

namespace {

class TweenHelpersTest : public foundationtest::ManualWorldTest {
protected:
    engine::Transform& Thing() { return Make("thing")->GetTransform(); }
    // A tween of the thing's x to 10 over 1 s, linear, that notes its completions.
    engine::ValueTween<engine::Vector3> MoveX(engine::Transform& t) {
        return engine::Tweens::MoveLocal(t, {10, 0, 0}, 1.0f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { journal.push_back("complete"); });
    }
};

TEST_F(TweenHelpersTest, SafeCompleteFinishesARunningTweenOnceAndLeavesAFinishedOneAlone) {
    engine::Transform& t = Thing();
    auto tween = MoveX(t).SetAutoKill(false);
    world.Step(0.25);
    TweenControlExtensions::SafeComplete(tween);
    EXPECT_EQ(t.LocalPosition().x, 10.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
    TweenControlExtensions::SafeComplete(tween);  // finished but alive: nothing fires again
    EXPECT_EQ(journal.size(), 1u);

    auto silent = MoveX(t);
    TweenControlExtensions::SafeComplete(silent, false);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(silent.IsActive());

    TweenControlExtensions::SafeComplete(engine::Tween{});  // empty handles are fine
    TweenControlExtensions::SafeComplete(engine::Sequence{});
    TweenControlExtensions::SafeKill(engine::Sequence{});
    TweenExtensionMethods::SafeKill(engine::Tween{}, true);
}

TEST_F(TweenHelpersTest, TheTwoKillsDifferOnAFinishedTweenThatIsStillAlive) {
    engine::Transform& t = Thing();
    auto sequence = engine::Tweens::NewSequence().Append(MoveX(t)).SetAutoKill(false);
    for (int i = 0; i < 4; ++i)
        world.Step(0.25);
    ASSERT_TRUE(sequence.IsComplete());
    TweenControlExtensions::SafeKill(sequence);
    EXPECT_TRUE(sequence.IsActive());
    TweenExtensionMethods::SafeKill(sequence);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenHelpersTest, SafeKillWithCompleteJumpsToTheEndFirst) {
    engine::Transform& t = Thing();
    auto tween = MoveX(t);
    world.Step(0.25);
    TweenExtensionMethods::SafeKill(tween, true);
    EXPECT_EQ(t.LocalPosition().x, 10.0f);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(tween.IsActive());

    t.SetLocalPosition({0, 0, 0});
    auto stopped = MoveX(t);
    world.Step(0.25);
    TweenExtensionMethods::SafeKill(stopped);  // without complete: stays where it stands
    world.Step(0.25);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2.5f);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenHelpersTest, ACountUpShowsWholeNumbersFormattedByTheDevicesCulture) {
    struct Case {
        const char* culture;
        int from;
        int to;
        const char* halfway;
        const char* end;
    };
    const Case cases[] = {
        {"en-US", 0, 1000, "750", "1,000"},      {"de-DE", 0, 1000, "750", "1.000"},
        {"en-US", 1000, 3000, "2,500", "3,000"}, {"en-GB", 1000, 3000, "2.500", "3.000"},
        {"fr-FR", 3000, -1000, "0", "-1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.cultureName = c.culture;
        const engine::ScopedDeviceFacts culture(facts);
        auto* text = engine::CreateUiObject("score")->GetGameObject().AddComponent<engine::Text>();
        text->SetText("before");

        TweenControlExtensions::DONumberIncrease(*text, c.from, c.to, 2.0f);
        EXPECT_EQ(text->GetText(), "before");  // nothing before the first move
        world.Step(0.25);
        world.Step(0.25);
        world.Step(0.25);
        world.Step(0.25);
        EXPECT_EQ(text->GetText(), c.halfway);  // out-quad at half time: three quarters of the way
        for (int i = 0; i < 4; ++i)
            world.Step(0.25);
        EXPECT_EQ(text->GetText(), c.end);
        engine::Object::DestroyImmediate(&text->GetGameObject());
    }
}

TEST_F(TweenHelpersTest, ACountUpDiesWithItsText) {
    auto* text = engine::CreateUiObject("score")->GetGameObject().AddComponent<engine::Text>();
    const auto tween = TweenControlExtensions::DONumberIncrease(*text, 0, 100, 1.0f);
    engine::Object::DestroyImmediate(&text->GetGameObject());
    world.Step(0.5);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenHelpersTest, APathAtSpeedLastsItsLengthOverTheSpeed) {
    engine::Transform& t = Thing();
    const auto tween = TweenExtensionMethods::DOPathWithSpeed(t, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 7.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    const engine::Vector3 end = t.Position();
    EXPECT_NEAR(end.x, 3.0f, 1e-5f);
    EXPECT_NEAR(end.y, 4.0f, 1e-5f);
    EXPECT_FALSE(tween.IsActive());

    EXPECT_EQ(TweenExtensionMethods::DOPathWithSpeed(t, {{1, 1, 1}}, 7.0f).Duration(), 0.0f);
}

TEST_F(TweenHelpersTest, LocateMovesAndTurnsOntoTheTargetAndKillingTheMoveLeavesTheTurn) {
    engine::Transform& t = Thing();
    engine::Transform& target = Make("target")->GetTransform();
    target.SetPosition({4, 0, 0});
    target.SetRotation(engine::Quaternion::Euler(0, 90, 0));

    const auto move = TweenExtensionMethods::DOLocate(t, target, 1.0f);
    world.Step(0.25);
    move.Kill();
    const engine::Vector3 stoppedAt = t.Position();
    target.SetPosition({100, 0, 0});  // read at the call, not later
    world.Step(0.25);
    world.Step(0.25);
    world.Step(0.25);
    EXPECT_EQ(t.Position(), stoppedAt);
    EXPECT_LT(engine::Quaternion::Angle(t.Rotation(), engine::Quaternion::Euler(0, 90, 0)), 1e-3f);
}

}  // namespace
