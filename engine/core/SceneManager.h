#pragma once
// The scenes of a world: a registry of scene builders by name, the active scene, the persistent scene.
//
//   RegisterScene(name, builder)   builder(scene) creates the scene's objects (GameObject::Create and so on)
//   LoadScene(name)                single mode, at the end of the current frame (between frames: of the
//                                  next one); false and an error line for an unknown name
//   ActiveScene()                  where new root objects go; a world starts with an empty one, "Untitled"
//   PersistentScene()              objects kept across scene loads
//   LoadedScenes()                 the active scene, then the persistent scene: the order searches use
//   KeepAcrossSceneLoads(object)   moves the object's root (and so its whole tree) into the persistent scene
//   SceneLoaded                    raised with the new scene once its objects have had Awake and OnEnable
//
// A load runs in the EndOfFrame stage, after deferred destruction: every object outside the persistent
// scene is destroyed (OnDisable, OnDestroy), the old scene is unloaded, the builder fills a new active
// scene, the built objects get Awake and OnEnable (after the whole scene exists), then SceneLoaded fires.
// Their Start comes in the next frame. A second request in the same frame replaces the first.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene& scene)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    bool LoadScene(std::string_view name);
    bool LoadPending() const { return pending_.has_value(); }

    Scene& ActiveScene() const { return *active_; }
    Scene& PersistentScene() const { return *persistent_; }
    std::vector<Scene*> LoadedScenes() const { return {active_.get(), persistent_.get()}; }

    void KeepAcrossSceneLoads(GameObject& object);

    Event<Scene&> SceneLoaded;

private:
    friend class World;

    std::unordered_map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pending_;
};

}  // namespace engine
