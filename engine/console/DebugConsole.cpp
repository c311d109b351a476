/*
 * Keeps the one process-wide console in a function-local static and turns per-frame input into
 * panel toggles. The hook's callback passes input, unscaled time and screen size to FeedFrame;
 * when the trigger fires, Toggle leads to SetVisible, which changes visible_ and tells the
 * subscribers.
 */
#include "engine/console/DebugConsole.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace engine::console {

namespace {

std::unique_ptr<DebugConsole>& ProcessConsole() {
    static std::unique_ptr<DebugConsole> console;
    return console;
}

}  // namespace

void DebugConsole::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    // Written before the event goes out, so a subscriber that asks IsVisible already sees the new
    // value.
    visible_ = visible;
    VisibilityChanged.Raise(visible);
}

void DebugConsole::FeedFrame(const InputState& input, double unscaledTime, Vector2 screenSize) {
    if (trigger_.Feed(input, unscaledTime, screenSize))
        Toggle();
}

DebugConsole& DebugConsole::Init() {
    std::unique_ptr<DebugConsole>& console = ProcessConsole();
    if (console == nullptr)
        console = std::make_unique<DebugConsole>();
    return *console;
}

DebugConsole* DebugConsole::Current() {
    return ProcessConsole().get();
}

bool DebugConsole::IsPanelVisible() {
    const DebugConsole* console = Current();
    return console != nullptr && console->IsVisible();
}

void DebugConsole::Shutdown() {
    // Leaves the pointer null, so a later Init makes a fresh, hidden console; references from
    // earlier Init calls dangle from here on.
    ProcessConsole().reset();
}

ConsoleInputHook::ConsoleInputHook(DebugConsole& console, World& world) : world_(world) {
    hook_ = world.Loop().AddHook(Stage::Input, [&console, &world] {
        if (!console.Trigger().Enabled())
            return;
        const DeviceFacts& facts = Device::Facts();
        console.FeedFrame(Input::State(), world.GetTime().UnscaledTime(),
                          {static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight)});
    });
}

ConsoleInputHook::~ConsoleInputHook() {
    world_.Loop().RemoveHook(Stage::Input, hook_);
}

}  // namespace engine::console
