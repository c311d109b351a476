#pragma once
// The debug console's state without any drawing: its option containers, its trigger and whether its panel
// is shown. The panel itself is ConsoleOverlay.h (Dear ImGui, windowed only); headless runs and tests use
// this part alone.
//
//   Options()                 the option containers shown (OptionRegistry.h)
//   Trigger()                 key and gesture that toggle the panel (ConsoleTrigger.h)
//   IsVisible / Show / Hide / SetVisible / Toggle
//   VisibilityChanged         after every change of IsVisible, with the new value
//   FeedFrame(input, time, screen)   one frame of input for the trigger: its firing toggles the panel
//   ConsoleInputHook          calls FeedFrame from a world's Input stage while it lives (see below)
//
// The process-wide console the game and the SDK reach:
//   Init()                    creates it on the first call, later calls give the same one
//   Current()                 the console made by Init(), nullptr before it (or after Shutdown)
//   IsPanelVisible()          Current() exists and shows its panel (e.g. to hold back haptics meanwhile)
//   Shutdown()                destroys it (tests, process end)
//
// While hidden the console costs one trigger check a frame, nothing while its trigger is disabled.

#include <memory>

#include "engine/console/ConsoleTrigger.h"
#include "engine/console/OptionRegistry.h"
#include "engine/core/Event.h"

namespace engine {
class World;
}

namespace engine::console {

class DebugConsole {
public:
    DebugConsole() = default;
    ~DebugConsole() = default;
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    OptionRegistry& Options() { return options_; }
    ConsoleTrigger& Trigger() { return trigger_; }

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Toggle() { SetVisible(!visible_); }
    Event<bool> VisibilityChanged;

    void FeedFrame(const InputState& input, double unscaledTime, Vector2 screenSize);

    static DebugConsole& Init();
    static DebugConsole* Current();
    static bool IsPanelVisible();
    static void Shutdown();

private:
    OptionRegistry options_;
    ConsoleTrigger trigger_;
    bool visible_ = false;
};

// Feeds a console's trigger once a frame from the world's Input stage, with the current input state, the
// world's unscaled time and the device's screen size. Make it after the hook that begins the frame's input
// (StandardServices), so the trigger sees this frame's keys and taps; let it go before the world and the
// console. Does nothing while the trigger is disabled.
class ConsoleInputHook {
public:
    ConsoleInputHook(DebugConsole& console, World& world);
    ~ConsoleInputHook();
    ConsoleInputHook(const ConsoleInputHook&) = delete;
    ConsoleInputHook& operator=(const ConsoleInputHook&) = delete;

private:
    World& world_;
    EventToken hook_;
};

}  // namespace engine::console
