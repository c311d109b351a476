#include "game/level/LevelTemplates.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/Level.h"
#include "game/level/LevelPictures.h"
#include "game/mechanics/Node.h"

namespace Gameplay {

namespace {

// What every copy of one level shares, made at its first copy.
struct LevelAssets {
    std::shared_ptr<engine::Sprite> stamp;
    std::shared_ptr<engine::Sprite> target;
    std::shared_ptr<engine::Material> spongeTop;
    std::shared_ptr<engine::Material> band;
};

struct Library {
    std::shared_ptr<const LevelContent> content;
    std::vector<LevelAssets> assets;

    const LevelAssets& AssetsOf(const LevelData& level) {
        LevelAssets& made = assets[static_cast<std::size_t>(level.id)];
        if (!made.target) {
            made.stamp = LevelPictures::MakeStamp(level);
            made.target = LevelPictures::MakeTarget(level);
            made.spongeTop =
                std::make_shared<engine::Material>(std::string(LevelTemplates::kSpongeTopShader));
            made.spongeTop->SetName("Sponge Top " + std::to_string(level.id));
            made.spongeTop->SetColor(level.spongeTopColor);
            made.band = std::make_shared<engine::Material>(std::string(LevelTemplates::kBandShader));
            made.band->SetName("Band " + std::to_string(level.id));
            made.band->SetColor(level.bandColor);
        }
        return made;
    }
};

void BuildLevel(engine::GameObject& root, Library& library, const LevelData& data) {
    const LevelAssets& assets = library.AssetsOf(data);
    auto* level = root.AddComponent<Level>();
    level->SpongeIndex = data.spongeIndex;
    level->MoveCount = data.moveCount;
    level->SqueezeAmount = data.squeezeAmount;
    level->stamp = assets.stamp;
    level->target = assets.target;
    level->spongeTop = assets.spongeTop;
    level->BandMaterial = assets.band;
    level->finalShadowColor = data.finalShadowColor;
    level->ShadowStampOpacity = data.shadowStampOpacity;
    level->DashedLineColor = data.dashedLineColor;

    std::vector<Node*> nodes;
    for (const PegData& peg : data.pegs) {
        engine::GameObject* object =
            engine::GameObject::Create("Node " + std::to_string(peg.index), &root.GetTransform());
        object->GetTransform().SetLocalPosition(peg.position);
        auto* node = object->AddComponent<Node>();
        node->NodeType = peg.type;
        node->Index = peg.index;
        node->TwinNodeIndex = peg.twin;
        nodes.push_back(node);
        level->nodes.emplace_back(node);
    }
    // The loader has checked that every twin index names another peg of the level.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->TwinNode = nodes[static_cast<std::size_t>(data.pegs[i].twin)];
}

}  // namespace

std::string LevelTemplates::TemplateName(int levelId) {
    return "Levels/Level " + std::to_string(levelId);
}

LevelTemplates::Names LevelTemplates::Register(engine::TemplateRegistry& registry,
                                               std::shared_ptr<const LevelContent> content) {
    Names names;
    names.emptyLevel = std::string(kEmptyLevelTemplate);
    registry.Register(names.emptyLevel, [](engine::GameObject& root) { root.AddComponent<Level>(); });
    if (!content)
        return names;

    auto library = std::make_shared<Library>();
    library->content = std::move(content);
    library->assets.resize(library->content->levels.size());
    for (const LevelData& level : library->content->levels) {
        names.levels.push_back(TemplateName(level.id));
        registry.Register(names.levels.back(), [library, id = level.id](engine::GameObject& root) {
            BuildLevel(root, *library, library->content->levels[static_cast<std::size_t>(id)]);
        });
    }
    return names;
}

}  // namespace Gameplay
