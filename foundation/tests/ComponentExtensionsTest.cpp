/*
 * Checks how routines are started, replaced, stopped and scheduled through a component, in a world
 * whose frames are stepped by hand. Journal entries carry the number of the frame they were
 * written in, so comparing the journal checks order and timing together. Helper coroutines write
 * to it as they start, end and are torn down, and callbacks made by Note write to it when a wait
 * is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/tests/ManualWorldTest.h"
#include "foundation/timing/ComponentExtensions.h"

using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using foundationtest::ManualWorldTest;
using Lines = std::vector<std::string>;

namespace {

class Host : public engine::Component {};

std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

// Notes its start, its end, and when its frame goes (also when it is stopped).
struct Farewell {
    Lines& journal;
    std::string name;
    ~Farewell() { journal.push_back(At(name + " gone")); }
};

// The name is taken by value because the coroutine outlives the call, and a reference to the
// caller's temporary would dangle after the first wait. The journal is only referenced, so it must
// outlive the routine.
Routine Noted(Lines& journal, std::string name, double seconds) {
    const Farewell farewell{journal, name};
    journal.push_back(At(name + " start"));
    co_await engine::WaitForSeconds(seconds);
    journal.push_back(At(name + " end"));
}

class ComponentExtensionsTest : public ManualWorldTest {
protected:
    Host* host = Make("host")->AddComponent<Host>();
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(At(what)); };
    }
};

TEST_F(ComponentExtensionsTest, StartCoroutineSafelyStopsTheSlotsRoutineBeforeStartingTheNextOne) {
    RoutineSlot slot;
    EXPECT_FALSE(slot.HoldsRoutine());
    ComponentExtensions::StartCoroutineSafely(*host, slot, Noted(journal, "first", 0.3));
    const RoutineHandle first = slot.Handle();
    world.Step(0.1);
    // The new coroutine object is built before the old routine is stopped, but its body does not
    // run until it is started. That is why first gone@1 comes before second start@1.
    ComponentExtensions::StartCoroutineSafely(*host, slot, Noted(journal, "second", 0.1));
    EXPECT_EQ(journal, (Lines{"first start@0", "first gone@1", "second start@1"}));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(slot.Handle().IsRunning());
    EXPECT_FALSE(slot.Handle() == first);

    Frames(4, 0.1);
    EXPECT_EQ(journal.back(), "second gone@2");
    EXPECT_TRUE(slot.HoldsRoutine());  // an ended routine stays in its slot until it is emptied
    ComponentExtensions::StartCoroutineSafely(*host, slot, Noted(journal, "third", 0.1));
    EXPECT_EQ(journal.back(), "third start@5");
}

TEST_F(ComponentExtensionsTest, StopCoroutineSafelyEmptiesASlotButLeavesAHandleAsItWas) {
    RoutineSlot slot;
    ComponentExtensions::StopCoroutineSafely(*host, slot);  // empty: nothing
    ComponentExtensions::StartCoroutineSafely(*host, slot, Noted(journal, "slotted", 0.2));
    const RoutineHandle handle = host->StartRoutine(Noted(journal, "handled", 0.2));
    ComponentExtensions::StopCoroutineSafely(*host, RoutineHandle{});  // empty: nothing

    ComponentExtensions::StopCoroutineSafely(*host, slot);
    EXPECT_FALSE(slot.HoldsRoutine());
    // Stopping through a handle ends the routine but leaves the handle pointing at it: not empty,
    // yet no longer running. A slot is reset instead.
    ComponentExtensions::StopCoroutineSafely(*host, handle);
    EXPECT_FALSE(handle.IsEmpty());
    EXPECT_FALSE(handle.IsRunning());
    Frames(3, 0.1);
    EXPECT_EQ(journal, (Lines{"slotted start@0", "handled start@0", "slotted gone@0", "handled gone@0"}));
}

TEST_F(ComponentExtensionsTest, InvokeRunsTheActionOnceTheWaitIsOverAndDiesWithItsComponent) {
    ComponentExtensions::Invoke(*host, 0.2f, Note("delay"));
    // The predicate holds a reference to this flag, so the flag has to live until the condition is
    // met in frame 5.
    bool open = false;
    const RoutineHandle condition =
        ComponentExtensions::Invoke(*host, engine::WaitUntil([&] { return open; }), Note("condition"));
    const RoutineHandle real =
        ComponentExtensions::Invoke(*host, engine::WaitForRealSeconds(0.1), Note("real"));
    const RoutineHandle stopped =
        ComponentExtensions::Invoke(*host, engine::WaitForNextFrame(), Note("stopped"));
    ComponentExtensions::StopCoroutineSafely(*host, stopped);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(condition.IsRunning());

    // Frames 1 and 2 add no scaled time, so only the real-time wait ends, in frame 1. The 0.2 s
    // delay then uses frames 3 and 4, and the condition follows in frame 5.
    Time::SetTimeScale(0.0f);
    Frames(2, 0.1);
    Time::SetTimeScale(1.0f);
    Frames(2, 0.1);
    open = true;
    world.Step(0.1);
    EXPECT_EQ(journal, (Lines{"real@1", "delay@4", "condition@5"}));

    journal.clear();
    ComponentExtensions::Invoke(*host, 0.1f, Note("orphan"));
    engine::Object::Destroy(&host->GetGameObject());
    Frames(3, 0.1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ComponentExtensionsTest, InvokeRefusesAnEmptyAction) {
    ComponentExtensions::Invoke(*host, 0.1f, nullptr);
    EXPECT_TRUE(ComponentExtensions::Invoke(*host, engine::WaitForNextFrame(), nullptr).IsEmpty());
    EXPECT_EQ(log.Messages(engine::LogType::Error), (Lines{"ComponentExtensions::Invoke needs an action",
                                                           "ComponentExtensions::Invoke needs an action"}));
    // Stepping past both waits shows that nothing was scheduled; calling an empty std::function
    // would throw.
    EXPECT_NO_THROW(Frames(2, 0.1));
}

}  // namespace
