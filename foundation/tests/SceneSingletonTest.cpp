/*
 * Checks which component a scene singleton hands out and when it creates one itself. Instance()
 * returns the registered component, or else searches, inactive objects included, and creates an
 * object in the active scene if the search finds none. Once one is registered, a newly awakened
 * component takes its place without disabling it. When the registered one is destroyed, the next
 * call searches again.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/singletons/SceneSingleton.h"
#include "foundation/tests/ManualWorldTest.h"

using foundationtest::ManualWorldTest;
using Helper::Patterns::Singleton::SceneSingleton;

namespace gameplay {
// Lives in a named namespace, so the expected object name ~LevelsManager also shows that the
// namespace is left out of it.
class LevelsManager : public SceneSingleton<LevelsManager> {};
}  // namespace gameplay

namespace {

using gameplay::LevelsManager;

class SceneSingletonTest : public ManualWorldTest {};

TEST_F(SceneSingletonTest, ACopyOnAnInactiveObjectIsFoundAndNothingIsCreated) {
    auto* parent = Make("parent");
    auto* inner = Make("inner", parent)->AddComponent<LevelsManager>();
    parent->SetActive(false);
    EXPECT_EQ(&LevelsManager::Instance(), inner);
    EXPECT_TRUE(RootsNamed("~LevelsManager").empty());
    // The two objects are parent and inner, so the search added nothing.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(SceneSingletonTest, WithNoneAnywhereOneTildeObjectIsCreatedAndKeptUntilItsSceneIsUnloaded) {
    LevelsManager& made = LevelsManager::Instance();
    EXPECT_EQ(&LevelsManager::Instance(), &made);
    const auto roots = RootsNamed("~LevelsManager");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(&made.GetGameObject(), roots.front());
    EXPECT_EQ(&roots.front()->GetScene(), &world.Scenes().ActiveScene());  // not kept across loads
    EXPECT_EQ(world.ObjectCount(), 1u);

    world.Scenes().RegisterScene("Game", [](engine::Scene&) {});
    world.Scenes().LoadScene("Game");
    // By the end of this step the object created in the former scene is gone with it. The next
    // Instance() call must notice that and build a new one in Game.
    world.Step(0.1);
    EXPECT_TRUE(RootsNamed("~LevelsManager").empty());
    LevelsManager& remade = LevelsManager::Instance();
    EXPECT_EQ(RootsNamed("~LevelsManager").size(), 1u);
    EXPECT_EQ(remade.GetGameObject().GetScene().Name(), "Game");
}

TEST_F(SceneSingletonTest, TheNewestCreatedWinsOnceOneIsRegisteredAndNotBefore) {
    // Nothing registered: creation leaves the registration to the next search, which takes the first.
    auto* first = Make("first")->AddComponent<LevelsManager>();
    auto* second = Make("second")->AddComponent<LevelsManager>();
    EXPECT_EQ(&LevelsManager::Instance(), first);

    // Registered: a new one takes over; the old one is left alive and enabled.
    auto* third = Make("third")->AddComponent<LevelsManager>();
    EXPECT_EQ(&LevelsManager::Instance(), third);
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(first->GetGameObject().ActiveInHierarchy());
    EXPECT_NE(second, third);

    // A copy added to an inactive object gets no creation callback until it is activated.
    auto* sleeper = Make("sleeper");
    sleeper->SetActive(false);
    auto* fourth = sleeper->AddComponent<LevelsManager>();
    // fourth exists but its object has not been active yet, so third stays registered until the
    // activation below.
    EXPECT_EQ(&LevelsManager::Instance(), third);
    sleeper->SetActive(true);
    EXPECT_EQ(&LevelsManager::Instance(), fourth);
    EXPECT_TRUE(RootsNamed("~LevelsManager").empty());
}

TEST_F(SceneSingletonTest, ADestroyedRegistrationIsSearchedForAgain) {
    auto* first = Make("first")->AddComponent<LevelsManager>();
    auto* second = Make("second")->AddComponent<LevelsManager>();
    ASSERT_EQ(&LevelsManager::Instance(), first);
    // Destroys the component alone; its object stays. The next call must drop the dead
    // registration and find second, not create an object.
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(&LevelsManager::Instance(), second);
}

}  // namespace
