/*
 * These tests drive a world frame by frame with Step and compare the probes' journal of lifecycle
 * calls with the order they expect. The first half covers scene loading: a request is only noted,
 * and the swap happens late in the next Step, so checks come after stepping. The second half
 * covers templates, which are builder functions registered under a path and run on a fresh root by
 * Instantiate. Both halves share one rule: Awake must see objects already in place, which is why
 * helper components store what they saw in Awake for later checks.
 */
#include <gtest/gtest.h>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;
using engine::GameObject;
using engine::Quaternion;
using engine::Scene;
using engine::Vector3;

namespace {

// Finds its peer in Awake: works only when the whole scene exists before any Awake runs.
class PeerFinder : public engine::Component {
public:
    void Awake() override { peerFound = GameObject::Find("peer") != nullptr; }
    bool peerFound = false;
};

class Scenes : public CoreTest {
protected:
    void SetUp() override {
        // Equal to the 0.1 s that the tests pass to Step, so the frame compared line by line below
        // has one FixedUpdate per probe.
        world.GetTime().SetFixedDeltaTime(0.1f);
        // The finder is made before its peer on purpose: if Awake ran as soon as a component was
        // added, the lookup would fail. The journal line marks when the builder itself runs, ahead
        // of the Awake calls.
        world.Scenes().RegisterScene("Game", [this](Scene& scene) {
            journal.Add("build:" + scene.Name());
            Make("finder")->AddComponent<PeerFinder>();
            MakeProbe("game");
            Make("peer");
        });
        // Journals the event so that its place after the Awake and OnEnable calls of the new scene
        // can be checked.
        world.Scenes().SceneLoaded.Subscribe([this](Scene& scene) { journal.Add("loaded:" + scene.Name()); });
    }
};

TEST_F(Scenes, LoadingReplacesEverythingButKeptObjectsAtTheEndOfTheFrame) {
    MakeProbe("boot");
    Probe* kept = MakeProbe("kept", Make("keptRoot"));
    engine::Object::KeepAcrossSceneLoads(kept);  // a child: its whole root goes along
    world.Step(0.1);
    // Take also empties the journal, so the start-up lines of both probes do not mix with those of
    // the load.
    journal.Take();

    EXPECT_TRUE(world.Scenes().LoadScene("Game"));
    EXPECT_TRUE(journal.Take().empty());  // nothing happens inside the call
    world.Step(0.1);
    const Lines lines = journal.Take();
    // The frame first runs the old scene's ordinary stages, which journal too. The last six lines
    // hold the swap: old objects go, the builder runs, new ones awake, then the event fires.
    const Lines tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail, (Lines{"boot:OnDisable", "boot:OnDestroy", "build:Game", "game:Awake", "game:OnEnable",
                           "loaded:Game"}));
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Game");
    EXPECT_EQ(GameObject::Find("boot"), nullptr);
    ASSERT_NE(GameObject::Find("keptRoot"), nullptr);
    // The call was made on a component of the child, yet the root is what moved to the persistent
    // scene.
    EXPECT_TRUE(GameObject::Find("keptRoot")->GetScene().IsPersistent());
    EXPECT_TRUE(GameObject::Find("finder")->GetComponent<PeerFinder>()->peerFound);

    // Start of the new probe waits for the frame after the load. The kept probe gets no second
    // Start, and in each stage it comes before the new one.
    world.Step(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"game:Start", "kept:FixedUpdate", "game:FixedUpdate", "kept:Update",
                                     "game:Update", "kept:LateUpdate", "game:LateUpdate"}));
}

TEST_F(Scenes, AnUnknownSceneIsRefusedAndTheLastRequestOfAFrameWins) {
    // This builder makes no objects, so the journal holds nothing but the build and the event.
    world.Scenes().RegisterScene("Other", [this](Scene&) { journal.Add("build:Other"); });
    engine::ScopedLogCapture log;
    EXPECT_FALSE(world.Scenes().LoadScene("Missing"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Missing"));

    // Both requests are accepted, but the second replaces the first: no "build:Game" line may
    // appear.
    EXPECT_TRUE(world.Scenes().LoadScene("Game"));
    EXPECT_TRUE(world.Scenes().LoadScene("Other"));
    world.Step(0.1);
    EXPECT_EQ(journal.Take(), (Lines{"build:Other", "loaded:Other"}));
}

TEST_F(Scenes, RoutinesOfUnloadedHostsEndAndThoseOfKeptHostsGoOn) {
    Probe* local = MakeProbe("local");
    Probe* kept = MakeProbe("keptHost");
    engine::Object::KeepAcrossSceneLoads(&kept->GetGameObject());
    int localTicks = 0;
    int keptTicks = 0;
    // The counter is a parameter rather than a capture because a coroutine keeps its parameters in
    // its own frame, while captures stay in the lambda object and would dangle if that died first.
    auto ticker = [](int& ticks) -> engine::Routine {
        for (;;) {
            co_await engine::WaitForNextFrame();
            ++ticks;
        }
    };
    // The handle is kept so that the routine can still be asked about after its host is destroyed.
    const auto localRoutine = local->StartRoutine(ticker(localTicks));
    kept->StartRoutine(ticker(keptTicks));
    world.Scenes().LoadScene("Game");
    // Both counters go to 1 here, then the load destroys the local host. The second Step finds
    // only the kept routine, which gives 1 and 2.
    world.Step(0.1);  // the routines stage comes before the load
    world.Step(0.1);
    EXPECT_FALSE(localRoutine.IsRunning());
    EXPECT_EQ(localTicks, 1);
    EXPECT_EQ(keptTicks, 2);
}

// Stores the world position seen in Awake, which shows whether placement came before or after it.
class TemplateProbe : public engine::Component {
public:
    void Awake() override { awakePosition = GetTransform().Position(); }
    Vector3 awakePosition;
};

class Templates : public CoreTest {
protected:
    void SetUp() override {
        // The root's own pose (1, 0, 0) is what the forms without an explicit pose start from. The
        // child "tip" lets the test see that the hierarchy under the root is built too.
        world.Templates().Register("Prefabs/Band", [](GameObject& root) {
            root.GetTransform().SetLocalPosition({1, 0, 0});
            root.AddComponent<TemplateProbe>();
            GameObject::Create("tip", &root.GetTransform())->GetTransform().SetLocalPosition({0, 1, 0});
        });
        world.Templates().Register("Prefabs/Hidden", [this](GameObject& root) {
            // Switched off before the probe is added, so the component joins an inactive object
            // and its Awake has to wait.
            root.SetActive(false);
            root.AddComponent<Probe>(journal, "hidden");
        });
    }
};

TEST_F(Templates, InstantiateAtEachPoseForm) {
    GameObject* holder = Make("holder");
    // Offset and scale make the two parent forms differ: the template's (1, 0, 0) taken as local
    // becomes (2, 0, 10) in the world, and taken as world stays (1, 0, 0).
    holder->GetTransform().SetLocalPosition({0, 0, 10});
    holder->GetTransform().SetLocalScale({2, 2, 2});
    engine::Transform* parent = &holder->GetTransform();
    const Quaternion turn = Quaternion::Euler(0, 90, 0);

    // The copies are made while this table is initialised, so they all exist side by side before
    // the loop checks the first.
    const struct {
        const char* form;
        GameObject* made;
        Vector3 position;
        engine::Transform* parent;
    } cases[] = {
        {"own pose", engine::Object::Instantiate("Prefabs/Band"), {1, 0, 0}, nullptr},
        {"world pose", engine::Object::Instantiate("Prefabs/Band", {5, 5, 5}, turn), {5, 5, 5}, nullptr},
        {"under parent, pose as local",
         engine::Object::Instantiate("Prefabs/Band", parent),
         {2, 0, 10},
         parent},
        {"under parent, pose as world",
         engine::Object::Instantiate("Prefabs/Band", parent, true),
         {1, 0, 0},
         parent},
        {"world pose under parent",
         engine::Object::Instantiate("Prefabs/Band", {3, 3, 3}, turn, parent),
         {3, 3, 3},
         parent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_NE(c.made, nullptr);
        // The copy is named after the last part of the template path.
        EXPECT_EQ(c.made->Name(), "Band");
        EXPECT_EQ(c.made->GetTransform().Parent(), c.parent);
        const Vector3 at = c.made->GetTransform().Position();
        EXPECT_NEAR(Vector3::Distance(at, c.position), 0.0f, 1e-4f);
        // Awake ran once the copy was placed.
        EXPECT_NEAR(Vector3::Distance(c.made->GetComponent<TemplateProbe>()->awakePosition, c.position), 0.0f,
                    1e-4f);
        EXPECT_EQ(c.made->GetTransform().ChildCount(), 1);
    }
    // Entry 1 is the "world pose" form: a quarter turn about y takes forward from +z to +x.
    EXPECT_NEAR(Vector3::Distance(cases[1].made->GetTransform().Forward(), {1, 0, 0}), 0.0f, 1e-5f);

    // The typed form returns the component found on the root, or null when the root has none of
    // that type.
    TemplateProbe* typed = engine::Object::Instantiate<TemplateProbe>("Prefabs/Band", Vector3{0, 2, 0}, turn);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(engine::Object::Instantiate<Probe>("Prefabs/Band"), nullptr);  // the root has no Probe

    engine::ScopedLogCapture log;
    EXPECT_EQ(engine::Object::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Prefabs/Missing"));
}

TEST_F(Templates, AnInactiveTemplateGivesAnInactiveCopyThatAwakesOnActivation) {
    GameObject* copy = engine::Object::Instantiate("Prefabs/Hidden");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    world.Step(0.1);
    EXPECT_TRUE(journal.Take().empty());
    // No Step follows: activation itself runs Awake and OnEnable before it returns.
    copy->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"hidden:Awake", "hidden:OnEnable"}));
}

}  // namespace

namespace {

// During a scene build Instantiate puts Awake off until the builder has returned. An immediate
// Awake would have stored (1, 0, 0), since the holder was still at the origin; the expected (1, 0,
// 10) includes the later move.
TEST_F(Templates, CopiesMadeWhileASceneIsBuiltAwakeOnlyOnceTheWholeSceneIsPlaced) {
    world.Scenes().RegisterScene("Nested", [](Scene&) {
        GameObject* holder = GameObject::Create("holder");
        engine::Object::Instantiate("Prefabs/Band", &holder->GetTransform());
        holder->GetTransform().SetLocalPosition({0, 0, 10});  // moved after the copy was made
    });
    world.Scenes().LoadScene("Nested");
    world.Step(0.1);
    const auto* band = engine::Object::FindObjectOfType<TemplateProbe>();
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(Vector3::Distance(band->awakePosition, {1, 0, 10}), 0.0f, 1e-4f);
}

}  // namespace
