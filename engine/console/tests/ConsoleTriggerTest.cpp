/*
 * Checks the console's trigger and panel state, first by feeding hand-made frames straight to a
 * trigger, then by stepping a world whose Input stage drives the hook. The helpers build a frame
 * by beginning it on the InputState, applying its events and calling Feed with a fixed 540 x 960
 * screen. The world tests replay an InputScript by frame number and read the outcome from the
 * console's visibility. Input is shared by the whole process, so their fixture resets it before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/console/ConsoleTrigger.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/runtime/StandardServices.h"

namespace {

using engine::InputEvent;
using engine::InputState;
using engine::KeyCode;
using engine::Vector2;
using engine::console::ConsoleTrigger;
using engine::console::DebugConsole;

constexpr Vector2 kScreen{540.0f, 960.0f};  // corner square: 81 px (0.15 x 540) at the top-left
// With y counted upward, the square spans x from 0 to 81 and y from 879 to 960, so (20, 940) lies
// inside it; (270, 480) below is the middle of the screen.
constexpr Vector2 kInCorner{20.0f, 940.0f};
constexpr Vector2 kOutside{270.0f, 480.0f};

// One frame with these events; what Feed says.
bool FeedFrame(ConsoleTrigger& trigger, InputState& state, double time, std::vector<InputEvent> events) {
    state.BeginFrame();
    for (const InputEvent& e : events)
        state.Apply(e);
    return trigger.Feed(state, time, kScreen);
}

// Takes two frames, the down at the given time and the up 0.01 s later, and reports what the down
// frame gave. The pointer is released again before the next tap.
bool TapAt(ConsoleTrigger& trigger, InputState& state, double time, Vector2 at) {
    const bool fired = FeedFrame(trigger, state, time, {InputEvent::PointerDown(at)});
    FeedFrame(trigger, state, time + 0.01, {InputEvent::PointerUp(at)});
    return fired;
}

ConsoleTrigger EnabledTrigger() {
    ConsoleTrigger trigger;
    trigger.SetEnabled(true);
    return trigger;
}

TEST(ConsoleTriggerTest, StartsDisabledAndThenIgnoresKeyAndTaps) {
    ConsoleTrigger trigger;
    InputState state;
    EXPECT_FALSE(trigger.Enabled());
    EXPECT_FALSE(FeedFrame(trigger, state, 0.0, {InputEvent::KeyDown(KeyCode::F1)}));
    // Taps at 0.0, 0.1 and 0.2 s would complete the gesture on an enabled trigger, as the
    // AfterFiringCountingStartsOver row shows.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(TapAt(trigger, state, 0.1 * i, kInCorner));
}

TEST(ConsoleTriggerTest, TheKeyFiresOnItsDownOnly) {
    ConsoleTrigger trigger = EnabledTrigger();
    InputState state;
    // EnabledTrigger sets no key, so this also pins F1 as the default.
    EXPECT_TRUE(FeedFrame(trigger, state, 0.0, {InputEvent::KeyDown(KeyCode::F1)}));
    EXPECT_FALSE(FeedFrame(trigger, state, 0.1, {}));  // held
    EXPECT_FALSE(FeedFrame(trigger, state, 0.2, {InputEvent::KeyUp(KeyCode::F1)}));
    EXPECT_FALSE(FeedFrame(trigger, state, 0.3, {InputEvent::KeyDown(KeyCode::F2)}));

    // F1 was released at 0.2 s, so the press at 0.4 s is a new down, and only the cleared key can
    // keep it from firing.
    trigger.SetKey(KeyCode::None);
    EXPECT_FALSE(FeedFrame(trigger, state, 0.4, {InputEvent::KeyDown(KeyCode::F1)}));
}

// The gesture's rules, one row each: taps at (time, where) and whether each one fires.
struct Tap {
    double time;
    Vector2 at;
    bool fires;
};

struct GestureCase {
    // Becomes part of the generated test name, so it must be unique and made of characters that
    // GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    std::vector<Tap> taps;
};

class GestureRules : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureRules, EachTap) {
    // The trigger and the input state live for the whole row, so each tap is judged with what the
    // taps before it left behind.
    ConsoleTrigger trigger = EnabledTrigger();
    InputState state;
    const auto& taps = GetParam().taps;
    for (std::size_t i = 0; i < taps.size(); ++i)
        EXPECT_EQ(TapAt(trigger, state, taps[i].time, taps[i].at), taps[i].fires) << "tap " << i;
}

INSTANTIATE_TEST_SUITE_P(
    ConsoleTriggerTest, GestureRules,
    ::testing::Values(GestureCase{"ThreeQuickTapsInTheCorner",
                                  {{0.0, kInCorner, false}, {0.3, kInCorner, false}, {0.6, kInCorner, true}}},
                      GestureCase{"TheThirdTapTooLateStartsAgain",
                                  {{0.0, kInCorner, false},
                                   {0.3, kInCorner, false},
                                   {1.2, kInCorner, false},
                                   {1.4, kInCorner, false},
                                   {1.6, kInCorner, true}}},
                      GestureCase{"ATapElsewhereResets",
                                  {{0.0, kInCorner, false},
                                   {0.1, kInCorner, false},
                                   {0.2, kOutside, false},
                                   {0.3, kInCorner, false},
                                   {0.4, kInCorner, false},
                                   {0.5, kInCorner, true}}},
                      GestureCase{"TheOtherCornersDoNotCount",
                                  {{0.0, {520.0f, 940.0f}, false},
                                   {0.1, {520.0f, 940.0f}, false},
                                   {0.2, {20.0f, 20.0f}, false}}},
                      GestureCase{"AfterFiringCountingStartsOver",
                                  {{0.0, kInCorner, false},
                                   {0.1, kInCorner, false},
                                   {0.2, kInCorner, true},
                                   {0.3, kInCorner, false},
                                   {0.4, kInCorner, false},
                                   {0.5, kInCorner, true}}}),
    [](const ::testing::TestParamInfo<GestureCase>& row) { return std::string(row.param.name); });

TEST(ConsoleTriggerTest, DisablingForgetsTapsMadeSoFar) {
    ConsoleTrigger trigger = EnabledTrigger();
    InputState state;
    TapAt(trigger, state, 0.0, kInCorner);
    TapAt(trigger, state, 0.1, kInCorner);
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    // Had the two earlier taps survived the switch off and on, this one would be the third within
    // 0.2 s and would fire.
    EXPECT_FALSE(TapAt(trigger, state, 0.2, kInCorner));
}

TEST(ConsoleTriggerTest, GestureSettingsAreKeptInRange) {
    ConsoleTrigger trigger;
    // The setters clamp instead of refusing: -2 taps become 0, a share of 3.0 becomes 0.5 and -1.0
    // seconds become 0.0.
    trigger.SetGestureTaps(-2);
    EXPECT_EQ(trigger.GestureTaps(), 0);
    trigger.SetCornerShare(3.0f);
    EXPECT_FLOAT_EQ(trigger.CornerShare(), 0.5f);
    trigger.SetGestureSeconds(-1.0);
    EXPECT_EQ(trigger.GestureSeconds(), 0.0);

    // No gesture at all with 0 taps.
    trigger.SetEnabled(true);
    InputState state;
    // A count of 0 has to mean that the gesture is off, not that it is complete before the first
    // tap.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(TapAt(trigger, state, 0.05 * i, kInCorner));
}

TEST(DebugConsoleTest, VisibilityChangesAreAnnouncedOnce) {
    DebugConsole console;
    std::vector<bool> seen;
    console.VisibilityChanged.Subscribe([&](bool visible) { seen.push_back(visible); });
    console.Show();
    console.Show();
    console.Toggle();
    console.Hide();
    // Four calls but two changes: the second Show and the final Hide find the value already set
    // and return early.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(console.IsVisible());
}

TEST(DebugConsoleTest, TheProcessConsoleExistsFromInitToShutdown) {
    // Clears a console that another test in this process may have left; with none there, resetting
    // the empty pointer does nothing.
    DebugConsole::Shutdown();
    EXPECT_EQ(DebugConsole::Current(), nullptr);
    EXPECT_FALSE(DebugConsole::IsPanelVisible());
    DebugConsole& console = DebugConsole::Init();
    EXPECT_EQ(&DebugConsole::Init(), &console);
    EXPECT_EQ(DebugConsole::Current(), &console);
    console.Show();
    EXPECT_TRUE(DebugConsole::IsPanelVisible());
    // The console reference dangles after this, so the last check goes through Current() alone.
    DebugConsole::Shutdown();
    EXPECT_EQ(DebugConsole::Current(), nullptr);
}

// The hook in a real frame loop: the script's key and taps reach the trigger through the Input stage.
class ConsoleInFrames : public ::testing::Test {
protected:
    ConsoleInFrames() { engine::Input::Reset(); }
    ~ConsoleInFrames() override { engine::Input::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(0.1);
    }

    // Members are made in this order and destroyed in reverse, as the world needs its clock and
    // the services need the world. The override gives the hook the screen size that kInCorner was
    // chosen for, whatever the device reports.
    engine::ScopedDeviceFacts screen{[] {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.screenWidth = 540;
        facts.screenHeight = 960;
        return facts;
    }()};
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    engine::StandardServices services{world};
    DebugConsole console;
};

TEST_F(ConsoleInFrames, KeyAndGestureToggleThePanelWhileTheTriggerIsEnabled) {
    // Made after the fixture's services, so its callback follows the one that begins the frame's
    // input, and destroyed at the end of the test body, before the console and the world.
    const engine::console::ConsoleInputHook hook(console, world);
    engine::InputScript script;
    script.AtFrame(2, InputEvent::KeyDown(KeyCode::F1)).AtFrame(3, InputEvent::KeyUp(KeyCode::F1));
    script.Tap(5, kInCorner).Tap(7, kInCorner).Tap(9, kInCorner);  // 0.2 s apart
    script.AtFrame(12, InputEvent::KeyDown(KeyCode::F1));
    engine::Input::SetScript(std::move(script));

    console.Trigger().SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(console.IsVisible());
    Frames(7);
    EXPECT_FALSE(console.IsVisible());  // the third tap, in frame 9
    // The panel is hidden by now, so a key press that got through in frame 12 would show it and
    // fail the last check.
    console.Trigger().SetEnabled(false);
    Frames(3);
    EXPECT_FALSE(console.IsVisible());  // frame 12's key is ignored
}

TEST_F(ConsoleInFrames, TheHookGoesWithItsObject) {
    { const engine::console::ConsoleInputHook hook(console, world); }
    // The hook has already been destroyed here, so an enabled trigger and a key press in frame 1
    // must still leave the panel hidden.
    engine::InputScript script;
    script.AtFrame(1, InputEvent::KeyDown(KeyCode::F1));
    engine::Input::SetScript(std::move(script));
    console.Trigger().SetEnabled(true);
    Frames(2);
    EXPECT_FALSE(console.IsVisible());
}

}  // namespace
