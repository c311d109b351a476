/*
 * Checks the order and timing of component callbacks in a world, from Awake through the frame
 * phases to OnDestroy, including objects that are changed or destroyed from inside a callback.
 * Probes write a line per callback to a shared journal, and a test then compares those lines with
 * the expected sequence. Take hands out the lines and empties the journal, so each comparison
 * covers what happened since the previous Take. Hooks such as onEnable and onUpdate run user code
 * in the middle of a walk or phase. The last test builds its own world in a block so that teardown
 * itself can be observed.
 */
#include <gtest/gtest.h>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;
using engine::GameObject;

namespace {

class Lifecycle : public CoreTest {
protected:
    // The expected lists hold one FixedUpdate per probe and frame, so they depend on this value
    // matching the 0.1 passed to Step. As a double, 0.1f is slightly above 0.1, and a fixed step
    // is still expected in the very first frame.
    void SetUp() override { world.GetTime().SetFixedDeltaTime(0.1f); }  // one fixed step per 0.1 s frame
};

TEST_F(Lifecycle, AddRunsAwakeAndOnEnableInsideTheCallAndStartOnceBeforeTheFirstFrame) {
    MakeProbe("a");
    EXPECT_EQ(journal.Take(), (Lines{"a:Awake", "a:OnEnable"}));

    // Start waits for the frame and comes before the first FixedUpdate; the second frame shows
    // that it does not return.
    world.Step(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    world.Step(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectsAndDisabledComponentsWaitForActivation) {
    GameObject* object = Make("a");
    object->SetActive(false);
    // Adding to an inactive object runs nothing, not even Awake, and stepping the world does not
    // change that.
    Probe* probe = object->AddComponent<Probe>(journal);
    world.Step(0.1);
    EXPECT_TRUE(journal.Take().empty());

    // Disabling the probe before activation separates the two callbacks: activation then gives
    // Awake alone, and OnEnable stays owed until the probe itself is enabled.
    probe->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"a:Awake"}));  // Awake runs for a disabled component too
    world.Step(0.1);
    EXPECT_TRUE(journal.Take().empty());

    // Start has not run in the frames so far because the probe was never enabled. OnEnable runs
    // inside this call, Start in the next frame.
    probe->SetEnabled(true);
    EXPECT_EQ(journal.Take(), (Lines{"a:OnEnable"}));
    world.Step(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));

    // Disabling and enabling again never repeats Awake or Start.
    probe->SetEnabled(false);
    // With the probe disabled, switching its object off and on logs nothing. The single OnEnable
    // in the list comes from SetEnabled(true) below.
    object->SetActive(false);
    object->SetActive(true);
    probe->SetEnabled(true);
    world.Step(0.1);
    EXPECT_EQ(journal.Take(),
              (Lines{"a:OnDisable", "a:OnEnable", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, WalksRunParentFirstOnActivationAndInExactReverseOnDeactivationAndDestruction) {
    // p (two probes) -> a -> a1, and p -> b
    GameObject* p = Make("p");
    // The tree is built under an inactive root, so adding probes logs nothing and one
    // SetActive(true) later wakes everything in a single walk.
    p->SetActive(false);
    p->AddComponent<Probe>(journal, "p1");
    p->AddComponent<Probe>(journal, "p2");
    GameObject* a = Make("a", p);
    a->AddComponent<Probe>(journal);
    Make("a1", a)->AddComponent<Probe>(journal);
    Make("b", p)->AddComponent<Probe>(journal);
    ASSERT_TRUE(journal.Take().empty());

    // The walk is depth first: an object's probes in the order they were added, then each child
    // with its whole subtree, so a1 comes before its parent's sibling b. Awake and OnEnable are
    // paired per probe, not run as two passes.
    p->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"p1:Awake", "p1:OnEnable", "p2:Awake", "p2:OnEnable", "a:Awake",
                                     "a:OnEnable", "a1:Awake", "a1:OnEnable", "b:Awake", "b:OnEnable"}));
    p->SetActive(false);
    EXPECT_EQ(journal.Take(),
              (Lines{"b:OnDisable", "a1:OnDisable", "a:OnDisable", "p2:OnDisable", "p1:OnDisable"}));
    // Enabled again so that the destruction below has an OnDisable to deliver to each probe.
    p->SetActive(true);
    journal.Take();

    engine::Object::Destroy(p);
    EXPECT_TRUE(journal.Take().empty());  // deferred to the end of the frame
    world.Step(0.1);
    const Lines lines = journal.Take();
    // Five probes with one OnDisable and one OnDestroy each make ten lines, and the subtraction
    // needs at least that many. Whatever the frame logged earlier is not compared.
    const Lines tail(lines.end() - 10, lines.end());
    // Destruction makes two passes: the whole tree is disabled before the first OnDestroy, and
    // both passes run in reverse of the activation order.
    EXPECT_EQ(tail, (Lines{"b:OnDisable", "a1:OnDisable", "a:OnDisable", "p2:OnDisable", "p1:OnDisable",
                           "b:OnDestroy", "a1:OnDestroy", "a:OnDestroy", "p2:OnDestroy", "p1:OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(Lifecycle, TreeEditsDuringAWalkAreSafe) {
    GameObject* p = Make("p");
    p->SetActive(false);
    Probe* parent = p->AddComponent<Probe>(journal);
    GameObject* doomed = Make("doomed", p);
    doomed->AddComponent<Probe>(journal);
    Make("doomedChild", doomed)->AddComponent<Probe>(journal);
    GameObject* later = Make("later", p);
    later->AddComponent<Probe>(journal);
    Probe* added = nullptr;
    // This hook runs inside the SetActive walk, after the parent's own lines are logged and before
    // its children are reached.
    parent->onEnable = [&] {
        engine::Object::DestroyImmediate(doomed);  // part of the walk's snapshot
        added = MakeProbe("added", p);             // not in it: gets its callbacks once, from the add
    };

    p->SetActive(true);
    // The destroyed subtree never became active, so it gets neither Awake nor OnDestroy.
    EXPECT_EQ(journal.Take(), (Lines{"p:Awake", "p:OnEnable", "added:Awake", "added:OnEnable", "later:Awake",
                                     "later:OnEnable"}));
    // What remains is "later" and "added"; the immediate destruction took "doomed" out of the
    // child list at once.
    EXPECT_EQ(p->GetTransform().ChildCount(), 2);

    // Destroying an object that the deactivation walk has not reached yet.
    parent->onEnable = nullptr;
    // Deactivation goes backwards, so "added", the last child, is reached before "later". Its hook
    // destroys "later" on the spot, which delivers OnDisable and OnDestroy there, and the walk
    // must not disable it a second time.
    added->onDisable = [&] { engine::Object::DestroyImmediate(later); };
    p->SetActive(false);
    EXPECT_EQ(journal.Take(),
              (Lines{"added:OnDisable", "later:OnDisable", "later:OnDestroy", "p:OnDisable"}));
    EXPECT_EQ(p->GetTransform().ChildCount(), 1);
}

TEST_F(Lifecycle, ComponentsAddedDuringAFrameStartBeforeTheirFirstUpdateInTheNextFrame) {
    Probe* spawner = MakeProbe("spawner");
    world.Step(0.1);
    journal.Take();

    spawner->onUpdate = [&] {
        MakeProbe("spawned");
        // Clearing the hook limits it to one spawn. It stays the last statement, since no capture
        // should be read once the callable holding it is replaced.
        spawner->onUpdate = nullptr;
    };
    // The new probe is awake and enabled in the middle of the Update phase, yet gets no LateUpdate
    // in this frame because it has not started.
    world.Step(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"spawner:FixedUpdate", "spawner:Update", "spawned:Awake",
                                     "spawned:OnEnable", "spawner:LateUpdate"}));
    // Each phase runs over both probes before the next phase begins, with the older probe first.
    world.Step(0.1);
    EXPECT_EQ(journal.Take(),
              (Lines{"spawned:Start", "spawner:FixedUpdate", "spawned:FixedUpdate", "spawner:Update",
                     "spawned:Update", "spawner:LateUpdate", "spawned:LateUpdate"}));
}

TEST_F(Lifecycle, DeferredDestroyStopsCallbacksAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject* object = Make("x");
    Probe* first = object->AddComponent<Probe>(journal, "first");
    object->AddComponent<Probe>(journal, "second");
    world.Step(0.1);
    journal.Take();

    engine::Ref<GameObject> ref(object);
    // The request comes from the first probe's Update, so the second one, next in the same phase,
    // shows that it takes effect immediately: neither its Update nor any LateUpdate appears.
    first->onUpdate = [&] {
        engine::Object::Destroy(object);
        EXPECT_TRUE(ref);  // still there until the end of the frame
        EXPECT_TRUE(object->DestroyRequested());
    };
    world.Step(0.1);
    EXPECT_EQ(journal.Take(),
              (Lines{"first:FixedUpdate", "second:FixedUpdate", "first:Update", "second:OnDisable",
                     "first:OnDisable", "second:OnDestroy", "first:OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObjectAndATransformCannotBeDestroyedAlone) {
    GameObject* object = Make("x");
    Probe* doomed = object->AddComponent<Probe>(journal, "doomed");
    object->AddComponent<Probe>(journal, "kept");
    journal.Take();

    // The probe is awake and enabled but has not started. The request withholds Start and the
    // frame callbacks, while OnDisable and OnDestroy still arrive after the other probe's
    // LateUpdate.
    engine::Object::Destroy(doomed);
    world.Step(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"kept:Start", "kept:FixedUpdate", "kept:Update", "kept:LateUpdate",
                                     "doomed:OnDisable", "doomed:OnDestroy"}));
    EXPECT_EQ(object->GetComponents<Probe>().size(), 1u);

    // Both forms of destroying a transform are refused with one error each, hence two messages.
    engine::ScopedLogCapture log;
    engine::Object::DestroyImmediate(&object->GetTransform());
    engine::Object::Destroy(&object->GetTransform());
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u);
    // The transform counts as a component, so two means the transform and "kept".
    EXPECT_EQ(object->ComponentCount(), 2u);
}

TEST_F(Lifecycle, AComponentMayDestroyItsOwnObjectImmediatelyInsideItsCallback) {
    Probe* probe = MakeProbe("self");
    // The handle turns false as soon as the object is destroyed, although the raw pointer can
    // still be read inside the callback.
    engine::Ref<Probe> ref(probe);
    probe->onUpdate = [&] {
        engine::Object::DestroyImmediate(&probe->GetGameObject());
        EXPECT_FALSE(ref);
        EXPECT_EQ(probe->Label(), "self");  // memory lives until the end of the frame
    };
    world.Step(0.1);
    // The journal was not emptied after creation, so the list starts at Awake. LateUpdate is
    // absent because the object died during Update.
    EXPECT_EQ(journal.Take(), (Lines{"self:Awake", "self:OnEnable", "self:Start", "self:FixedUpdate",
                                     "self:Update", "self:OnDisable", "self:OnDestroy"}));
    world.Step(0.1);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(Lifecycle, ObjectsMadeByOnDestroyDuringDestructionSurvive) {
    Probe* probe = MakeProbe("dying");
    // The new object is created while the end-of-frame destruction is running and must not be
    // swept away with the dying one.
    probe->onDestroy = [&] { MakeProbe("heir"); };
    engine::Object::Destroy(&probe->GetGameObject());
    world.Step(0.1);
    ASSERT_NE(GameObject::Find("heir"), nullptr);
    EXPECT_EQ(GameObject::Find("dying"), nullptr);
}

TEST_F(Lifecycle, PauseAndQuitReachEveryAwokenComponentWhileAllObjectsLive) {
    MakeProbe("a");
    Probe* disabled = MakeProbe("disabled");
    disabled->SetEnabled(false);
    GameObject* never = Make("never");
    never->SetActive(false);
    never->AddComponent<Probe>(journal);  // never awoken
    journal.Take();

    std::vector<std::string> order;
    world.Paused.Subscribe(
        [&](bool paused) { order.push_back(std::string("event:") + (paused ? "paused" : "resumed")); });
    world.SetPaused(true);
    world.SetPaused(true);  // no change, no dispatch
    world.SetPaused(false);
    // Being awake is what counts here, not being enabled: the disabled probe is told too, the one
    // on the inactive object is not.
    EXPECT_EQ(journal.Take(), (Lines{"a:Pause", "disabled:Pause", "a:Resume", "disabled:Resume"}));
    EXPECT_EQ(order, (Lines{"event:paused", "event:resumed"}));

    bool othersAlive = false;
    disabled->onDestroy = nullptr;
    // Looks up another object while the event runs, which shows that quitting is announced before
    // objects are destroyed.
    world.Quitting.Subscribe([&] { othersAlive = GameObject::Find("a") != nullptr; });
    world.Quit();
    // The second call must add nothing; the list below has one Quit per probe.
    world.Quit();
    EXPECT_EQ(journal.Take(), (Lines{"a:Quit", "disabled:Quit"}));
    EXPECT_TRUE(othersAlive);
    EXPECT_TRUE(world.IsQuitting());
}

TEST(WorldTeardown, DestroysEverythingWithCallbacksAndLeavesNoHandleAlive) {
    // The count is compared with this baseline, not with zero, so handles that existed before the
    // test do not matter.
    const std::size_t before = engine::ObjectRegistry::LiveCount();
    // Declared outside the block because the probe still writes to it while the world is torn
    // down.
    Journal journal;
    engine::Event<> staticEvent;  // stands for a static event that outlives worlds
    {
        engine::World world(std::make_shared<engine::ManualClock>());
        Probe* listener = world.CreateGameObject("listener")->AddComponent<Probe>(journal);
        engine::EventToken token;
        listener->onEnable = [&] { token = staticEvent.Subscribe([] {}); };
        listener->onDisable = [&] { staticEvent.Unsubscribe(token); };
        // AddComponent had already enabled the probe before the hooks were assigned, so it is
        // switched off and on to run onEnable with its hook in place.
        listener->SetEnabled(false);
        listener->SetEnabled(true);
        // The mark spares an object from scene loads only; the end of the world must still destroy
        // it.
        engine::Object::KeepAcrossSceneLoads(listener);
        world.CreateGameObject("child", &world.CreateGameObject("root")->GetTransform());
        EXPECT_EQ(staticEvent.SubscriberCount(), 1u);
        EXPECT_GT(engine::ObjectRegistry::LiveCount(), before);
    }
    EXPECT_EQ(staticEvent.SubscriberCount(), 0u);
    EXPECT_EQ(engine::ObjectRegistry::LiveCount(), before)
        << ::testing::PrintToString(engine::ObjectRegistry::DescribeLive());
    EXPECT_EQ(journal.lines.back(), "listener:OnDestroy");
}

}  // namespace
