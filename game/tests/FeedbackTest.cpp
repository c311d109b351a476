// The game's haptics and sounds: the persisted switches with their first values and confirmations, the
// gate (switch and debug console), the patterns' presets and timings, the release sounds in turn, and the
// mechanics' cues reaching both services in a running game scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/DebugConsole.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/VibrationController.h"
#include "game/tests/PlaythroughTestSupport.h"

namespace {

using Core::VibrationController;
using engine::HapticCall;
using engine::HapticPreset;
using engine::Haptics;
using Gameplay::SoundController;

// Sound and vibration requests are checked by what reaches the engine: the clip and state of an
// AudioSource, and the static list of calls kept by Haptics. Calls() turns that list into short
// strings, so a whole pattern can be compared in order. The Feedback fixture wires a sound
// controller by hand with silent clips, while FeedbackInGame drags a band in the real scene.
// Because the haptic list keeps growing, tests reset or clear it before the part they measure.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::AudioClip::Create(name, 1, 8000, std::vector<std::int16_t>(800, 0));
}

// Every call as "Preset:<kind>", "Start:<intensity>", "Update:<intensity>", "Stop" or "StopAll".
std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const HapticCall& call : Haptics::Calls()) {
        switch (call.kind) {
            case HapticCall::Kind::Preset:
                calls.push_back("Preset:" + std::string(engine::HapticPresetName(call.preset)));
                break;
            case HapticCall::Kind::ContinuousStart:
                // std::to_string rounds to six decimals before the cut, so 0.31f becomes
                // "0.310000" and then "0.31". The cut itself does not round.
                calls.push_back("Start:" + std::to_string(call.intensity).substr(0, 4));
                break;
            case HapticCall::Kind::ContinuousUpdate:
                // One character more than for a start, because the expected 0.475 has three
                // decimals.
                calls.push_back("Update:" + std::to_string(call.intensity).substr(0, 5));
                break;
            case HapticCall::Kind::ContinuousStop:
                calls.push_back("Stop");
                break;
            case HapticCall::Kind::StopAll:
                calls.push_back("StopAll");
                break;
        }
    }
    return calls;
}

// An empty component, needed only as the owner on which a test can start a coroutine.
struct RoutineHost : engine::Component {};

class Feedback : public gametest::GameWorldTest {
protected:
    void Step(double seconds) {
        // Adding 0.5 rounds to the nearest number of frames: 0.2 s gives 4. A plain cast would
        // lose a frame whenever the division ends just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i)
            world.Step(0.05);
    }

    Feedback() {
        Haptics::Reset();
        engine::GameObject::Create("Coroutine Manager")
            ->AddComponent<HolmGames::CoroutineSystem::CoroutineManager>();
        auto* object = engine::GameObject::Create("Sound Controller");
        source = object->AddComponent<engine::AudioSource>();
        sound = object->AddComponent<SoundController>();
        // The snaps list is left empty on purpose, since the release sound test begins with a
        // controller that has no clips.
        sound->audioSource = source;
        sound->spongeJump = Clip("jump");
        sound->spongeDrop = Clip("drop");
        sound->stamp = Clip("stamp");
    }
    ~Feedback() override {
        // The haptic calls and the debug console are static and outlive the world. A console left
        // showing would keep the vibration gate closed for the next test.
        Haptics::Reset();
        engine::console::DebugConsole::Shutdown();
    }

    engine::AudioSource* source = nullptr;
    SoundController* sound = nullptr;
};

TEST_F(Feedback, SoundSwitchStartsFromTheSettingAndKeepsWhatIsStored) {
    // The first call to Enabled() writes the setting into the prefs. Reading with -1 as the
    // fallback tells a stored 0 from a key that was never written.
    Gameplay::GameSettings::IsSoundEnabled = false;
    EXPECT_FALSE(SoundController::Enabled());
    EXPECT_EQ(engine::Prefs::GetInt(SoundController::EnabledKey, -1), 0);
    Gameplay::GameSettings::IsSoundEnabled = true;
    EXPECT_FALSE(SoundController::Enabled()) << "a later remote value does not change a stored switch";

    SoundController::SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    SoundController::SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying()) << "switching on confirms with the jump sound";
    EXPECT_EQ(source->Clip(), sound->spongeJump);
}

TEST_F(Feedback, ReleaseSoundsPlayInTurnAndNoneWithoutClips) {
    sound->PlayBandReleaseSound();  // no clips: nothing, and nothing breaks
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(sound->CurrentSnapSoundIndex(), 0);

    sound->snaps = {Clip("a"), Clip("b"), Clip("c")};
    std::vector<std::shared_ptr<engine::AudioClip>> played;
    // The index counts plays and does not wrap; the clip is picked by its remainder. With three
    // clips, plays 0 to 4 give a, b, c, a, b and leave the index at 5.
    for (int i = 0; i < 5; ++i) {
        sound->PlayBandReleaseSound();
        played.push_back(source->Clip());
    }
    EXPECT_EQ(played,
              (std::vector<std::shared_ptr<engine::AudioClip>>{
                  sound->snaps[0], sound->snaps[1], sound->snaps[2], sound->snaps[0], sound->snaps[1]}));
    // The switch is written straight into the prefs, so this also shows that the play methods go
    // by the stored value and not by one remembered earlier.
    engine::Prefs::SetInt(SoundController::EnabledKey, 0);
    // The last release clip may still be playing. It is stopped first, so that IsPlaying can only
    // become true through a new sound.
    source->Stop();
    sound->PlayBandReleaseSound();
    sound->PlayStampSound();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(sound->CurrentSnapSoundIndex(), 5) << "switched off, the turn does not move";
}

TEST_F(Feedback, VibrationSwitchAndItsGate) {
    EXPECT_TRUE(VibrationController::Enabled()) << "on by default";
    EXPECT_EQ(engine::Prefs::GetInt(VibrationController::EnabledKey, -1), 1);

    // The panel stays shown across both calls below: the ordinary pattern is swallowed, while the
    // confirmation of SetEnabled(true) still gets through.
    engine::console::DebugConsole::Init().Show();
    VibrationController::SuccessVibrate();
    EXPECT_TRUE(Calls().empty()) << "gated while the console's panel is shown";
    VibrationController::SetEnabled(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Preset:MediumImpact"})) << "the confirmation is not gated";
    engine::console::DebugConsole::Current()->Hide();

    Haptics::ClearCalls();
    VibrationController::SetEnabled(false);
    VibrationController::SuccessVibrate();
    VibrationController::StampVibrate();
    VibrationController::StretchVibrate(7);
    // 0.5 s is well beyond the 0.1 s after which the stamp's second preset would arrive, so a
    // delayed call that ignored the switch would be caught.
    Step(0.5);
    EXPECT_TRUE(Calls().empty()) << "off: nothing, not even the stamp's delayed success";
}

TEST_F(Feedback, VibrationPatterns) {
    // Each case lists the complete sequence of calls, so an extra, missing or reordered call fails
    // it. StretchVibrate, for instance, must send its Stop before the new Start.
    struct Case {
        const char* what;
        std::function<void()> play;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"stretch",
         [] { VibrationController::StretchVibrate(3); },
         {"Stop", "Preset:MediumImpact", "Start:0.31"}},
        {"stretch update of 2.5 of 5",
         [] { VibrationController::UpdateStretchVibrate(2.5f / 5.0f); },
         {"Update:0.475"}},
        {"light is the medium preset", [] { VibrationController::LightVibrate(); }, {"Preset:MediumImpact"}},
        {"stamp", [] { VibrationController::StampVibrate(); }, {"Preset:HeavyImpact", "Preset:Success"}},
        {"release",
         [] {
             VibrationController::StopAllHaptics();
             VibrationController::SuccessVibrate();
         },
         {"StopAll", "Preset:Success"}},
    };
    for (const Case& c : cases) {
        Haptics::Reset();
        c.play();
        // 0.2 s covers the stamp's delayed second call, so both of its presets are in the list
        // when it is compared.
        Step(0.2);
        EXPECT_EQ(Calls(), c.calls) << c.what;
    }

    // The stamp's success comes 0.1 s of game time after the heavy impact.
    Haptics::Reset();
    VibrationController::StampVibrate();
    // Two frames of 0.05 s make up the delay: after the first only the heavy impact is recorded,
    // after the second the success has joined it.
    world.Step(0.05);
    EXPECT_EQ(Calls().size(), 1u);
    world.Step(0.05);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Feedback, DiscretePatternSteps) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    host->StartRoutine(VibrationController::DiscreteVibrate());
    std::vector<float> intensities;
    // 56 frames of 0.25 s cover 14 s. The list is read before each step, so a call made directly
    // by StartRoutine counts too, and it is cleared afterwards so that no start is collected
    // twice. Exactly four starts are expected, which also rules out a repeat of the pattern within
    // the frames read.
    for (int i = 0; i < 14 * 4; ++i) {
        for (const HapticCall& call : Haptics::Calls())
            if (call.kind == HapticCall::Kind::ContinuousStart)
                intensities.push_back(call.intensity);
        Haptics::ClearCalls();
        world.Step(0.25);
    }
    EXPECT_EQ(intensities, (std::vector<float>{0.31f, 0.5f, 0.6f, 0.75f}));
}

class FeedbackInGame : public gametest::PlaythroughTest {};

TEST_F(FeedbackInGame, BandsReachTheHapticsAndTheSoundController) {
    Gameplay::GameSettings::LevelOrder = {3};
    Start();
    auto* sounds = engine::Object::FindObjectOfType<SoundController>();
    ASSERT_NE(sounds, nullptr);
    ASSERT_FALSE(sounds->snaps.empty()) << "the clips of assets/audio";
    // Reset comes after Start(), so calls made while the scene was being set up cannot appear at
    // the front of the list.
    Haptics::Reset();
    DragAlong(Pairs()[0]);
    const std::vector<std::string> calls = Calls();
    // With at least five calls the first three and the last two cannot overlap. What comes between
    // them, such as updates during the drag, is left open.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{"Stop", "Preset:MediumImpact", "Start:0.31"}));
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"StopAll", "Preset:Success"}));
    // One release has used clip 0 and moved the index to 1, so the drag played exactly one snap.
    EXPECT_EQ(sounds->CurrentSnapSoundIndex(), 1);
    EXPECT_EQ(sounds->audioSource->Clip(), sounds->snaps[0]);
    EXPECT_TRUE(sounds->audioSource->IsPlaying());
}

}  // namespace
