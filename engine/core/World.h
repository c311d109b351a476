#pragma once
// A world: the registry of its objects, its scenes and templates, its clock and time, the frame loop,
// the routine scheduler and the main-thread queue. Tests make one per fixture; the game makes one.
//
//   World(clock)            a ManualClock for tests and tools, a RealClock (the default) for the game
//   Current()               the world the static facades use (Time, Object::Destroy, GameObject::Find ...):
//                           the last one made, or the one running a frame, or the one given MakeCurrent()
//   RunFrame()              one frame, stages in FrameLoop.h order
//   Step(seconds)           advance the manual clock, then RunFrame (manual clock only)
//   Run()                   frames until RequestQuit(), sleeping to TargetFrameRate; then Quit()
//   SetPaused(paused)       on a change: OnApplicationPause(paused) to every component whose Awake ran,
//                           then the Paused event
//   Quit()                  once: OnApplicationQuit to every such component while all objects live, then
//                           the Quitting event; objects are destroyed with the world
//   SendMessage(object, message, argument)   from any thread; delivered at the next queue drain to every
//                           component of the first active object of that name that accepts the message
//
// Destruction: Destroy marks an object and its tree (they get no more frame callbacks) and queues it;
// the EndOfFrame stage destroys what is queued, looking each handle up again. DestroyImmediate runs the
// callbacks and empties the handles at once. Memory is reclaimed in the EndOfFrame stage in both cases,
// so a callback may destroy its own object and return safely.
//
// Example (a test):
//   auto clock = std::make_shared<engine::ManualClock>();
//   engine::World world(clock);
//   auto* probe = engine::GameObject::Create("probe")->AddComponent<Probe>();
//   world.Step(0.1);

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

class World {
public:
    World();
    explicit World(std::shared_ptr<Clock> clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Throws std::logic_error when no world exists.
    static World& Current();
    static World* TryCurrent();
    void MakeCurrent();

    Clock& GetClock() const { return *clock_; }
    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    SceneManager& Scenes() { return scenes_; }
    TemplateRegistry& Templates() { return templates_; }
    FrameLoop& Loop() { return loop_; }
    RoutineScheduler& Routines() { return *routines_; }
    MainThreadQueue& MainThread() { return *mainThread_; }
    // For threads that may outlive the world: posting to a queue nobody drains any more is harmless.
    std::shared_ptr<MainThreadQueue> MainThreadPtr() const { return mainThread_; }

    void RunFrame();
    void Step(double seconds);
    void Run();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void Quit();
    bool IsQuitting() const { return quitting_; }
    Event<bool> Paused;  // after the components' OnApplicationPause, so a save here sees what they wrote
    Event<> Quitting;    // after the components' OnApplicationQuit

    // A parent that is being destroyed is refused (error line): the object is then a root of the
    // active scene.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object& object);
    void DestroyImmediate(Object& object);

    // The forms of Object::Instantiate; nullptr (and an error line) for an unknown template.
    GameObject* Instantiate(std::string_view templateName);
    GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation);
    GameObject* Instantiate(std::string_view templateName, Transform* parent,
                            bool worldPositionStays = false);
    GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                            Transform* parent);

    // Searches in scene order (SceneManager::LoadedScenes, roots in order, depth first).
    GameObject* FindGameObject(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Visits components of objects active in hierarchy (all objects with includeInactive) until visit
    // returns false.
    void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    void SendMessage(std::string objectName, std::string message, std::string argument = {});

    // Live game objects of this world.
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class RoutineScheduler;

    enum List { kFixedList, kUpdateList, kLateList, kListCount };

    // Objects made while a scene or template builder runs stay dormant (no callbacks) until the outermost
    // build ends; then the tops of the built trees are activated, parent first.
    struct BuildScope {
        explicit BuildScope(World& w);
        ~BuildScope() noexcept(false);
        World& world;
    };

    GameObject& NewObject(std::string name, Scene& scene);
    void ComponentAttached(Component& component);
    void SyncComponent(Component& component);
    void SyncTree(GameObject& top, bool reverse);
    void RefreshActive(GameObject& object);
    void ActivityChanged(GameObject& object, bool wasActiveInHierarchy);
    void Enlist(Component& component);
    void Delist(Component& component);
    void Compact(List list);
    void Walk(List list, void (Component::*callback)());
    void RunStarts();
    void RunFixedSteps();
    void RunStage(Stage stage);
    void FlushDestroyQueue();
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void DestroySceneContents(Scene& scene, int maxRounds);
    bool CanHostRoutines(const Component& component) const;
    void LoadPendingScene();
    void FreeGraveyard();
    void Unlink(GameObject& object);
    void MoveTreeToScene(GameObject& object, Scene& scene);
    GameObject* InstantiateImpl(std::string_view templateName, const Vector3* position,
                                const Quaternion* rotation, Transform* parent, bool worldPositionStays);
    void DeliverMessage(const std::string& objectName, const std::string& message,
                        const std::string& argument);
    void DispatchToAwoken(const std::function<void(Component&)>& callback);
    template <typename Visit>
    bool VisitObjects(bool includeInactive, Visit&& visit) const;

    std::shared_ptr<Clock> clock_;
    TimeState time_;
    FrameLoop loop_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    SceneManager scenes_;
    TemplateRegistry templates_;
    std::unique_ptr<RoutineScheduler> routines_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> lists_[kListCount];
    std::size_t holes_[kListCount] = {};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<Ref<GameObject>> built_;
    int buildDepth_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitting_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
