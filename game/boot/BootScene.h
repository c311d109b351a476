#pragma once
// The first scene of the game, "Boot": a splash screen with the loading bar (SplashScreenView), the social
// SDK's starter (fbman) and the scene loader (Core::SceneLoader), which starts the SDK and loads "Game".
//
//   RegisterBootScene(world)   registers the scene builder kBootSceneName (the game scene is registered
//                              separately: Gameplay::RegisterGameScene)
//
// Example (the game executable):
//   Gameplay::RegisterBootScene(world);
//   Gameplay::RegisterGameScene(world);
//   world.Scenes().LoadScene(Gameplay::kBootSceneName);

#include <string_view>

#include "engine/core/World.h"

namespace Gameplay {

inline constexpr std::string_view kBootSceneName = "Boot";

void RegisterBootScene(engine::World& world);

}  // namespace Gameplay
