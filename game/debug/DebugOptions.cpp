#include "game/debug/DebugOptions.h"

const std::shared_ptr<DebugOptions>& DebugOptions::Current() {
    static const std::shared_ptr<DebugOptions> current = std::make_shared<DebugOptions>();
    return current;
}

DebugOptions::DebugOptions() : OptionContainer("Game") {
    AddSwitch(
        "DontEnd", [] { return DontEnd; }, [](bool on) { DontEnd = on; });
    AddAction("NextLevel", [this] { NextLevel(); });
    AddAction("PreviousLevel", [this] { PreviousLevel(); });
}

void DebugOptions::NextLevel() {
    OnDebugNextLevelButtonPressed.Raise();
}

void DebugOptions::PreviousLevel() {
    OnDebugPreviousLevelButtonPressed.Raise();
}
