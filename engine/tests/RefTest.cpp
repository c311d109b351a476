/*
 * Checks that Ref handles follow an object's lifetime without keeping it alive. A handle reads as
 * null once its target is destroyed, whether at once, at the end of a frame or together with its
 * world, and it must not match a newer object in the same slot. The remaining checks cover
 * conversion, equality and hashing.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;
using engine::GameObject;
using engine::Ref;

namespace {

using Handles = CoreTest;

TEST_F(Handles, ReadTheObjectUntilItsDestructionAndEmptyAfterwards) {
    GameObject* object = Make("x");
    Probe* probe = object->AddComponent<Probe>(journal);
    const Ref<GameObject> objectRef(object);
    const Ref<Probe> probeRef(probe);
    const Ref<engine::Transform> transformRef(&object->GetTransform());
    EXPECT_EQ(objectRef.Get(), object);
    EXPECT_EQ(probeRef->Label(), "x");

    engine::Object::Destroy(object);
    EXPECT_TRUE(objectRef);  // deferred: alive until the end of the frame
    world.Step(0.1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(transformRef);  // components die with their object
    EXPECT_EQ(probeRef.Get(), nullptr);
    // Access through a dead handle throws instead of dereferencing null.
    EXPECT_THROW(probeRef->Label(), std::logic_error);
    EXPECT_FALSE(probeRef.IsEmpty());  // it named something; an empty handle never did
    EXPECT_TRUE(Ref<Probe>().IsEmpty());

    Probe* second = MakeProbe("y");
    const Ref<Probe> secondRef(second);
    // Only the component is destroyed here, so its object can still be found by name below.
    engine::Object::DestroyImmediate(second);
    EXPECT_FALSE(secondRef);  // at once
    EXPECT_NE(GameObject::Find("y"), nullptr);
}

TEST_F(Handles, NeverReachAnObjectThatReusedTheirSlot) {
    std::vector<Ref<GameObject>> old;
    for (int i = 0; i < 8; ++i)
        old.emplace_back(Make("old"));
    // The whole first batch is freed before the second is made, so that there are slots to reuse.
    for (auto& ref : old)
        engine::Object::DestroyImmediate(ref.Get());
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 8; ++i)
        fresh.emplace_back(Make("fresh"));  // the freed slots are taken again
    for (const auto& ref : old) {
        EXPECT_FALSE(ref);
        for (const auto& other : fresh)
            EXPECT_FALSE(ref == other);
    }
    for (const auto& ref : fresh)
        EXPECT_EQ(ref->Name(), "fresh");
}

TEST_F(Handles, CompareByIdentityConvertLikePointersAndHash) {
    GameObject* object = Make("x");
    Probe* probe = object->AddComponent<Probe>(journal);
    const Ref<engine::Component> asBase = Ref<Probe>(probe);
    EXPECT_TRUE(asBase == Ref<engine::Component>(probe));
    EXPECT_FALSE(asBase == Ref<engine::Component>(&object->GetTransform()));
    EXPECT_EQ(engine::RefCast<Probe>(asBase).Get(), probe);
    // A cast to a type that the target does not have gives an empty handle, not one that merely
    // reads as null.
    EXPECT_TRUE(engine::RefCast<engine::Transform>(asBase).IsEmpty());
    EXPECT_TRUE(Ref<Probe>(nullptr).IsEmpty());

    // Both handles name the same component, so they must be equal and hash alike to collapse into
    // one entry.
    std::unordered_set<Ref<engine::Component>> set{asBase, Ref<engine::Component>(probe)};
    EXPECT_EQ(set.size(), 1u);
}

TEST(HandlesAcrossWorlds, ReadEmptyOnceTheirWorldIsGone) {
    Ref<GameObject> ref;
    {
        engine::World world(std::make_shared<engine::ManualClock>());
        // The handle is declared outside the block and so outlives the world that owns its target.
        ref = world.CreateGameObject("x");
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

}  // namespace
