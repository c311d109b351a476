#pragma once
// The game scene "Game": every component of a level's life, built in code from the level content.
//
//   RegisterGameScene(world)            registers in `world` the level templates (from the default level
//                                       content, assets/levels/levels.json), the mechanics' templates, the
//                                       HUD's tutorial template and the scene builder kGameSceneName
//   RegisterGameScene(world, content)   the same for other level content (tests, tools)
//
// The scene, in the order its objects are made (and so get their creation and enabling callbacks): the
// timing service, the environment and gameplay cameras (the gameplay one tagged "MainCamera"), the
// camera controller, the default environment, the touch area, the sponge controller and squeezer, the bands,
// the peg matching, the guide lines, the box cutter, the stamp rig, the confetti, the levels manager and the
// level creator, the sound controller with its clips (assets/audio), the HUD and its hub, the level flow and
// last the game root, whose enabling builds the first level. Loading it: world.Scenes().LoadScene("Game").
//
// Example (the game executable):
//   Gameplay::RegisterGameScene(world);
//   world.Scenes().LoadScene(Gameplay::kGameSceneName);

#include <memory>
#include <string_view>

#include "engine/core/World.h"
#include "game/level/LevelData.h"

namespace Gameplay {

inline constexpr std::string_view kGameSceneName = "Game";

void RegisterGameScene(engine::World& world);
void RegisterGameScene(engine::World& world, std::shared_ptr<const LevelContent> content);

}  // namespace Gameplay
