#pragma once
// The game's entries in the in-game debug console: one process-wide options object.
//
//   Current()                          the instance, made at first use; the game root registers it with the
//                                      console (DebugConsole::Options) when it starts the console
//   DontEnd                            while true, a level never finishes: bands can be placed beyond its
//                                      move count. Turning it off finishes nothing by itself; the next
//                                      valid release does. A plain switch: setting it notifies nobody
//   NextLevel() / PreviousLevel()      raise OnDebugNextLevelButtonPressed or
//                                      OnDebugPreviousLevelButtonPressed; the HUD hub, while enabled,
//                                      then moves the player level index by one and resets the level.
//                                      Without a subscriber nothing happens
//   UnlockAndPurchaseAll()             GlobalSkinsProcessor::UnlockAndPurchaseAll on the scene's skins model;
//                                      nothing without one
//   PropertyChanged / OnPropertyChanged(name)   inherited from OptionContainer: (sender, property name)
//
// Console entries: the switch "DontEnd" and the actions "NextLevel", "PreviousLevel" and
// "UnlockAndPurchaseAll". The SDK's test actions are its own group beside this one, "Veko"
// (sdk/ui/debug/DebugOptions.h).
// Main thread only.

#include <memory>

#include "engine/console/OptionContainer.h"
#include "engine/core/Event.h"

class DebugOptions : public engine::console::OptionContainer {
public:
    static inline bool DontEnd = false;
    static inline engine::Event<> OnDebugNextLevelButtonPressed;
    static inline engine::Event<> OnDebugPreviousLevelButtonPressed;

    static const std::shared_ptr<DebugOptions>& Current();

    void NextLevel();
    void PreviousLevel();
    void UnlockAndPurchaseAll();

    DebugOptions();
};
