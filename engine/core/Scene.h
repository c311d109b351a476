#pragma once
// A loaded scene: a name and its root objects in hierarchy order.
// A Scene reference stays valid until the scene is unloaded (see SceneManager).

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // The scene of objects kept across scene loads.
    bool IsPersistent() const { return persistent_; }
    bool IsLoaded() const { return loaded_; }
    std::size_t RootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const { return roots_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class World;

    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

    std::string name_;
    bool persistent_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
