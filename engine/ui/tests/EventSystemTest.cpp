/*
 * Drives the event system and the Button and Toggle controls with simulated pointer input and
 * compares what arrives. Presses, releases and moves go in at screen points through the UiTest
 * helpers; recorders on two images write the events they receive into a journal owned by the
 * fixture, so one comparison checks both the receivers and the order. Journal, click counter and
 * change list live longer than one press and are cleared where the results of two presses must not
 * mix. The control tests reuse the same scene and add one object with an image and a canvas group.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/tests/UiTestSupport.h"

using namespace uitest;
using engine::PointerEventData;
using engine::Vector2;

namespace {

using Journal = std::vector<std::string>;

// Writes "name:Down", "name:Up" and "name:Click" for the events its object receives.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}
    std::function<void()> onDown;

    // The entry is written before onDown runs, so a callback that destroys this object can't lose
    // it.
    void OnPointerDown(const PointerEventData&) override {
        journal_.push_back(Name() + ":Down");
        if (onDown)
            onDown();
    }
    void OnPointerUp(const PointerEventData&) override { journal_.push_back(Name() + ":Up"); }
    void OnPointerClick(const PointerEventData&) override { journal_.push_back(Name() + ":Click"); }

private:
    Journal& journal_;
};

// The canvas centre is at screen (270, 480), so A covers x 20 to 220 and B x 320 to 520, both y
// 380 to 580. The recorders hold a reference to journal, which is already constructed when the
// constructor body runs.
class PointerEvents : public UiTest {
protected:
    PointerEvents() {
        engine::GameObject::Create("events")->AddComponent<engine::EventSystem>();
        canvas = MakeCanvas("canvas");
        a = MakeImage("A", &canvas->GetRectTransform(), {-150, 0}, {200, 200});
        b = MakeImage("B", &canvas->GetRectTransform(), {150, 0}, {200, 200});
        a->GetGameObject().AddComponent<Recorder>(journal);
        b->GetGameObject().AddComponent<Recorder>(journal);
        // Two children of A that handle nothing themselves.
        MakeImage("A.icon", &a->GetRectTransform(), {-50, 0}, {80, 80});
        MakeImage("A.label", &a->GetRectTransform(), {50, 0}, {80, 80});
    }

    engine::Canvas* canvas;
    engine::Image* a;
    engine::Image* b;
    Journal journal;
};

// 270 - 150 = 120. The point falls in the gap between A's children, which end at x 110 and start
// again at 130, so A itself is hit.
constexpr Vector2 kA{120, 480};
constexpr Vector2 kB{420, 480};
constexpr Vector2 kNothing{270, 900};  // only the canvas is there, and it has no graphic
constexpr Vector2 kAIcon{70, 480};
constexpr Vector2 kALabel{170, 480};

// The release goes to the object that took the press, wherever the pointer is by then; a click
// needs press and release to lead to the same handler. Icon and label are different objects, yet
// both lead up to A, so that pair still clicks.
TEST_F(PointerEvents, PressAndReleaseTruthTable) {
    const struct {
        const char* name;
        Vector2 down;
        Vector2 up;
        Journal events;
    } cases[] = {
        {"down and up on A", kA, kA, {"A:Down", "A:Up", "A:Click"}},
        {"down on A, up on B", kA, kB, {"A:Down", "A:Up"}},
        {"down on A, up on nothing", kA, kNothing, {"A:Down", "A:Up"}},
        {"down on nothing, up on A", kNothing, kA, {}},
        {"children of A bubble to A", kAIcon, kALabel, {"A:Down", "A:Up", "A:Click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Down(c.down);
        // Keeps the pointer held over a frame, unlike the Tap below.
        Frame();
        Up(c.up);
        EXPECT_EQ(journal, c.events);
    }
    journal.clear();
    Tap(kB);  // down and up within one frame
    EXPECT_EQ(journal, (Journal{"B:Down", "B:Up", "B:Click"}));
}

TEST_F(PointerEvents, ATargetDestroyedBeforeTheUpGetsNothingMore) {
    Down(kA);
    // The pressed object is gone when the release comes, so neither Up nor Click may follow,
    // although the pointer is still where A was.
    engine::Object::DestroyImmediate(&a->GetGameObject());
    Up(kA);
    EXPECT_EQ(journal, (Journal{"A:Down"}));

    // A handler may destroy its own object; the rest of the press runs on safely.
    journal.clear();
    b->GetGameObject().GetComponent<Recorder>()->onDown = [&] {
        engine::Object::Destroy(&b->GetGameObject());
    };
    Tap(kB);
    EXPECT_EQ(journal, (Journal{"B:Down", "B:Up", "B:Click"}));  // destruction waits for the frame's end
    journal.clear();
    // B was removed at the end of the previous tap's frame, so the same point now finds no
    // handler.
    Tap(kB);
    EXPECT_EQ(journal, Journal{});
}

TEST_F(PointerEvents, DisabledHandlersAreSkippedAndOnlyTheCurrentSystemSends) {
    // The icon would bubble to A, but A's recorder is disabled, so nobody receives the tap.
    a->GetGameObject().GetComponent<Recorder>()->SetEnabled(false);
    Tap(kAIcon);
    EXPECT_EQ(journal, Journal{});

    // A second event system changes nothing: only the current one sends.
    engine::GameObject::Create("second events")->AddComponent<engine::EventSystem>();
    Tap(kB);
    // If both systems sent events, each entry would appear twice.
    EXPECT_EQ(journal, (Journal{"B:Down", "B:Up", "B:Click"}));
}

TEST_F(PointerEvents, PointerOverUiFollowsThePointer) {
    engine::EventSystem* events = engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    Frame({engine::InputEvent::PointerMove(kA)});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Frame({engine::InputEvent::PointerMove(kNothing)});
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

// The control is centred at screen (270, 480 + 300) and covers y 730 to 830, clear of A and B,
// which end at 580. The group sits on the control's own object, so its switch acts on the control
// directly.
class Controls : public PointerEvents {
protected:
    Controls() {
        auto* rect = MakeRect("control", &canvas->GetRectTransform(), {0, 300}, {200, 100});
        image = rect->GetGameObject().AddComponent<engine::Image>();
        group = rect->GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    engine::Image* image;
    engine::CanvasGroup* group;
    static constexpr Vector2 kControl{270, 780};
};

TEST_F(Controls, ButtonClickTruthTable) {
    auto* button = image->GetGameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->OnClick.Subscribe([&] { ++clicks; });
    const struct {
        bool enabled, interactable, groupInteractable;
        int clicks;
    } cases[] = {
        {true, true, true, 1},
        {true, false, true, 0},
        {true, true, false, 0},
        {false, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.interactable << c.groupInteractable);
        clicks = 0;
        button->SetEnabled(c.enabled);
        button->SetInteractable(c.interactable);
        group->SetInteractable(c.groupInteractable);
        // Being enabled plays no part here: in the last row the button is disabled and gets no
        // click, yet still counts as interactable.
        EXPECT_EQ(button->IsInteractable(), c.interactable && c.groupInteractable);
        Tap(kControl);
        EXPECT_EQ(clicks, c.clicks);
    }
    // Pressed on the button and released beside it: no click.
    button->SetEnabled(true);
    button->SetInteractable(true);
    group->SetInteractable(true);
    clicks = 0;
    Down(kControl);
    Up(kA);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, ToggleTruthTable) {
    auto* toggle = image->GetGameObject().AddComponent<engine::Toggle>();
    std::vector<bool> changes;
    toggle->OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    Tap(kControl);
    EXPECT_TRUE(toggle->IsOn());
    Tap(kControl);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    changes.clear();
    group->SetInteractable(false);
    Tap(kControl);
    EXPECT_FALSE(toggle->IsOn());
    // The toggle's own switch goes off before the group's comes back on, so each of the two taps
    // is blocked by exactly one of them.
    toggle->SetInteractable(false);
    group->SetInteractable(true);
    Tap(kControl);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());

    // From code, whatever the interactable state: only changes are reported.
    toggle->SetIsOn(false);
    // The only call here that reports: the one before sets the value the toggle already has, the
    // next repeats true, and the last changes it silently. That leaves a single true in the list.
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(changes, std::vector<bool>{true});
}

}  // namespace
