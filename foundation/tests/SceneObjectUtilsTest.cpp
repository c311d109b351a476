/*
 * Checks that the search for components of one type reaches inactive objects and objects kept
 * across scene loads, and that its order is fixed. Tests build a small hierarchy and compare the
 * names of the owning objects, in the order found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/helpers/SceneObjectUtils.h"
#include "foundation/tests/ManualWorldTest.h"

using foundationtest::ManualWorldTest;
using Helper::Utility::SceneObjectUtils;

namespace {

class Marker : public engine::Component {};
class Other : public engine::Component {};

class SceneObjectUtilsTest : public ManualWorldTest {
protected:
    // An object carrying two markers contributes its name twice, so duplicates and their position
    // can be checked.
    std::vector<std::string> NamesFound() {
        std::vector<std::string> names;
        for (Marker* marker : SceneObjectUtils::FindObjectsOfTypeAll<Marker>())
            names.push_back(marker->Name());
        return names;
    }
};

TEST_F(SceneObjectUtilsTest, CollectsEveryComponentSceneBySceneRootByRootDepthFirstInactiveIncluded) {
    auto* kept = Make("kept");
    kept->AddComponent<Marker>();
    engine::Object::KeepAcrossSceneLoads(kept);  // the persistent scene comes after the active one

    auto* a = Make("a");
    a->AddComponent<Other>();
    auto* a1 = Make("a1", a);
    a1->AddComponent<Marker>();
    a1->AddComponent<Marker>();  // two on one object: both, in the order added
    a1->SetActive(false);
    Make("a1x", a1)->AddComponent<Marker>();  // under an inactive parent
    Make("a2", a)->AddComponent<Marker>();
    auto* b = Make("b");
    b->AddComponent<Marker>();
    b->SetActive(false);
    Make("doomed")->AddComponent<Marker>();
    engine::Object::DestroyImmediate(engine::GameObject::Find("doomed"));

    // Under a, a1 comes first with its two markers, then its child a1x, then a2; b follows as the
    // next root. kept was created first but is last because its scene is. a itself has no Marker,
    // and doomed is already destroyed.
    EXPECT_EQ(NamesFound(), (std::vector<std::string>{"a1", "a1", "a1x", "a2", "b", "kept"}));
    EXPECT_TRUE(SceneObjectUtils::FindObjectsOfTypeAll<Marker>().front()->Enabled());
}

TEST_F(SceneObjectUtilsTest, AnEmptyWorldGivesAnEmptyList) {
    EXPECT_TRUE(NamesFound().empty());
}

}  // namespace
