/*
 * Runs a game simulation: it owns the objects, drives them through the stages of a frame and
 * decides when their components get Awake, OnEnable, Start, the per-frame callbacks, OnDisable and
 * OnDestroy. Lifecycle changes funnel into SyncComponent, which compares the state a component
 * should be in with the state it was last told about, so callers change flags first and sync
 * afterwards. Destruction marks, notifies and unlinks objects, then parks them in a graveyard
 * whose memory is freed later. Callbacks may alter the object graph, so the loops around them hold
 * Ref handles or index a vector up to a count taken beforehand. Worlds share one list of live
 * worlds and one current-world pointer.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/AsyncResult.h"
#include "engine/log/Logger.h"

namespace engine {

namespace {

// In order of construction, so back() is the newest world still alive; the destructor relies on
// that to choose a successor.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

World*& CurrentWorld() {
    static World* current = nullptr;
    return current;
}

// Compares addresses without dereferencing them, so the pointer may belong to a world that is
// already gone.
bool IsLive(const World* world) {
    const auto& worlds = LiveWorlds();
    return std::find(worlds.begin(), worlds.end(), world) != worlds.end();
}

// Makes a world current for the callbacks it runs, then gives the previous one back (if it still exists).
class CurrentScope {
public:
    explicit CurrentScope(World& world) : previous_(std::exchange(CurrentWorld(), &world)) {}
    ~CurrentScope() {
        // A callback may have destroyed the previous world meanwhile; restoring its pointer then
        // would leave the current world dangling.
        if (IsLive(previous_))
            CurrentWorld() = previous_;
    }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    World* previous_;
};

// Names an instance after its template: "ui/menu/Button" gives "Button", a path without a slash is
// kept whole, and "ui/" gives an empty name.
std::string LastPathSegment(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Appends parents before their children, in child order. Callers depend on this: read forwards the
// list activates parents first, read backwards it tears down children first.
void CollectTree(GameObject& top, std::vector<GameObject*>& out) {
    out.push_back(&top);
    for (std::size_t i = 0; i < static_cast<std::size_t>(top.GetTransform().ChildCount()); ++i) {
        CollectTree(top.GetTransform().GetChild(static_cast<int>(i))->GetGameObject(), out);
    }
}

}  // namespace

// ---- construction and the current world ----

World::World() : World(std::make_shared<RealClock>()) {}

// A null clock is replaced by a RealClock. time_ is built from *clock_, so clock_ has to stay
// declared before time_ in the class. The new world becomes current at once.
World::World(std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<RealClock>()),
      time_(*clock_),
      mainThread_(std::make_shared<MainThreadQueue>()),
      routines_(std::make_unique<RoutineScheduler>(*this)) {
    LiveWorlds().push_back(this);
    CurrentWorld() = this;
}

World::~World() {
    {
        // Makes this world current for the teardown, so callbacks and destructors that ask for the
        // current world reach this one. The inner block ends the scope while the world is still
        // listed as live.
        const CurrentScope current(*this);
        // Everything gets OnDisable and OnDestroy while the world is whole; objects that those callbacks
        // create are destroyed too, a bounded number of times over.
        // Whatever is left after that is freed without callbacks.
        for (int round = 0; round < 16 && !objects_.empty(); ++round) {
            // The two scenes alternate because a callback in one can create objects in the other.
            // Each scene gets at most 16 x 16 = 256 passes, which ends the loop even if every
            // OnDestroy creates a new object.
            DestroySceneContents(scenes_.ActiveScene(), 16);
            DestroySceneContents(scenes_.PersistentScene(), 16);
        }
        destroyQueue_.clear();
        FreeGraveyard();
    }
    auto& worlds = LiveWorlds();
    std::erase(worlds, this);
    // If this world was current, the newest remaining one takes over, or none. A different current
    // world is left alone.
    if (CurrentWorld() == this)
        CurrentWorld() = worlds.empty() ? nullptr : worlds.back();
}

World& World::Current() {
    World* world = CurrentWorld();
    if (world == nullptr)
        throw std::logic_error("no engine world exists");
    return *world;
}

World* World::TryCurrent() {
    return CurrentWorld();
}

void World::MakeCurrent() {
    CurrentWorld() = this;
}

// ---- the frame ----

void World::RunFrame() {
    // A nested frame would re-enter the component lists and queues that the outer frame is still
    // going through.
    if (inFrame_)
        throw std::logic_error("RunFrame cannot run inside a frame");
    // Restores inFrame_ and the previous current world on every way out, including an exception
    // from a callback; otherwise the next RunFrame would refuse to start.
    struct FrameScope {
        explicit FrameScope(World& w) : world(w), current(w) { world.inFrame_ = true; }
        ~FrameScope() { world.inFrame_ = false; }
        World& world;
        CurrentScope current;
    } frame(*this);

    time_.BeginFrame();           // read the clock: frame delta, scaled and unscaled time, frame count
    RunStage(Stage::Input);       // poll input
    RunStage(Stage::Physics);     // per fixed step: FixedUpdate, then the physics hooks
    RunStage(Stage::Update);      // pending Starts, then Update
    RunStage(Stage::Routines);    // routines whose waits are over
    RunStage(Stage::Tweens);      // tweens
    RunStage(Stage::LateUpdate);  // late update
    RunStage(Stage::Render);      // render
    RunStage(Stage::EndOfFrame);  // deferred destruction, a requested scene load, memory reclaimed
    RunStage(Stage::MainThread);  // drain the main-thread queue
}

// Does the built-in work of a stage first and then runs its registered hooks. Physics is the
// exception, as its hooks belong to the single fixed steps.
void World::RunStage(Stage stage) {
    switch (stage) {
        case Stage::Physics:
            RunFixedSteps();  // runs the physics hooks itself, once per step
            return;
        case Stage::Update:
            // Starts come before the walk, so a component started here gets its first Update in
            // the same frame.
            RunStarts();
            Walk(kUpdateList, &Component::Update);
            break;
        case Stage::Routines:
            routines_->ResumeReady();
            break;
        case Stage::LateUpdate:
            Walk(kLateList, &Component::LateUpdate);
            break;
        case Stage::EndOfFrame:
            // The order matters: queued objects die in the old scene before it is replaced, and
            // the graveyard is emptied last so that memory from both the queue and the unloaded
            // scene goes in this frame.
            FlushDestroyQueue();
            LoadPendingScene();
            FreeGraveyard();
            break;
        case Stage::MainThread:
            mainThread_->Drain();
            break;
        case Stage::Input:
        case Stage::Tweens:
        case Stage::Render:
            break;  // hooks only
    }
    loop_.RunHooks(stage);
}

// Advances the clock before the frame, since BeginFrame reads it to work out the delta. With any
// other kind of clock nothing runs and std::logic_error is thrown.
void World::Step(double seconds) {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    if (manual == nullptr)
        throw std::logic_error("World::Step needs a ManualClock");
    manual->Advance(seconds);
    RunFrame();
}

void World::Run() {
    while (!quitRequested_) {
        RunFrame();
        // Read again after each frame, so a callback can change the rate. The wait counts from the
        // start of the frame, so time spent working is included: at 60 the target is 16,666,666 ns
        // after the frame began. Zero or less means no sleep.
        const int framesPerSecond = time_.TargetFrameRate();
        if (framesPerSecond > 0)
            clock_->SleepUntil(time_.FrameStartNanoseconds() + 1'000'000'000 / framesPerSecond);
    }
    // Has no effect if a callback already called Quit during the loop, because quitting_ is then
    // set.
    Quit();
}

void World::RunFixedSteps() {
    // Calls EndFixedSteps even when a FixedUpdate or hook throws, and also when the frame had no
    // fixed step at all.
    struct FixedScope {
        ~FixedScope() { time.EndFixedSteps(); }
        TimeState& time;
    } scope{time_};
    bool started = false;
    while (time_.BeginFixedStep()) {
        // Pending Starts run once, before the first step, so new components take part in
        // FixedUpdate. A frame without a fixed step leaves them to the Update stage.
        if (!started) {
            RunStarts();
            started = true;
        }
        Walk(kFixedList, &Component::FixedUpdate);
        loop_.RunHooks(Stage::Physics);
    }
}

// Gives Start to components that were enabled since the last pass. A component disabled and
// enabled again before its Start has two entries; the first one sets started_, and the second is
// then skipped.
void World::RunStarts() {
    const std::size_t count = startQueue_.size();  // components enabled by a Start wait for the next pass
    for (std::size_t i = 0; i < count; ++i) {
        // Copied by value, because Start can enable other components, and the growing queue may
        // move its storage.
        const Ref<Component> ref = startQueue_[i];
        Component* c = ref.Get();
        if (c == nullptr || c->started_ || !c->enabledDispatched_ || c->destroyRequested_ ||
            c->objectLeaving_) {
            continue;  // one that is disabled now is queued again when enabled
        }
        // Set before the call, so a disable and enable inside Start does not queue a second one.
        c->started_ = true;
        c->Start();
    }
    // Drops just the entries handled above. With 3 queued and 2 added by their Starts, the first 3
    // go and the 2 stay for the next pass.
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::Walk(List list, void (Component::*callback)()) {
    // Closing gaps is done only here, before the loop. During the walk a component that leaves
    // becomes null in place, so the indexes of the others do not shift and none is skipped or
    // called twice.
    Compact(list);
    std::vector<Component*>& components = lists_[list];
    const std::size_t count = components.size();  // components enabled during the walk wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        // The list may hold components that are enabled but still wait for Start; they get no
        // frame callbacks until it has run. One marked for destruction stays listed until the
        // flush, so it is filtered out here too.
        if (c == nullptr || !c->started_ || c->destroyRequested_ || c->objectLeaving_)
            continue;
        (c->*callback)();
    }
}

// ---- application ----

void World::SetPaused(bool paused) {
    if (paused_ == paused)
        return;
    // Stored before the callbacks, so IsPaused already gives the new value inside
    // OnApplicationPause.
    paused_ = paused;
    const CurrentScope current(*this);
    DispatchToAwoken([paused](Component& c) { c.OnApplicationPause(paused); });
    Paused.Raise(paused);
}

void World::Quit() {
    if (quitting_)
        return;
    // Both flags are set before any callback: quitting_ makes a nested Quit return at once, and
    // quitRequested_ ends the loop in Run when Quit is called from within a frame.
    quitting_ = true;
    quitRequested_ = true;
    const CurrentScope current(*this);
    DispatchToAwoken([](Component& c) { c.OnApplicationQuit(); });
    Quitting.Raise();
}

void World::DispatchToAwoken(const std::function<void(Component&)>& callback) {
    // Handles are gathered first and called afterwards, because a callback that creates or
    // destroys objects would change the lists VisitObjects is iterating. Inactive objects are
    // included; components that never had Awake are not.
    std::vector<Ref<Component>> targets;
    VisitObjects(true, [&](GameObject& object) {
        for (const auto& c : object.components_) {
            if (c->awoken_ && !c->destroying_)
                targets.emplace_back(c.get());
        }
        return true;
    });
    for (const Ref<Component>& ref : targets) {
        if (Component* c = ref.Get())
            callback(*c);
    }
}

// ---- objects and the lifecycle ----

GameObject& World::NewObject(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> made(new GameObject(*this, std::move(name), scene));
    GameObject& object = *made;
    // Must match the object's slot in objects_, as DestroyNow uses it to find the owning pointer
    // without a search.
    object.poolIndex_ = objects_.size();
    objects_.push_back(std::move(made));
    scene.roots_.push_back(&object);
    // Inside a build the object is kept dormant and remembered, so that the outermost BuildScope
    // can wake it.
    if (buildDepth_ > 0) {
        object.dormant_ = true;
        built_.emplace_back(&object);
    }
    return object;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    if (parent != nullptr && parent->GetGameObject().destroying_) {
        Logger::Error("\"" + name + "\" is made a root: its parent \"" + parent->Name() +
                      "\" is being destroyed");
        parent = nullptr;
    }
    // Starts as a root of the active scene even when a parent is given; SetParent then moves it
    // under the parent.
    GameObject& object = NewObject(std::move(name), scenes_.ActiveScene());
    if (parent != nullptr)
        object.GetTransform().SetParent(parent, false);
    return &object;
}

World::BuildScope::BuildScope(World& w) : world(w) {
    ++world.buildDepth_;
}

// Ends a build and, at the outermost level, activates what was made. It is noexcept(false) because
// the activation runs component callbacks, and an exception from one has to be able to leave the
// destructor.
World::BuildScope::~BuildScope() noexcept(false) {
    if (--world.buildDepth_ > 0)
        return;
    // The list is taken over before any callback runs, since an Awake may instantiate a template
    // and thereby fill built_ for a new build.
    const std::vector<Ref<GameObject>> built = std::move(world.built_);
    world.built_.clear();
    // Tops of built trees: roots, or objects placed under something that existed before the build.
    std::vector<Ref<GameObject>> tops;
    for (const auto& ref : built) {
        GameObject* object = ref.Get();
        if (object == nullptr)
            continue;
        const Transform* parent = object->GetTransform().Parent();
        // Has to be tested while the dormant marks still stand. If A is built under an existing E,
        // and B under A, then A is a top because E is not dormant, while B is reached through A.
        // Listing B too would sync it twice.
        if (parent == nullptr || !parent->GetGameObject().dormant_)
            tops.push_back(ref);
    }
    for (const auto& ref : built) {
        if (GameObject* object = ref.Get())
            object->dormant_ = false;
    }
    if (std::uncaught_exceptions() > 0)
        return;  // a builder failed: no callbacks on a half-built tree
    for (const auto& ref : tops) {
        if (GameObject* object = ref.Get())
            world.SyncTree(*object, false);
    }
}

// Components added during a build are passed over here; the SyncTree at the end of the build picks
// them up.
void World::ComponentAttached(Component& component) {
    if (!component.gameObject_->dormant_)
        SyncComponent(component);
}

// Brings a component in line with its flags and its object's state, sending just the callbacks
// that the difference calls for. Calling it again without a change does nothing, so it may be used
// after any flag change. A Transform gets no lifecycle callbacks.
void World::SyncComponent(Component& c) {
    GameObject& object = *c.gameObject_;
    if (object.dormant_ || &c == object.transform_)
        return;
    // A lambda rather than a stored value, because Awake may deactivate or destroy the object, and
    // the answer is needed again afterwards.
    const auto live = [&] { return object.activeInHierarchy_ && !object.destroying_ && !c.destroying_; };
    if (!c.awoken_ && live()) {
        c.awoken_ = true;
        c.Awake();
    }
    const bool wanted = c.awoken_ && c.enabled_ && live() && !object.dormant_;
    if (wanted && !c.enabledDispatched_) {
        // The flag changes before OnEnable, so a callback that disables its own component
        // re-enters this method with the true state and gets a matching OnDisable. The disabling
        // branch follows the same order.
        c.enabledDispatched_ = true;
        Enlist(c);
        // A component that already had its Start is not queued again: Start runs once, OnEnable at
        // each enabling.
        if (!c.started_)
            startQueue_.emplace_back(&c);
        c.OnEnable();
    } else if (!wanted && c.enabledDispatched_) {
        c.enabledDispatched_ = false;
        Delist(c);
        routines_->StopAll(c);
        c.OnDisable();
    } else if (!wanted && !c.routines_.empty()) {
        routines_->StopAll(c);  // started in an Awake that left the component disabled or inactive
    }
}

bool World::CanHostRoutines(const Component& c) const {
    // From Awake on (a creation step may start routines), while it is, or is about to be, active and enabled.
    const GameObject& object = *c.gameObject_;
    return c.awoken_ && c.enabled_ && !c.destroying_ && object.activeInHierarchy_ && !object.dormant_ &&
           !object.destroying_;
}

void World::SyncTree(GameObject& top, bool reverse) {
    // A snapshot of handles: callbacks may add, remove or destroy anything, each entry is looked up again.
    std::vector<GameObject*> tree;
    CollectTree(top, tree);
    std::vector<Ref<Component>> order;
    for (GameObject* object : tree) {
        for (const auto& c : object->components_)
            order.emplace_back(c.get());
    }
    // Deactivation runs backwards, so children get OnDisable before their parents, and a later
    // component before an earlier one on the same object.
    if (reverse)
        std::reverse(order.begin(), order.end());
    for (const Ref<Component>& ref : order) {
        if (Component* c = ref.Get())
            SyncComponent(*c);
    }
}

// Recomputes the cached active and leaving state of a tree from the top down. The parent's values
// must be up to date, because they are read, not recalculated. No callbacks run here.
void World::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform_->parent_;
    object.activeInHierarchy_ =
        object.activeSelf_ && (parent == nullptr || parent->GetGameObject().activeInHierarchy_);
    // An object is leaving if it was queued itself or if its parent is leaving. The mark is
    // derived anew, so a refresh after a child has moved out of a doomed tree clears a mark it
    // merely inherited.
    const bool marked =
        object.destroyQueued_ || (parent != nullptr && parent->GetGameObject().destroyRequested_);
    object.destroyRequested_ = marked;
    for (const auto& c : object.components_)
        c->objectLeaving_ = marked;
    for (Transform* child : object.transform_->children_)
        RefreshActive(child->GetGameObject());
}

// The caller passes the value from before its change. An object switched on under an inactive
// parent stays inactive in the hierarchy, so its state equals the old one and no callbacks are
// sent.
void World::ActivityChanged(GameObject& object, bool wasActiveInHierarchy) {
    RefreshActive(object);
    if (object.activeInHierarchy_ != wasActiveInHierarchy)
        SyncTree(object, !object.activeInHierarchy_);
}

void World::Enlist(Component& c) {
    for (int list = 0; list < kListCount; ++list) {
        // Bit n of callbacks_ stands for list n. A value of 6 (binary 110) enters the component in
        // the Update and LateUpdate lists but not in the FixedUpdate one.
        if ((c.callbacks_ & (1u << list)) == 0)
            continue;
        c.listIndex_[list] = static_cast<int>(lists_[list].size());
        lists_[list].push_back(&c);
    }
}

// Leaves a null in each list instead of erasing, which takes constant time and keeps a running
// Walk valid. The index becomes -1, so a second call finds nothing to do and holes_ stays correct.
void World::Delist(Component& c) {
    for (int list = 0; list < kListCount; ++list) {
        if (c.listIndex_[list] < 0)
            continue;
        lists_[list][static_cast<std::size_t>(c.listIndex_[list])] = nullptr;
        c.listIndex_[list] = -1;
        ++holes_[list];
    }
}

void World::Compact(List list) {
    if (holes_[list] == 0)
        return;
    std::vector<Component*>& components = lists_[list];
    // Survivors keep their order, so callbacks run in the order of enabling. From [A, null, C]
    // comes [A, C], and C's stored index must drop from 2 to 1, or a later Delist would clear the
    // wrong slot.
    std::erase(components, nullptr);
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->listIndex_[list] = static_cast<int>(i);
    holes_[list] = 0;
}

// ---- destruction ----

void World::Destroy(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        // A repeated request is ignored, so an object is queued once. A child of a queued object
        // can still be queued itself; if the parent goes first, the child's handle is empty by the
        // time the flush reaches it.
        if (object->destroyQueued_ || object->destroying_)
            return;
        object->destroyQueued_ = true;
        RefreshActive(*object);  // marks the tree
        destroyQueue_.emplace_back(&target);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        if (component == component->gameObject_->transform_) {
            Logger::Error("A Transform cannot be destroyed on its own; destroy \"" + component->Name() +
                          "\"");
            return;
        }
        if (component->destroyRequested_ || component->destroying_)
            return;
        // Takes effect at once in RunStarts and Walk, although OnDisable and OnDestroy wait for
        // the flush.
        component->destroyRequested_ = true;
        destroyQueue_.emplace_back(&target);
    }
}

void World::DestroyImmediate(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        DestroyNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyNow(*component);
    }
}

void World::FlushDestroyQueue() {
    // OnDestroy may destroy more; those go in this same stage.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // The handle is copied because OnDestroy can append to the queue and move its storage; the
        // size is read again on each turn to take in those additions.
        const Ref<Object> ref = destroyQueue_[i];
        if (Object* target = ref.Get())
            DestroyImmediate(*target);
    }
    destroyQueue_.clear();
}

// Destroys a whole tree in phases: mark everything, send all OnDisable calls, send all OnDestroy
// calls, then unlink and release. Each callback therefore still finds the full tree in place.
void World::DestroyNow(GameObject& top) {
    if (top.destroying_)
        return;
    std::vector<GameObject*> tree;
    CollectTree(top, tree);
    std::vector<Ref<Component>> order;
    for (GameObject* object : tree) {
        // This mark also keeps the raw pointers in tree valid: a nested DestroyNow on one of these
        // objects returns early, so none of them can leave the pool during the callbacks.
        object->destroying_ = true;  // refuses new parents and children, stops Awake and OnEnable
        for (const auto& c : object->components_) {
            c->destroying_ = true;
            order.emplace_back(c.get());
        }
    }
    std::reverse(order.begin(), order.end());  // children first, last first
    for (const Ref<Component>& ref : order) {
        // With destroying_ set, syncing can only switch a component off, so enabled ones get
        // OnDisable here.
        if (Component* c = ref.Get())
            SyncComponent(*c);
    }
    for (const Ref<Component>& ref : order) {
        Component* c = ref.Get();
        // OnDestroy pairs with Awake: a component on an object that was never active gets neither.
        if (c == nullptr || !c->awoken_ || c->destroyCalled_)
            continue;
        c->destroyCalled_ = true;
        c->OnDestroy();
    }
    // Only the top is cut loose. Links inside the tree stay, as all of it goes to the graveyard
    // together.
    Unlink(top);
    for (GameObject* object : tree) {
        for (const auto& c : object->components_) {
            routines_->StopAll(*c);
            Delist(*c);
            // From here on each Ref to the component comes up empty, although its memory remains
            // until the graveyard is freed.
            detail::handleTable.Remove(c->handle_);
            c->handle_ = {};
        }
        detail::handleTable.Remove(object->handle_);
        object->handle_ = {};
        // Swap-remove from the pool into the graveyard; memory goes at the end of the frame.
        const std::size_t index = object->poolIndex_;
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        // Removing slot 0 from [A, B, C] puts C there and updates its poolIndex_ from 2 to 0. The
        // last element skips this, since it would be moved onto itself.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->poolIndex_ = index;
        }
        objects_.pop_back();
        graveyard_.push_back(std::move(owned));
    }
}

// Same sequence as for a tree: mark, OnDisable, OnDestroy, release. Ownership passes to the
// graveyard, so a component that destroys itself still has valid memory while its own method
// returns.
void World::DestroyNow(Component& c) {
    GameObject& object = *c.gameObject_;
    if (&c == object.transform_) {
        Logger::Error("A Transform cannot be destroyed on its own; destroy \"" + c.Name() + "\"");
        return;
    }
    if (c.destroying_)
        return;
    c.destroying_ = true;
    SyncComponent(c);
    if (c.awoken_ && !c.destroyCalled_) {
        c.destroyCalled_ = true;
        c.OnDestroy();
    }
    routines_->StopAll(c);
    Delist(c);
    detail::handleTable.Remove(c.handle_);
    c.handle_ = {};
    auto& components = object.components_;
    // Searched after the callbacks, since those may have added or removed components and shifted
    // the positions.
    const auto it =
        std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != components.end()) {
        graveyard_.push_back(std::move(*it));
        components.erase(it);
    }
}

void World::DestroySceneContents(Scene& scene, int maxRounds) {
    // Roots last first; objects made meanwhile as roots of this scene are taken in the next round.
    for (int round = 0; round < maxRounds && !scene.roots_.empty(); ++round) {
        // A reversed copy of handles, because each DestroyNow erases from roots_, and a callback
        // may destroy roots further along.
        std::vector<Ref<GameObject>> roots(scene.roots_.rbegin(), scene.roots_.rend());
        for (const auto& ref : roots) {
            if (GameObject* root = ref.Get())
                DestroyNow(*root);
        }
    }
}

void World::FreeGraveyard() {
    // Destructors may destroy more; that waits for the next time.
    std::vector<std::unique_ptr<Object>> dead;
    // Swapped into a local first, so destructors that add to graveyard_ do not change the vector
    // being cleared.
    dead.swap(graveyard_);
    dead.clear();
}

// An object is listed in exactly one place, its parent's children or the roots of its scene, and
// is removed from that one.
void World::Unlink(GameObject& object) {
    Transform& transform = *object.transform_;
    ++Transform::hierarchyVersion_;
    if (transform.parent_ != nullptr) {
        std::erase(transform.parent_->children_, &transform);
        transform.parent_ = nullptr;
    } else {
        std::erase(object.scene_->roots_, &object);
    }
}

// Updates just the scene pointers of the tree; the root lists of the two scenes are not touched
// here.
void World::MoveTreeToScene(GameObject& object, Scene& scene) {
    object.scene_ = &scene;
    for (Transform* child : object.transform_->children_)
        MoveTreeToScene(child->GetGameObject(), scene);
}

// ---- scenes and templates ----

void World::LoadPendingScene() {
    if (!scenes_.pending_)
        return;
    const std::string name = std::move(*scenes_.pending_);
    // Cleared before anything else runs, so a load requested by the builder or by an OnDestroy is
    // kept for the next EndOfFrame. An unknown name uses up the request and leaves the current
    // scene as it is.
    scenes_.pending_.reset();
    const auto it = scenes_.builders_.find(name);
    if (it == scenes_.builders_.end())
        return;
    const SceneManager::SceneBuilder builder = it->second;  // the builder may register scenes
    // The new scene is active first, so objects made by OnDestroy during the unload land in it.
    std::unique_ptr<Scene> old =
        std::exchange(scenes_.active_, std::unique_ptr<Scene>(new Scene(name, false)));
    DestroySceneContents(*old, std::numeric_limits<int>::max());  // ends: new roots go to the new scene
    old->loaded_ = false;
    {
        // The block closes before SceneLoaded is raised, so the new scene's objects have had Awake
        // and OnEnable when the handlers run.
        const BuildScope build(*this);
        builder(*scenes_.active_);
    }
    scenes_.SceneLoaded.Raise(*scenes_.active_);
}

GameObject* World::Instantiate(std::string_view templateName) {
    return InstantiateImpl(templateName, nullptr, nullptr, nullptr, false);
}

GameObject* World::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation) {
    return InstantiateImpl(templateName, &position, &rotation, nullptr, false);
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent, bool worldPositionStays) {
    return InstantiateImpl(templateName, nullptr, nullptr, parent, worldPositionStays);
}

GameObject* World::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    return InstantiateImpl(templateName, &position, &rotation, parent, false);
}

// Builds the template under a BuildScope and places the result before that scope ends, so Awake
// already sees the final parent, position and rotation. Null pointers mean that the builder's own
// values stay.
GameObject* World::InstantiateImpl(std::string_view templateName, const Vector3* position,
                                   const Quaternion* rotation, Transform* parent, bool worldPositionStays) {
    const TemplateRegistry::TemplateBuilder* found = templates_.Find(templateName);
    if (found == nullptr) {
        Logger::Error("Template \"" + std::string(templateName) + "\" is not registered");
        return nullptr;
    }
    const TemplateRegistry::TemplateBuilder builder = *found;  // the builder may register templates
    Ref<GameObject> root;
    {
        const BuildScope build(*this);
        GameObject& made = NewObject(LastPathSegment(templateName), scenes_.ActiveScene());
        root = &made;
        builder(made);
        // The builder may have destroyed its own root; the handle shows that, where the plain
        // reference could not.
        if (root) {
            Transform& transform = made.GetTransform();
            if (parent != nullptr)
                transform.SetParent(parent, worldPositionStays);
            if (position != nullptr)
                transform.SetPosition(*position);
            if (rotation != nullptr)
                transform.SetRotation(*rotation);
        }
    }
    // Looked up again after activation: an Awake or OnEnable may have destroyed the object, and
    // the caller then gets null.
    return root.Get();
}

// ---- searches and messages ----

template <typename Visit>
bool World::VisitObjects(bool includeInactive, Visit&& visit) const {
    // Depth first; a false from visit ends the walk.
    const std::function<bool(GameObject&)> walk = [&](GameObject& object) {
        // Skips the whole subtree, yet returns true so that the search goes on with the siblings;
        // false is kept for a visitor that wants to stop.
        if (object.destroying_ || (!includeInactive && !object.activeInHierarchy_))
            return true;
        if (!visit(object))
            return false;
        for (Transform* child : object.transform_->children_) {
            if (!walk(child->GetGameObject()))
                return false;
        }
        return true;
    };
    for (Scene* scene : scenes_.LoadedScenes()) {
        for (GameObject* root : scene->roots_) {
            if (!walk(*root))
                return false;
        }
    }
    return true;
}

GameObject* World::FindGameObject(std::string_view name) const {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& object) {
        if (object.Name() == name)
            found = &object;
        // Stops at the first match, so among objects of the same name the first in scene order
        // wins. Inactive ones are not considered.
        return found == nullptr;
    });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& object) {
        if (object.CompareTag(tag))
            found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitObjects(false, [&](GameObject& object) {
        if (object.CompareTag(tag))
            found.push_back(&object);
        return true;
    });
    return found;
}

// The visitor runs while the object and component lists are being iterated, so it must not add or
// remove objects or components. To do that, collect handles first, as DispatchToAwoken does.
void World::ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    VisitObjects(includeInactive, [&](GameObject& object) {
        for (const auto& c : object.components_) {
            if (!visit(*c))
                return false;
        }
        return true;
    });
}

// Touches no object on the calling thread. The strings are moved into the posted task, and the
// name is looked up at delivery, so the object that bears it then is the receiver.
void World::SendMessage(std::string objectName, std::string message, std::string argument) {
    mainThread_->Post([this, objectName = std::move(objectName), message = std::move(message),
                       argument = std::move(argument)] { DeliverMessage(objectName, message, argument); });
}

void World::DeliverMessage(const std::string& objectName, const std::string& message,
                           const std::string& argument) {
    GameObject* object = FindGameObject(objectName);
    if (object == nullptr) {
        Logger::Warning("Message \"" + message + "\" not delivered: no active object named \"" + objectName +
                        "\"");
        return;
    }
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components_)
        receivers.emplace_back(c.get());
    bool received = false;
    for (const Ref<Component>& ref : receivers) {
        // ReceiveMessage stands left of the ||, so it is called even when an earlier component has
        // accepted the message; the other way round, delivery would stop after the first taker.
        if (Component* c = ref.Get())
            received = c->ReceiveMessage(message, argument) || received;
    }
    if (!received)
        Logger::Warning("Message \"" + message + "\" has no receiver on \"" + objectName + "\"");
}

}  // namespace engine

namespace engine::detail {

// Hands out a weak pointer, so holding it does not keep the queue alive after its world. Throws
// std::logic_error when no world exists.
std::weak_ptr<MainThreadQueue> CurrentMainThreadQueue() {
    return World::Current().MainThreadPtr();
}

}  // namespace engine::detail
