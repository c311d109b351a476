/*
 * Registers scene builders by name, notes which scene should load next, and moves object trees
 * into the persistent scene. LoadScene just stores the name in pending_, so the active scene is
 * unchanged when it returns.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

SceneManager::SceneManager()
    : active_(new Scene("Untitled", false)), persistent_(new Scene("KeptAcrossSceneLoads", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    const auto it = builders_.find(std::string(name));
    // A name registered with an empty std::function counts as missing, so LoadScene refuses it.
    return it != builders_.end() && it->second;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Logger::Error("Scene \"" + std::string(name) +
                      "\" cannot be loaded: no scene of that name is registered");
        return false;
    }
    pending_ = std::string(name);
    return true;
}

void SceneManager::KeepAcrossSceneLoads(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root.scene_ == persistent_.get() || root.destroying_)
        return;
    World& world = root.GetWorld();
    // Unlink runs while root.scene_ still names the old scene; the tree is moved to the persistent
    // one afterwards.
    world.Unlink(root);
    persistent_->roots_.push_back(&root);
    world.MoveTreeToScene(root, *persistent_);
}

}  // namespace engine
