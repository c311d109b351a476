#pragma once
// Level templates built from the level content: one template per level, named by its id, and the empty
// level of level-editing mode.
//
//   TemplateName(id)            "Levels/Level <id>"; a copy's root object is named "Level <id>"
//   kEmptyLevelTemplate         "Levels/Empty Level": a Level without pegs
//   Register(registry, content) registers both kinds in a world's template registry and returns the level
//                               templates' names in id order (LevelsManager's level list) and the empty one's
//
// A copy of a level template is a root object with a Level component and one child "Node <i>" per peg,
// in the content's order, each with a Node component (NodeType, Index, TwinNodeIndex from the content,
// TwinNode linked to its twin in the same copy) at the peg's position. Its materials and pictures are made
// once per level, when its template is first copied, and shared by every later copy, so a retry keeps the
// same target picture.
//   Names::drawAhead(id)        has the pictures of level `id` drawn now on the texture workers
//                               (PreparedTextures.h), so that its first copy need not draw them; that copy
//                               gets the very pictures it would have drawn (waiting for a worker still
//                               drawing them). Nothing for an id without a level.
//
// Example:
//   auto content = Gameplay::LevelDataLoader::LoadDefault();
//   auto names = Gameplay::LevelTemplates::Register(world.Templates(), content);
//   auto* level = engine::Object::Instantiate<Gameplay::Level>(names.levels[5]);

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "game/level/LevelData.h"

namespace Gameplay {

class LevelTemplates {
public:
    static constexpr std::string_view kEmptyLevelTemplate = "Levels/Empty Level";
    static constexpr std::string_view kBandShader = "Standard";
    static constexpr std::string_view kSpongeTopShader = "Standard";

    struct Names {
        std::vector<std::string> levels;
        std::string emptyLevel;
        std::function<void(int id)> drawAhead = [](int) {};
    };

    static std::string TemplateName(int levelId);
    static Names Register(engine::TemplateRegistry& registry, std::shared_ptr<const LevelContent> content);
};

}  // namespace Gameplay
