/*
 * Tests input at three levels. InputState is fed events directly and must turn them into per-frame
 * edges and held states; InputScript is asked which events are due at a given frame and time; the
 * static Input facade joins both, applying queued and scripted events when a frame begins.
 * BeginFrame opens a new frame and clears the previous one's edges, so the order of BeginFrame,
 * events and queries decides what each check sees. The facade tests share static state and
 * therefore reset it before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

using engine::Input;
using engine::InputEvent;
using engine::InputScript;
using engine::InputState;
using engine::KeyCode;
using engine::Vector2;

namespace {

// Pressed and released are edges that last one frame, while held is the state after the frame's
// last event. All three can be true together, as when a held pointer goes up and down again in one
// frame.
struct PointerExpectation {
    bool pressed;
    bool released;
    bool held;
};

// Each row: the pointer's state before the frame, the frame's events, what the frame reports.
TEST(InputState, PointerFollowsTheEdgeRules) {
    struct Case {
        const char* name;
        bool heldBefore;
        std::vector<InputEvent> events;
        PointerExpectation expected;
    };
    const Vector2 p{10, 20};
    const Case cases[] = {
        {"down", false, {InputEvent::PointerDown(p)}, {true, false, true}},
        {"down while held", true, {InputEvent::PointerDown(p)}, {false, false, true}},
        {"up while held", true, {InputEvent::PointerUp(p)}, {false, true, false}},
        {"up without a press", false, {InputEvent::PointerUp(p)}, {false, false, false}},
        {"down and up in one frame",
         false,
         {InputEvent::PointerDown(p), InputEvent::PointerUp(p)},
         {true, true, false}},
        {"up and down again",
         true,
         {InputEvent::PointerUp(p), InputEvent::PointerDown(p)},
         {true, true, true}},
        {"held, nothing new", true, {}, {false, false, true}},
        {"move only", false, {InputEvent::PointerMove(p)}, {false, false, false}},
    };
    for (const Case& c : cases) {
        InputState state;
        if (c.heldBefore) {
            // The earlier press is applied before BeginFrame, which clears its edge and leaves
            // just the held state. Applied after it, the press would show up as new in the tested
            // frame.
            state.Apply(InputEvent::PointerDown({0, 0}));
        }
        state.BeginFrame();
        for (const InputEvent& event : c.events) {
            state.Apply(event);
        }
        EXPECT_EQ(state.PointerPressedThisFrame(), c.expected.pressed) << c.name;
        EXPECT_EQ(state.PointerReleasedThisFrame(), c.expected.released) << c.name;
        EXPECT_EQ(state.PointerHeld(), c.expected.held) << c.name;
        // The pointer counts as a single touch while held and as none otherwise.
        EXPECT_EQ(state.TouchCount(), c.expected.held ? 1 : 0) << c.name;
    }
}

TEST(InputState, PositionTracksMovesButNotAnIgnoredRelease) {
    InputState state;
    // Moves update the position even when nothing is pressed.
    state.Apply(InputEvent::PointerMove({5, 6}));
    EXPECT_EQ(state.PointerPosition(), Vector2(5, 6));
    state.Apply(InputEvent::PointerUp({50, 60}));  // no press: ignored entirely
    EXPECT_EQ(state.PointerPosition(), Vector2(5, 6));
    state.Apply(InputEvent::PointerDown({1, 2}));
    state.Apply(InputEvent::PointerMove({3, 4}));
    EXPECT_EQ(state.PointerPosition(), Vector2(3, 4));
    // A release that matches a press does move the pointer to its own position, unlike the ignored
    // one above.
    state.Apply(InputEvent::PointerUp({7, 8}));
    EXPECT_EQ(state.PointerPosition(), Vector2(7, 8));
}

TEST(InputState, KeysReportDownOnceAndIgnoreUnmatchedUps) {
    InputState state;
    state.BeginFrame();
    state.Apply(InputEvent::KeyDown(KeyCode::Z));
    EXPECT_TRUE(state.KeyDownThisFrame(KeyCode::Z));
    EXPECT_TRUE(state.KeyHeld(KeyCode::Z));
    EXPECT_FALSE(state.KeyDownThisFrame(KeyCode::C));

    state.BeginFrame();
    // A second down for a key already held makes no new edge, and an up for a key that is not held
    // makes none either.
    state.Apply(InputEvent::KeyDown(KeyCode::Z));  // repeat
    state.Apply(InputEvent::KeyUp(KeyCode::C));    // never pressed
    EXPECT_FALSE(state.KeyDownThisFrame(KeyCode::Z));
    EXPECT_TRUE(state.KeyHeld(KeyCode::Z));
    EXPECT_FALSE(state.KeyUpThisFrame(KeyCode::C));

    state.BeginFrame();
    state.Apply(InputEvent::KeyUp(KeyCode::Z));
    state.Apply(InputEvent::KeyDown(KeyCode::RightArrow));
    state.Apply(InputEvent::KeyUp(KeyCode::RightArrow));
    EXPECT_TRUE(state.KeyUpThisFrame(KeyCode::Z));
    EXPECT_FALSE(state.KeyHeld(KeyCode::Z));
    EXPECT_TRUE(state.KeyDownThisFrame(KeyCode::RightArrow));  // both edges of a quick press report
    EXPECT_TRUE(state.KeyUpThisFrame(KeyCode::RightArrow));

    state.BeginFrame();
    EXPECT_FALSE(state.KeyUpThisFrame(KeyCode::Z));
    EXPECT_FALSE(state.KeyDownThisFrame(KeyCode::RightArrow));
    // None and Count are no real keys; asking about them gives false.
    EXPECT_FALSE(state.KeyHeld(KeyCode::None));
    EXPECT_FALSE(state.KeyHeld(KeyCode::Count));
}

class InputFacadeTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputFacadeTest, ScriptedEventsArriveInTheirFrameOrAtTheirTime) {
    InputScript script;
    // Events can be tied to a frame number or to a time in seconds, and one script may mix the
    // two.
    script.AtFrame(2, InputEvent::PointerDown({100, 200}))
        .AtTime(0.25, InputEvent::KeyDown(KeyCode::Space))
        .AtFrame(4, InputEvent::PointerUp({110, 210}));
    Input::SetScript(std::move(script));

    // Nothing is due at frame 1 and time 0, so the pointer stays up.
    Input::BeginFrame(1, 0.0);
    EXPECT_FALSE(Input::GetPointer());
    Input::BeginFrame(2, 0.1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(100, 200));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Input::BeginFrame(3, 0.25);  // exactly at its time
    // The press edge from frame 2 is gone, but the touch count of 1 shows the pointer is still
    // held.
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Frame 4 is skipped: its release arrives with the next frame that runs.
    Input::BeginFrame(5, 0.4);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(110, 210));
    EXPECT_EQ(Input::TouchCount(), 0);
    // No key-up was scripted, so Space pressed in frame 3 is still held.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputFacadeTest, EventsDueTogetherApplyInTheOrderAdded) {
    InputScript script;
    // The order matters here: if the release were applied first, it would be ignored for lack of a
    // press, and the pointer would end the frame held.
    script.AtFrame(1, InputEvent::PointerDown({1, 1})).AtTime(0.0, InputEvent::PointerUp({2, 2}));
    Input::SetScript(std::move(script));
    Input::BeginFrame(1, 0.0);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST(InputScriptTest, EventsWaitForTheirFrameAndComeOutInTheOrderAdded) {
    InputScript script;
    script.AtFrame(5, InputEvent::KeyDown(KeyCode::A))
        .AtFrame(2, InputEvent::KeyDown(KeyCode::B))
        .AtTime(0.5, InputEvent::KeyDown(KeyCode::C))
        .AtFrame(9, InputEvent::KeyDown(KeyCode::D))
        .AtFrame(2, InputEvent::KeyDown(KeyCode::E));
    // Reduces events to their key codes, so that each batch can be compared as a plain list.
    const auto keys = [](const std::vector<InputEvent>& events) {
        std::vector<KeyCode> codes;
        for (const InputEvent& e : events)
            codes.push_back(e.key);
        return codes;
    };
    EXPECT_EQ(keys(script.TakeDue(1, 0.0)), std::vector<KeyCode>{});
    // Frame 6 at 0.5 s: everything due so far, in the order it was added, not by frame.
    EXPECT_EQ(keys(script.TakeDue(6, 0.5)),
              (std::vector<KeyCode>{KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::E}));
    // D, set for frame 9, is still waiting. Events already taken do not come out again, so the
    // next call returns D alone.
    EXPECT_FALSE(script.Empty());
    EXPECT_EQ(keys(script.TakeDue(9, 0.6)), std::vector<KeyCode>{KeyCode::D});
    EXPECT_TRUE(script.Empty());
}

TEST_F(InputFacadeTest, TapAndDragHelpersSpreadOverFrames) {
    InputScript script;
    // The tap presses in frame 1 and releases in frame 2. The drag presses in frame 3, moves in
    // frames 4 to 6 and releases in frame 7, four frames after its press. Each frame covers a
    // quarter of the way: 40 / 4 = 10 across and 80 / 4 = 20 down.
    script.Tap(1, {5, 5}).Drag(3, {0, 0}, {40, 80}, 4);
    Input::SetScript(std::move(script));

    std::vector<Vector2> positions;
    std::vector<bool> held;
    for (int frame = 1; frame <= 7; ++frame) {
        // Time stays at 0, so the frame number alone decides what is due.
        Input::BeginFrame(frame, 0.0);
        positions.push_back(Input::PointerPosition());
        held.push_back(Input::GetPointer());
    }
    // The entry for frame 2 is false because the tap has been released and the drag has not begun;
    // the position stays at the tap's point until frame 3.
    EXPECT_EQ(held, (std::vector<bool>{true, false, true, true, true, true, false}));
    EXPECT_EQ(positions,
              (std::vector<Vector2>{{5, 5}, {5, 5}, {0, 0}, {10, 20}, {20, 40}, {30, 60}, {40, 80}}));
}

TEST_F(InputFacadeTest, QueuedEventsApplyAtTheNextFrameAndResetForgetsEverything) {
    Input::Queue(InputEvent::PointerDown({3, 4}));
    Input::Queue(InputEvent::KeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetPointer());  // nothing before the frame starts
    Input::BeginFrame(1, 0.0);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    InputScript script;
    script.AtFrame(5, InputEvent::KeyDown(KeyCode::A));
    // At the reset there is a held pointer, a held key, a waiting script and a queued event, so
    // each kind of state must be dropped.
    Input::SetScript(std::move(script));
    Input::Queue(InputEvent::KeyDown(KeyCode::B));
    Input::Reset();
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Frame 5 is when the scripted A would have come due and the queued B would have been applied,
    // so both staying up shows that neither source survived.
    Input::BeginFrame(5, 0.0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
}

}  // namespace
