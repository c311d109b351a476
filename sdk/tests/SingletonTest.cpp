/*
 * Checks two kinds of singleton: AutoSingleton, a plain object built at the first read and shared
 * between threads, and AutoSingletonComponent, a component that registers itself or is created on
 * demand in the current world. Small probe classes count constructions and Awake calls so that the
 * tests can see what a read caused. Tests of components use the SdkSingletonTest fixture, because
 * Instance() needs a world to create its object in. The last tests cover the coroutine runner and
 * the checks of VekoComponent.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "sdk/core/AutoSingleton.h"
#include "sdk/core/AutoSingletonComponent.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace singleton_test {

// Atomic because a failing guard would let several threads run the constructor at once, and each
// of those runs has to be counted.
std::atomic<int> slowConstructions{0};

class SlowToBuild : public veko::AutoSingleton<SlowToBuild> {
    // The constructor is private, so the base needs friendship to build the object, and other code
    // cannot make a second one.
    friend class veko::AutoSingleton<SlowToBuild>;
    SlowToBuild() {
        ++slowConstructions;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // widens the window for a second build
    }
};

class Probe : public veko::AutoSingletonComponent<Probe> {
public:
    void Awake() override {
        // This override hides the base's Awake, so the base has to be called explicitly to keep
        // its part of the start-up.
        AutoSingletonComponent::Awake();
        ++awakes;
    }
    int awakes = 0;
};

// Keeps its registration at quit, as the facade does.
class Sticky : public veko::AutoSingletonComponent<Sticky> {
public:
    // The empty body replaces the base's handler, which is what clears the registration at quit.
    void OnApplicationQuit() override {}
};

template <typename T>
struct Box {};
namespace inner {
struct Leaf {};
}  // namespace inner

class SdkSingletonTest : public sdk_test::SdkCoreTest {};

TEST(AutoSingletonTest, ConcurrentFirstReadersShareOneConstruction) {
    // Holds the threads back until all are started. Without it the first thread could finish the
    // construction before the others exist, and nothing would race.
    std::atomic<bool> go{false};
    std::vector<SlowToBuild*> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // `i` is captured by value because the loop goes on changing it. Each thread writes its
        // own element of a vector that is not resized, and the elements are read after the joins,
        // so no lock is needed.
        readers.emplace_back([&go, &seen, i] {
            while (!go)
                std::this_thread::yield();
            seen[i] = &SlowToBuild::Instance();
        });
    }
    go = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(slowConstructions, 1);
    for (SlowToBuild* instance : seen)
        EXPECT_EQ(instance, &SlowToBuild::Instance());
}

class Counter : public veko::AutoSingleton<Counter> {
    friend class veko::AutoSingleton<Counter>;
    Counter() = default;

public:
    int count = 0;
};

TEST(AutoSingletonTest, ForgettingSetsTheObjectAsideAliveAndTheNextReadBuildsAFreshOne) {
    Counter& before = Counter::Instance();
    before.count = 5;
    // The old object is set aside and not deleted, so `before` stays a valid reference and still
    // reads 5, while the next Instance() builds a new object that starts at 0.
    veko::ForgetAutoSingletons();
    Counter& after = Counter::Instance();
    EXPECT_NE(&after, &before);
    EXPECT_EQ(after.count, 0);
    EXPECT_EQ(before.count, 5) << "a thread still holding the old object may go on using it";
    EXPECT_EQ(&Counter::Instance(), &after);
}

TEST(ShortTypeNameTest, DropsQualifiersOfTheOutermostNameOnly) {
    EXPECT_EQ(veko::detail::ShortTypeName(typeid(veko::CoroutineRunner)), "CoroutineRunner");
    EXPECT_EQ(veko::detail::ShortTypeName(typeid(Probe)), "Probe");
    // The qualifier goes from Box but stays on its argument. Cutting the text at the last "::"
    // would give "Leaf>" here, so the search has to stop before the template argument list.
    EXPECT_EQ(veko::detail::ShortTypeName(typeid(Box<inner::Leaf>)), "Box<singleton_test::inner::Leaf>");
    EXPECT_EQ(veko::detail::ShortTypeName(typeid(int)), "int");
}

TEST_F(SdkSingletonTest, InstanceMakesAPrefixedObjectWhenNoneIsRegisteredAndPlaying) {
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetGameObject().Name(), "_Veko_Probe");
    // Awake has already run, once, by the time Instance() returns the new component.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SdkSingletonTest, InstanceWhileNotPlayingIsEmptyAndMakesNothing) {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.isPlaying = false;
    // Puts the changed facts in force for this scope, so later tests see the device as playing
    // again.
    engine::ScopedDeviceFacts notPlaying(facts);
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SdkSingletonTest, TheFirstPlacedComponentStaysRegisteredAndALaterOneDoesNot) {
    auto* first = engine::GameObject::Create("first")->AddComponent<Probe>();
    auto* second = engine::GameObject::Create("second")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_TRUE(second->IsActiveAndEnabled());  // alive, only unregistered
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(SdkSingletonTest, ADestroyedRegistrationCountsAsNoneAndTheNextReadMakesAFreshObject) {
    // Held as a Ref because it turns false once its object is destroyed, which a raw pointer
    // cannot show.
    const engine::Ref<Probe> first = Probe::Instance();
    engine::Object::DestroyImmediate(&first->GetGameObject());
    EXPECT_FALSE(first);
    Probe* fresh = Probe::Instance();
    ASSERT_NE(fresh, nullptr);
    // Compared as Refs, not as addresses: the new component may be given the memory of the
    // destroyed one, and then the raw pointers would be equal.
    EXPECT_FALSE(engine::Ref<Probe>(fresh) == first);
    EXPECT_EQ(fresh->GetGameObject().Name(), "_Veko_Probe");
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(SdkSingletonTest, QuitClearsTheRegistrationUnlessTheClassKeepsIt) {
    Probe* probe = Probe::Instance();
    Sticky* sticky = Sticky::Instance();
    world.Quit();
    EXPECT_EQ(Sticky::Instance(), sticky);
    // Still running its last frame: a read makes a new object.
    Probe* after = Probe::Instance();
    EXPECT_NE(after, probe);
    // The three are the old Probe, the Sticky and the new Probe. Quitting clears a registration
    // but leaves the object alive, which is also why comparing raw pointers above is valid.
    EXPECT_EQ(world.ObjectCount(), 3u);
}

TEST_F(SdkSingletonTest, ARegistrationMadeInAnotherWorldIsGoneWithIt) {
    {
        engine::World other(std::make_shared<engine::ManualClock>());
        ASSERT_NE(Probe::Instance(), nullptr);
    }
    // Creating `other` made it the current world, so the fixture's world has to be made current
    // again before the next read.
    world.MakeCurrent();
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(&probe->GetWorld(), &world);
}

// Has no end of its own, so it runs until its handle is ended. `frames` must stay valid for as
// long as the routine can still be resumed.
engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::WaitForNextFrame();
    }
}

TEST_F(SdkSingletonTest, CoroutineRunnerHostsRoutinesAcrossSceneLoads) {
    world.Scenes().RegisterScene("Game", [](engine::Scene&) {});
    veko::CoroutineRunner* runner = veko::CoroutineRunner::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetGameObject().Name(), "_Veko_CoroutineRunner");

    int frames = 0;
    const engine::RoutineHandle handle = runner->Begin(CountFrames(&frames));
    EXPECT_EQ(frames, 1);  // the first step runs at once
    world.Scenes().LoadScene("Game");
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(veko::CoroutineRunner::Instance(), runner);
    EXPECT_TRUE(handle.IsRunning());
    // One from Begin() and one from each of the two steps; the scene load in between neither stops
    // the routine nor resumes it an extra time.
    EXPECT_EQ(frames, 3);

    runner->End(handle);
    world.Step(0.1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(frames, 3);
}

class Checked : public veko::VekoComponent {
public:
    bool Run(const int* value) {
        // The early return keeps a null pointer from being dereferenced in the next check, as a
        // failed check reports and returns false but does not leave the method by itself.
        if (!AssertNotNull(value, "value"))
            return false;
        return Assert(*value > 0, "value must be positive");
    }
};

TEST_F(SdkSingletonTest, FailedChecksReportAnErrorAndEndTheOperationAndANullAlsoDisables) {
    auto* checked = engine::GameObject::Create("checked")->AddComponent<Checked>();
    const int zero = 0;
    EXPECT_FALSE(checked->Run(&zero));
    // A failed Assert() leaves the component enabled, so it can be run again, whereas the null
    // below disables it.
    EXPECT_TRUE(checked->Enabled());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "value must be positive (on checked"));

    EXPECT_FALSE(checked->Run(nullptr));
    EXPECT_FALSE(checked->Enabled());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Value must not be null: value (on checked"));
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u);
}

}  // namespace singleton_test
