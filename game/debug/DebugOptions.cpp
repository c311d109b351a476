/*
 * Builds the "Game" console group once and routes its entries to a static flag, two static events
 * and the scene's skins model. The action lambdas capture this, so the object has to outlive its
 * console entries.
 */
#include "game/debug/DebugOptions.h"

#include "game/skins/GlobalSkinsProcessor.h"

const std::shared_ptr<DebugOptions>& DebugOptions::Current() {
    // The static keeps its own reference, so the object survives callers dropping theirs.
    static const std::shared_ptr<DebugOptions> current = std::make_shared<DebugOptions>();
    return current;
}

DebugOptions::DebugOptions() : OptionContainer("Game") {
    AddSwitch(
        "DontEnd", [] { return DontEnd; }, [](bool on) { DontEnd = on; });
    AddAction("NextLevel", [this] { NextLevel(); });
    AddAction("PreviousLevel", [this] { PreviousLevel(); });
    AddAction("UnlockAndPurchaseAll", [this] { UnlockAndPurchaseAll(); });
}

void DebugOptions::NextLevel() {
    OnDebugNextLevelButtonPressed.Raise();
}

void DebugOptions::PreviousLevel() {
    OnDebugPreviousLevelButtonPressed.Raise();
}

void DebugOptions::UnlockAndPurchaseAll() {
    if (GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance())
        skins->UnlockAndPurchaseAll();
}
