/*
 * Checks how a singleton is found, kept and replaced, and how often its initialisation hook runs.
 * In play mode Instance() returns the kept component or searches active objects, keeps the first
 * one found and calls the hook on it. TryInit keeps a given component if none is kept, while
 * ReInit replaces the kept one. Outside play mode a search result is returned but not kept. The
 * tests count hook calls and read the log to see which path was taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/tests/ManualWorldTest.h"

using foundationtest::ManualWorldTest;
using Lines = std::vector<std::string>;

namespace {

// Makes ReInit callable from the tests and records hook calls. onHook lets a test run code in the
// middle of initialisation.
class Skins : public Singleton<Skins> {
public:
    using Singleton<Skins>::ReInit;
    int hooks = 0;
    std::function<void()> onHook;

protected:
    void OnRefInit() override {
        ++hooks;
        if (onHook)
            onHook();
    }
};

class SingletonTest : public ManualWorldTest {
protected:
    Skins* MakeSkins(const std::string& name) { return Make(name)->AddComponent<Skins>(); }
};

TEST_F(SingletonTest, TwoActiveInstancesGiveOneErrorLineAndTheFirstFoundIsKeptWithOneHookCall) {
    Skins* first = MakeSkins("first");
    Skins* second = MakeSkins("second");
    // The first call searches, logs the error and keeps first. The later two return the kept one,
    // so neither the error nor the hook is repeated.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Skins::Instance(), first);
    EXPECT_EQ(
        log.Messages(engine::LogType::Error),
        (Lines{"[Singleton] Something went really wrong  - there should never be more than 1 singleton!"}));
    EXPECT_EQ(first->hooks, 1);
    EXPECT_EQ(second->hooks, 0);
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());  // nothing is destroyed or disabled
}

TEST_F(SingletonTest, FindsOnlyActiveObjectsNeverCreatesAndSearchesAgainWhileAbsent) {
    Skins* hidden = MakeSkins("hidden");
    hidden->GetGameObject().SetActive(false);
    // Finding nothing is not remembered: both calls give null, and once the object is active the
    // same call finds it.
    EXPECT_EQ(Skins::Instance(), nullptr);
    EXPECT_EQ(Skins::Instance(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 1u);

    MakeSkins("spare")->GetGameObject().SetActive(false);  // inactive: not counted as a second one
    hidden->GetGameObject().SetActive(true);
    EXPECT_EQ(Skins::Instance(), hidden);
    EXPECT_EQ(hidden->hooks, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, ADestroyedInstanceIsSearchedForAgainAndTheNextOneGetsTheHook) {
    Skins* first = MakeSkins("first");
    ASSERT_EQ(Skins::Instance(), first);
    // Destroyed before next is created, so the new search sees a single component and logs no
    // error.
    engine::Object::DestroyImmediate(&first->GetGameObject());
    Skins* next = MakeSkins("next");
    EXPECT_EQ(Skins::Instance(), next);
    EXPECT_EQ(Skins::Instance(), next);
    EXPECT_EQ(next->hooks, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, AHookThatReachesInstanceAgainGetsTheSameInstanceWithoutDeadlock) {
    Skins* skins = MakeSkins("skins");
    Skins* seenInHook = nullptr;
    // The component must be kept before its hook runs. Otherwise this nested call would start a
    // second search and the hook count would go past 1.
    skins->onHook = [&] { seenInHook = Skins::Instance(); };
    EXPECT_EQ(Skins::Instance(), skins);
    EXPECT_EQ(seenInHook, skins);
    EXPECT_EQ(skins->hooks, 1);

    // The same through TryInit after the kept one is gone.
    engine::Object::DestroyImmediate(&skins->GetGameObject());
    Skins* next = MakeSkins("next");
    next->onHook = [&] { seenInHook = Skins::Instance(); };
    Skins::TryInit(next);
    EXPECT_EQ(seenInHook, next);
    EXPECT_EQ(next->hooks, 1);
}

TEST_F(SingletonTest, TryInitKeepsOnlyWhenAbsentAndReInitAlwaysReplaces) {
    Skins* kept = MakeSkins("kept");
    Skins* other = MakeSkins("other");
    // Keeps the component and runs its hook at once, so Instance() below has no search to do and
    // the count stays at 1, with no error despite two active components.
    Skins::TryInit(kept);
    Skins::TryInit(other);
    EXPECT_EQ(Skins::Instance(), kept);
    EXPECT_EQ(kept->hooks, 1);
    EXPECT_EQ(other->hooks, 0);

    Skins::ReInit(other);
    EXPECT_EQ(Skins::Instance(), other);
    EXPECT_EQ(other->hooks, 1);
    // Giving the component that is already kept still runs its hook, taking the count from 1 to 2.
    Skins::ReInit(other);
    EXPECT_EQ(other->hooks, 2);

    Skins::ReInit(nullptr);  // a caller error: refused, the kept one stays
    EXPECT_EQ(Skins::Instance(), other);
    EXPECT_EQ(log.Messages(engine::LogType::Error), (Lines{"[Singleton] No instance given to keep"}));
}

TEST_F(SingletonTest, OutsidePlayModeTheSearchKeepsNothingAndCallsNoHook) {
    // The changed facts hold for the lifetime of the scoped object, here the rest of the test.
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.isPlaying = false;
    const engine::ScopedDeviceFacts notPlaying(facts);
    Skins* first = MakeSkins("first");
    MakeSkins("second");
    EXPECT_EQ(Skins::Instance(), first);
    EXPECT_EQ(Skins::Instance(), first);
    EXPECT_EQ(first->hooks, 0);
    // Two active components exist, yet no error is logged: the check for duplicates is also left
    // out when not playing.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
