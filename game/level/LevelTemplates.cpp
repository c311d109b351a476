/*
 * Registers one builder per level and one for an empty level; a level's builder fills a fresh root
 * object with a Level and its linked Nodes. The level builders and the draw-ahead function share
 * one Library, which stays alive as long as one of them does. Pictures come either from a texture
 * worker or from the first copy, and a once flag makes both paths end with the same sprites. Level
 * ids serve directly as indices into the Library, so it is sized before a level template is
 * registered.
 */
#include "game/level/LevelTemplates.h"

#include <mutex>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "game/content/PreparedTextures.h"
#include "game/level/Level.h"
#include "game/level/LevelPictures.h"
#include "game/mechanics/Node.h"

namespace Gameplay {

namespace {

// A level's pictures, drawn once: by a texture worker when they were asked for ahead, or by whoever asks
// first; whoever asks while they are being drawn waits for them.
struct Pictures {
    std::once_flag drawn;
    std::shared_ptr<engine::Sprite> stamp;
    std::shared_ptr<engine::Sprite> target;

    void Draw(const LevelData& level) {
        // A second caller blocks here until the first has finished, so both sprites can be read
        // without a lock once Draw returns. If drawing throws, the flag stays unset and the next
        // caller draws again.
        std::call_once(drawn, [&] {
            stamp = LevelPictures::MakeStamp(level);
            target = LevelPictures::MakeTarget(level);
        });
    }
};

// What every copy of one level shares, made at its first copy.
struct LevelAssets {
    std::shared_ptr<engine::Sprite> stamp;
    std::shared_ptr<engine::Sprite> target;
    std::shared_ptr<engine::Material> spongeTop;
    std::shared_ptr<engine::Material> band;
};

// One id indexes assets, pictures and content->levels alike, so ids must run from 0 in the
// content's order. The draw-ahead task touches only the content and one Pictures entry; assets is
// filled without a lock.
struct Library {
    std::shared_ptr<const LevelContent> content;
    std::vector<LevelAssets> assets;
    std::vector<std::shared_ptr<Pictures>> pictures;

    // The reference returned points into assets, so that vector must keep its size after Register.
    const LevelAssets& AssetsOf(const LevelData& level) {
        const auto index = static_cast<std::size_t>(level.id);
        LevelAssets& made = assets[index];
        // An empty target marks a level that has not been copied yet.
        if (!made.target) {
            Pictures& drawn = *pictures[index];
            drawn.Draw(level);
            made.stamp = drawn.stamp;
            made.target = drawn.target;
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

    void DrawAhead(int id) {
        // The id can come straight from the level order, which may name a level the content lacks.
        if (id < 0 || static_cast<std::size_t>(id) >= pictures.size())
            return;
        const auto index = static_cast<std::size_t>(id);
        // The target is shown on the HUD from the level's first frame: on the GPU ahead too.
        PreparedTextures::Ahead({[content = content, drawn = pictures[index], index] {
            // The task holds the content and the Pictures entry through its own shared pointers,
            // so it can finish even after the Library is gone.
            drawn->Draw(content->levels[index]);
            if (drawn->target != nullptr)
                engine::Texture2D::UploadAhead(drawn->target->Texture());
        }});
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

    // Twins are linked in a second pass because a peg may name one that comes later: with peg 0
    // paired to peg 3, node 3 does not exist yet while node 0 is built. A twin is a position in
    // data.pegs.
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
    // Without content the caller still gets the empty level, an empty name list and a drawAhead
    // that can be called and does nothing.
    if (!content)
        return names;

    auto library = std::make_shared<Library>();
    library->content = std::move(content);
    library->assets.resize(library->content->levels.size());
    // Each entry is allocated separately, since a once_flag can be neither copied nor moved.
    for (std::size_t i = 0; i < library->content->levels.size(); ++i)
        library->pictures.push_back(std::make_shared<Pictures>());
    for (const LevelData& level : library->content->levels) {
        names.levels.push_back(TemplateName(level.id));
        registry.Register(names.levels.back(), [library, id = level.id](engine::GameObject& root) {
            BuildLevel(root, *library, library->content->levels[static_cast<std::size_t>(id)]);
        });
    }
    names.drawAhead = [library](int id) { library->DrawAhead(id); };
    return names;
}

}  // namespace Gameplay
