/*
 * Checks transforms: how local poses combine into world poses, how reparenting treats them, and
 * how the tree keeps its order. The pose tests use a parent that is moved, turned and scaled at
 * once, so a step left out or done in the wrong order gives a different point. Values are compared
 * with a tolerance because they pass through float rotations. The hierarchy tests build on earlier
 * steps within the same test, so the expected indices depend on the moves made before them.
 */
#include <gtest/gtest.h>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// Compares component by component, so a failure shows which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negative describe the same rotation, so the absolute dot product is
// compared with 1. Normalizing first keeps the length of either input out of the result.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a.Normalized(), b.Normalized())), 1.0f, 1e-5f);
}

class Transforms : public CoreTest {
protected:
    // parent at (1, 2, 3), turned a quarter about +y (its forward is world +x), scaled (2, 2, 2)
    Transform& MakeParent() {
        Transform& parent = Make("parent")->GetTransform();
        parent.SetLocalPosition({1, 2, 3});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale({2, 2, 2});
        return parent;
    }
};

TEST_F(Transforms, WorldPoseComposesThroughTheParentChain) {
    Transform& parent = MakeParent();
    Transform& child = Make("child", &parent.GetGameObject())->GetTransform();
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then the turn, then the offset: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    ExpectNear(child.Position(), {3, 2, 3});  // one local unit forward = 2 world units along +x
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.Right(), {0, 0, -1});
    ExpectNear(child.Up(), {0, 1, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.EulerAngles(), {0, 90, 0});

    // The last row uses all three axes: (0.5, -1, 2) scales to (1, -2, 4), turns to (4, -2, -1)
    // and, added to the child's (3, 2, 3), gives (7, 0, 2).
    const struct {
        Vector3 local;
        Vector3 world;
    } points[] = {
        {{0, 0, 0}, {3, 2, 3}}, {{1, 0, 0}, {3, 2, 1}}, {{0, 1, 0}, {3, 4, 3}}, {{0.5f, -1, 2}, {7, 0, 2}}};
    for (const auto& p : points) {
        ExpectNear(child.TransformPoint(p.local), p.world);
        ExpectNear(child.InverseTransformPoint(p.world), p.local);
    }
    // Directions ignore position and scale, so the result keeps length 1 despite the parent's
    // factor of 2.
    ExpectNear(child.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(child.LocalToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {3, 2, 3});

    // The cached world pose follows a change of an ancestor.
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.Position(), {2, 0, 0});

    child.SetPosition({5, 5, 5});
    ExpectNear(child.Position(), {5, 5, 5});
    child.SetRotation(Quaternion::Euler(30, 0, 0));
    ExpectSameRotation(child.Rotation(), Quaternion::Euler(30, 0, 0));
    // The local rotation has to cancel the parent's quarter turn: -90 degrees about y, which is
    // reported as 270.
    ExpectNear(child.LocalEulerAngles(), {30, 270, 0}, 1e-3f);
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    Transform& parent = MakeParent();
    // Both rounds start from the same pose and use the same parent; only the flag differs.
    for (const bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld);
        Transform& t = Make("t")->GetTransform();
        t.SetLocalPosition({4, 0, 0});
        t.SetLocalEulerAngles({0, 0, 45});
        t.SetLocalScale({4, 2, 1});
        ASSERT_TRUE(t.SetParent(&parent, keepWorld));
        if (keepWorld) {
            ExpectNear(t.Position(), {4, 0, 0});
            ExpectSameRotation(t.Rotation(), Quaternion::Euler(0, 0, 45));
            ExpectNear(t.LossyScale(), {4, 2, 1});
            // The parent's scale of 2 is divided out so that the world scale (4, 2, 1) stays as it
            // was.
            ExpectNear(t.LocalScale(), {2, 1, 0.5f});
        } else {
            ExpectNear(t.LocalPosition(), {4, 0, 0});
            ExpectNear(t.LocalScale(), {4, 2, 1});
            // The unchanged local position now counts from the parent: 8 units along its right,
            // which is world -z, from (1, 2, 3) to (1, 2, -5).
            ExpectNear(t.Position(), parent.TransformPoint({4, 0, 0}));
        }
        EXPECT_EQ(t.Parent(), &parent);
    }
}

TEST_F(Transforms, HierarchyOrderAndLookups) {
    GameObject* root = Make("root");
    Transform& r = root->GetTransform();
    Transform& a = Make("a", root)->GetTransform();
    Transform& b = Make("b", root)->GetTransform();
    Transform& c = Make("c", root)->GetTransform();
    Transform& grandchild = Make("g", &a.GetGameObject())->GetTransform();
    EXPECT_EQ(r.ChildCount(), 3);
    EXPECT_EQ(r.GetChild(1), &b);
    // An index past the end or below zero gives null.
    EXPECT_EQ(r.GetChild(3), nullptr);
    EXPECT_EQ(r.GetChild(-1), nullptr);
    EXPECT_EQ(r.Find("c"), &c);
    EXPECT_EQ(r.Find("g"), nullptr);  // direct children only
    EXPECT_EQ(&grandchild.Root(), &r);
    EXPECT_TRUE(grandchild.IsChildOf(r));
    EXPECT_FALSE(r.IsChildOf(grandchild));

    // The order becomes c, a, b.
    c.SetAsFirstSibling();
    EXPECT_EQ(r.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // With three children the index is limited to 2, which leaves c, b, a.
    a.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(r.GetChild(2), &a);
    EXPECT_EQ(b.GetSiblingIndex(), 1);

    // Roots have an order among the scene's roots.
    Transform& other = Make("other")->GetTransform();
    EXPECT_EQ(other.GetSiblingIndex(), 1);
    other.SetAsFirstSibling();
    EXPECT_EQ(world.Scenes().ActiveScene().GetRootGameObjects().front(), &other.GetGameObject());

    engine::ScopedLogCapture log;
    // Both refused calls return false, log one error apiece and leave the root without a parent.
    EXPECT_FALSE(r.SetParent(&grandchild));  // a cycle
    EXPECT_FALSE(r.SetParent(&r));
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u);
    EXPECT_EQ(r.Parent(), nullptr);

    // Passing null makes a root: b and c stay behind, and the scene now has other, root and a. The
    // grandchild moves along with a and is not counted.
    ASSERT_TRUE(a.SetParent(nullptr));
    EXPECT_EQ(r.ChildCount(), 2);
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 3u);
}

TEST_F(Transforms, ReparentingChangesActivityAndScene) {
    GameObject* inactive = Make("inactive");
    inactive->SetActive(false);
    Probe* probe = MakeProbe("mover");
    // Drops the lines from the probe's creation, so the next Take shows reparenting alone.
    journal.Take();

    // Activity is worked out again during the call, so OnDisable and later OnEnable arrive without
    // a Step, and coming back does not run Awake again.
    probe->GetTransform().SetParent(&inactive->GetTransform());
    EXPECT_FALSE(probe->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(journal.Take(), (Lines{"mover:OnDisable"}));
    probe->GetTransform().SetParent(nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"mover:OnEnable"}));

    GameObject* kept = Make("kept");
    engine::Object::KeepAcrossSceneLoads(kept);
    // A child belongs to its parent's scene, so moving it under a kept root makes it persistent
    // too.
    probe->GetTransform().SetParent(&kept->GetTransform());
    EXPECT_TRUE(probe->GetGameObject().GetScene().IsPersistent());
}

}  // namespace
