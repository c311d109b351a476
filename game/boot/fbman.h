#pragma once
// Starts the social-network SDK from the boot scene and reports the app's activation to it; while that SDK
// covers the game, the game's clock stands still (time scale 0) and every game-time delay and tween waits.
//
//   created            initialised SDK: an app activation; otherwise initialisation with InitCallback and
//                      OnHideKeltra
//   InitCallback()     an app activation once initialised; otherwise the line "Failed to Initialize the
//                      social SDK"
//   OnHideKeltra(shown)   time scale 1 when the game is shown again, 0 while it is hidden
//
// The boot scene puts it on the scene loader's object, which lives for the whole run, so the clock comes
// back whenever the SDK hands the game back.

#include "engine/core/Component.h"

class fbman : public engine::Component {
public:
    void Awake() override;
    void InitCallback();
    void OnHideKeltra(bool isGameShown);
};
