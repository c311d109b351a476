/*
 * Checks how objects and components are found and how messages are addressed by object name. One
 * fixture builds a small tree with active, inactive and persistent parts, and numbers its markers
 * so that a plain list of ids shows both which components a search found and in what order. World
 * searches walk the active scene's roots depth first and then the persistent scene, while object
 * searches start at a given object and go down or up. The message test shows that sending only
 * queues, with delivery left to the next Step.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/tests/CoreTestSupport.h"

using namespace coretest;
using engine::GameObject;
using engine::LayerMask;

namespace {

class Marker : public engine::Component {
public:
    explicit Marker(int id_) : id(id_) {}
    int id;
};

// Keeps the order of the search result, since the order is part of what the tests compare. The
// pointers must not be null.
std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (const Marker* m : markers)
        ids.push_back(m->id);
    return ids;
}

// Scene order: active scene roots r1 (child c1 inactive, holding c2), r2 (inactive), r3; then the
// persistent scene's root p. Marker ids give the depth-first order.
class Searches : public CoreTest {
protected:
    void SetUp() override {
        GameObject* r1 = Make("r1");
        r1->AddComponent<Marker>(1);
        GameObject* c1 = Make("c1", r1);
        c1->AddComponent<Marker>(2);
        // This object is never switched off itself. It becomes inactive through c1 below, which
        // tells a hierarchy check from a check of the object's own flag.
        Make("c2", c1)->AddComponent<Marker>(3);
        c1->SetActive(false);
        GameObject* r2 = Make("r2");
        r2->AddComponent<Marker>(4);
        r2->SetActive(false);
        GameObject* r3 = Make("r3");
        r3->AddComponent<Marker>(5)->SetEnabled(false);  // enabled flags do not matter to searches
        r3->AddComponent<Marker>(6);
        r3->SetTag("Player");
        GameObject* p = Make("p");
        p->AddComponent<Marker>(7);
        p->SetTag("Player");
        // Moves p out of the active scene, so its marker 7 comes last in world searches.
        engine::Object::KeepAcrossSceneLoads(p);
        Make("last")->SetTag("Player");  // made after p: an active-scene root, so it comes before p
    }
};

TEST_F(Searches, WorldSearchesFollowSceneOrderAndSkipInactiveObjectsUnlessAsked) {
    // Left out are 2 and 4, whose objects are switched off, and 3, whose parent is. Marker 5 stays
    // although it is disabled.
    EXPECT_EQ(Ids(engine::Object::FindObjectsOfType<Marker>()), (std::vector<int>{1, 5, 6, 7}));
    EXPECT_EQ(Ids(engine::Object::FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(engine::Object::FindObjectOfType<Marker>()->id, 1);
    EXPECT_EQ(engine::Object::CountObjectsOfType<Marker>(), 4u);
    EXPECT_EQ(engine::Object::CountObjectsOfType<Marker>(true), 7u);
    // Having no match gives null even with inactive objects included.
    EXPECT_EQ(engine::Object::FindObjectOfType<Probe>(true), nullptr);

    EXPECT_EQ(GameObject::Find("r3")->Name(), "r3");
    EXPECT_EQ(GameObject::Find("c2"), nullptr);  // under an inactive parent
    EXPECT_EQ(GameObject::Find("p")->Name(), "p");
    // The single lookup returns the first object of the same order that the list below follows.
    EXPECT_EQ(GameObject::FindWithTag("Player")->Name(), "r3");
    std::vector<std::string> tagged;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Player"))
        tagged.push_back(g->Name());
    EXPECT_EQ(tagged, (Lines{"r3", "last", "p"}));
    EXPECT_EQ(GameObject::FindWithTag("Respawn"), nullptr);
}

TEST_F(Searches, ObjectSearchesCoverTheObjectAndItsDescendantsOrAncestors) {
    GameObject* r1 = GameObject::Find("r1");
    EXPECT_EQ(Ids(r1->GetComponentsInChildren<Marker>()), (std::vector<int>{1}));
    EXPECT_EQ(Ids(r1->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
    // Reached through the transforms, because a lookup by name skips objects that are inactive in
    // the hierarchy.
    GameObject* c2 = &r1->GetTransform().GetChild(0)->GetChild(0)->GetGameObject();
    EXPECT_EQ(c2->GetComponentInChildren<Marker>(), nullptr);  // itself inactive in hierarchy
    EXPECT_EQ(c2->GetComponentInChildren<Marker>(true)->id, 3);
    // The upward search begins at the object itself, so it stops at marker 3 before it gets to c1
    // or r1.
    EXPECT_EQ(c2->GetComponentInParent<Marker>(true)->id, 3);
    EXPECT_EQ(c2->GetComponent<Marker>()->GetComponentInParent<Marker>()->id, 1);  // skips inactive c2, c1
    EXPECT_EQ(Ids(GameObject::Find("r3")->GetComponents<Marker>()), (std::vector<int>{5, 6}));
    EXPECT_EQ(GameObject::Find("r3")->GetComponent<Probe>(), nullptr);
}

// Unknown names give -1 and unnamed or out-of-range numbers give an empty string, so neither
// lookup needs a check beforehand.
TEST(Layers, NamesNumbersAndMasks) {
    const struct {
        const char* name;
        int layer;
    } layers[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                  {"UI", 5},      {"TouchArea", 8},     {"Sponge", 9},         {"Node", 10}};
    for (const auto& l : layers) {
        EXPECT_EQ(LayerMask::NameToLayer(l.name), l.layer) << l.name;
        EXPECT_EQ(LayerMask::LayerToName(l.layer), l.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Number 3 is within range but has no name; 32 is past the last bit of a 32-bit mask.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::GetMask("TouchArea"), 1 << 8);
    // Unknown names add no bit: the result is 512 + 1024 = 1536, as if "Nope" had not been passed.
    EXPECT_EQ(LayerMask::GetMask("Sponge", "Node", "Nope"), (1 << 9) | (1 << 10));
    EXPECT_EQ(LayerMask::GetMask(), 0);
}

// Registers its handlers in the constructor, one taking the message text and one taking nothing.
// The label is copied into them but the log is held by reference, so the vector must outlive the
// last delivery.
class Receiver : public engine::Component {
public:
    Receiver(std::vector<std::string>& log, std::string label) {
        AcceptMessage("OnAdLoad",
                      [&log, label](const std::string& arg) { log.push_back(label + ":" + arg); });
        AcceptMessage("TriggerOnPause", [&log, label] { log.push_back(label + ":pause"); });
    }
};

TEST_F(CoreTest, MessagesByObjectNameArriveAtTheNextDrainOnTheMainThread) {
    std::vector<std::string> received;
    GameObject* target = Make("Veko");
    target->AddComponent<Receiver>(received, "first");
    target->AddComponent<Probe>(journal);                                   // takes no messages
    target->AddComponent<Receiver>(received, "second")->SetEnabled(false);  // disabled ones still receive
    engine::Object::KeepAcrossSceneLoads(target);

    // Sent from a second thread and joined before the next send, which fixes the queue order that
    // the expected lines rely on.
    std::thread native([&] { world.SendMessage("Veko", "OnAdLoad", "{\"id\":1}"); });
    native.join();
    world.SendMessage("Veko", "TriggerOnPause");
    // Sending delivers nothing by itself, not even from the thread that runs the frames.
    EXPECT_TRUE(received.empty());
    world.Step(0.1);
    // One message reaches both receivers, in the order they were added, before the next message is
    // handled.
    EXPECT_EQ(received, (Lines{"first:{\"id\":1}", "second:{\"id\":1}", "first:pause", "second:pause"}));

    // Messages that cannot be delivered are reported as warnings when the queue is drained, so the
    // log is read after the Step.
    engine::ScopedLogCapture log;
    world.SendMessage("Veko", "Unknown");
    world.SendMessage("Nobody", "OnAdLoad", "x");
    world.Step(0.1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no receiver"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Nobody"));
}

}  // namespace
