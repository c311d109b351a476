/*
 * Checks the haptics facade, which records calls for inspection and tracks one running continuous
 * haptic. The first test compares the recorded list with a table, row by row. The second moves a
 * manual clock to see when the continuous haptic ends: by its duration, by a stop or with its host
 * object. The facade's state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/haptics/Haptics.h"

namespace {

using engine::HapticCall;
using engine::HapticPreset;
using engine::Haptics;

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::Reset(); }
    // Runs before the fixture's members are destroyed, so the facade is reset while the world and
    // its clock still exist.
    void TearDown() override { Haptics::Reset(); }

    // Must stay declared ahead of the world, which is initialised from it; members are built in
    // declaration order.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
};

TEST_F(HapticsTest, RecordsEveryCallInOrderWithClampedValues) {
    Haptics::PlayPreset(HapticPreset::MediumImpact);
    Haptics::PlayContinuous(0.31f, 0.0f, 10.0f, HapticPreset::MediumImpact);
    // Both values are out of range on purpose: the record holds intensity 1 and sharpness 0.
    Haptics::UpdateContinuous(1.5f, -0.5f);
    Haptics::StopContinuous();
    Haptics::PlayPreset(HapticPreset::Success);
    Haptics::StopAll();

    // Update and stop calls take no preset, and their records read Success there. Fields that a
    // call does not set read 0.
    const struct {
        HapticCall::Kind kind;
        HapticPreset preset;
        float intensity;
        float sharpness;
        float duration;
    } expected[] = {
        {HapticCall::Kind::Preset, HapticPreset::MediumImpact, 0, 0, 0},
        {HapticCall::Kind::ContinuousStart, HapticPreset::MediumImpact, 0.31f, 0, 10},
        {HapticCall::Kind::ContinuousUpdate, HapticPreset::Success, 1, 0, 0},
        {HapticCall::Kind::ContinuousStop, HapticPreset::Success, 0, 0, 0},
        {HapticCall::Kind::Preset, HapticPreset::Success, 0, 0, 0},
        {HapticCall::Kind::StopAll, HapticPreset::Success, 0, 0, 0},
    };
    const auto& calls = Haptics::Calls();
    // A fatal check, because the loop below indexes the expected table by the position of each
    // recorded call.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, expected[i].kind) << i;
        EXPECT_EQ(calls[i].preset, expected[i].preset) << i;
        EXPECT_FLOAT_EQ(calls[i].intensity, expected[i].intensity) << i;
        EXPECT_FLOAT_EQ(calls[i].sharpness, expected[i].sharpness) << i;
        EXPECT_FLOAT_EQ(calls[i].duration, expected[i].duration) << i;
    }
    // The plain phone haptic: no host, no rumble, controller -1, not threaded, full intensity.
    const auto& options = calls[1].options;
    EXPECT_TRUE(options.host.IsEmpty());
    EXPECT_FALSE(options.gamepadRumble);
    EXPECT_EQ(options.controllerId, -1);
    EXPECT_FALSE(options.threaded);
    EXPECT_TRUE(options.fullIntensity);
    EXPECT_EQ(engine::HapticPresetName(HapticPreset::HeavyImpact), "HeavyImpact");

    Haptics::ClearCalls();
    EXPECT_TRUE(Haptics::Calls().empty());
}

TEST_F(HapticsTest, AContinuousHapticRunsForItsDurationOfRealTime) {
    Haptics::UpdateContinuous(0.5f, 0.5f);  // nothing runs: no effect
    EXPECT_FALSE(Haptics::ContinuousActive());

    Haptics::PlayContinuous(0.31f, 0.0f, 10.0f, HapticPreset::MediumImpact);
    EXPECT_TRUE(Haptics::ContinuousActive());
    // 0.2 + 0.55 * 0.5 comes to 0.475, the intensity read back on the next line.
    Haptics::UpdateContinuous(0.2f + 0.55f * 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(Haptics::ContinuousIntensity(), 0.475f);
    // With game time frozen, only real time can end the haptic. It still runs at 9.5 of its 10
    // seconds and is over at exactly 10.
    world.GetTime().SetTimeScale(0.0f);
    clock->Advance(9.5);
    EXPECT_TRUE(Haptics::ContinuousActive());
    clock->Advance(0.5);
    EXPECT_FALSE(Haptics::ContinuousActive());
    EXPECT_EQ(Haptics::ContinuousIntensity(), 0.0f);

    Haptics::PlayContinuous(0.5f, 0.25f, 1.0f, HapticPreset::LightImpact);
    Haptics::PlayContinuous(0.75f, 0.5f, 10.0f, HapticPreset::LightImpact);  // replaces it
    EXPECT_FLOAT_EQ(Haptics::ContinuousSharpness(), 0.5f);
    // Two seconds would have outlasted the first haptic's 1 second, so being active shows that the
    // second one's 10 seconds now count.
    clock->Advance(2.0);
    EXPECT_TRUE(Haptics::ContinuousActive());
    Haptics::StopAll();
    EXPECT_FALSE(Haptics::ContinuousActive());

    // A host's end ends it too.
    auto* host = world.CreateGameObject("Band");
    engine::ContinuousHapticOptions options;
    // The haptic is tied to the host's transform, so destroying the object ends it long before its
    // 10 seconds are up.
    options.host = &host->GetTransform();
    Haptics::PlayContinuous(0.31f, 0.0f, 10.0f, HapticPreset::MediumImpact, options);
    EXPECT_TRUE(Haptics::ContinuousActive());
    engine::Object::DestroyImmediate(host);
    EXPECT_FALSE(Haptics::ContinuousActive());
}

}  // namespace
