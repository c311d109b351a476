/*
 * Drives the popup manager through opening, closing, stacking and hiding, and compares the journal
 * of manager events and popup hooks with the exact expected order. Popups are addressed by type;
 * AddTemplate registers one with its settings, and Open then places a copy under the container.
 * TakeJournal returns the lines gathered so far and empties the journal, so each check covers what
 * happened since the last one. Popup and background animations take 0.25 s each by default, which
 * makes Step(0.125) the halfway point. Stack names are listed from the top down.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "foundation/tests/PopupTestSupport.h"

using namespace popuptest;
using Lines = std::vector<std::string>;

namespace {

// The manager's event comes first when something starts, OnOpening before the popup's OnOpenBegan.
// At the end of an opening the popup's hook comes first, while at the end of a close the order is
// manager event, listeners, then the popup's OnClosed. Input stays blocked while either animation
// runs.
TEST_F(PopupTest, OpenAndCloseWithoutBackgroundRunHooksAndEventsInOrderOnTheClock) {
    AddTemplate<AlphaPopup>();
    manager->Open<AlphaPopup>();
    EXPECT_EQ(TakeJournal(), (Lines{"OnOpening A", "A.OnOpenBegan"}));
    AlphaPopup& a = manager->Get<AlphaPopup>();
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
    EXPECT_EQ(a.GetTransform().Parent(), &container->GetTransform());
    EXPECT_EQ(manager->CurrentPopup(), &a);
    EXPECT_FALSE(Interactable(a));
    EXPECT_EQ(Scale(a), 0.0f);

    Step(0.125);
    EXPECT_NEAR(Scale(a), 0.75f, 1e-5f);  // out-quad halfway
    EXPECT_TRUE(TakeJournal().empty());
    Step(0.125);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnOpened", "OnOpened A"}));
    EXPECT_EQ(Scale(a), 1.0f);
    EXPECT_TRUE(Interactable(a));

    a.CloseListener([this] { journal.push_back("listener"); });
    manager->Close<AlphaPopup>();
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan"}));
    EXPECT_FALSE(Interactable(a));
    Step(0.125);
    EXPECT_TRUE(TakeJournal().empty());
    Step(0.125);  // the copy is cleared in this frame and freed at its end
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosed A", "listener", "A.OnClosed"}));
    EXPECT_TRUE(manager->ActivePopupStack().empty());
    EXPECT_EQ(manager->CurrentPopup(), nullptr);
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);
}

// With a background the two animations run one after the other, so opening and closing take 0.5 s
// each. OnOpening is raised at once, but OnOpenBegan waits until the fade-in has ended and the
// popup is activated. Closing runs in reverse, and OnClosed waits for the fade-out.
TEST_F(PopupTest, WithBackgroundThePopupShowsAfterTheFadeInAndTheFadeOutComesAfterThePopup) {
    AddTemplate<AlphaPopup>(WithBackground());
    manager->Open<AlphaPopup>();
    EXPECT_EQ(TakeJournal(), (Lines{"OnOpening A"}));
    AlphaPopup& a = manager->Get<AlphaPopup>();
    ASSERT_NE(a.Background(), nullptr);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_EQ(DimAlpha(a), 0.0f);

    Step(0.125);
    // The dim image goes up to an alpha of 0.75, and ease-out has done 0.75 of the way at half
    // time: 0.5625.
    EXPECT_NEAR(DimAlpha(a), 0.75f * 0.75f, 1e-5f);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    Step(0.125);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnOpenBegan"}));
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
    // The popup must be the sibling right after its background: drawn over its own dimming, with
    // nothing between the two.
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), Dim(a).GetTransform().GetSiblingIndex() + 1);
    Step(0.25);
    EXPECT_EQ(TakeJournal(), (Lines{"A.OnOpened", "OnOpened A"}));

    manager->Close<AlphaPopup>();
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan"}));
    Step(0.25);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());  // the popup has gone, the background is still up
    EXPECT_NEAR(DimAlpha(a), 0.75f, 1e-5f);
    EXPECT_TRUE(TakeJournal().empty());
    Step(0.125);
    EXPECT_NEAR(DimAlpha(a), 0.75f * 0.25f, 1e-5f);
    Step(0.125);
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosed A", "A.OnClosed"}));
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);  // the background went with the popup
}

// With Close(true) the whole closing sequence is in the journal before the call returns, in the
// same order as an animated close. The objects themselves are still freed at the end of the frame,
// which is why the child count is checked after a step.
TEST_F(PopupTest, AnImmediateCloseClearsTheBackgroundAndFinishesInsideTheCall) {
    AddTemplate<AlphaPopup>(WithBackground());
    manager->Open<AlphaPopup>();
    Step(0.25);
    Step(0.25);
    AlphaPopup& a = manager->Get<AlphaPopup>();
    // Taken before the close, since the background can still be read afterwards until the frame
    // ends.
    Scripts::BackgroundItem& dim = Dim(a);
    TakeJournal();

    a.Close(true);
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan", "OnClosed A", "A.OnClosed"}));
    EXPECT_EQ(Present(dim.GetComponent<engine::Image>()).Color().a, 0.0f);
    EXPECT_FALSE(static_cast<bool>(dim.CloseCallback()));
    EXPECT_TRUE(manager->ActivePopupStack().empty());
    Step(0.125);
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);
}

// The second Open finds the type in the stack and returns without an event or a new copy. The log
// lines are compared word for word, so rewording them in the manager breaks this test.
TEST_F(PopupTest, OpeningTheSameTypeTwiceOnlyLogs) {
    AddTemplate<AlphaPopup>();
    manager->Open<AlphaPopup>();
    manager->Open<AlphaPopup>();
    EXPECT_EQ(TakeJournal(), (Lines{"OnOpening A", "A.OnOpenBegan"}));
    EXPECT_EQ(manager->ActivePopupStack().size(), 1u);
    EXPECT_EQ(log.Messages(engine::LogType::Log),
              (Lines{"typeof(T) popuptest::AlphaPopup", "_activePopupStack.Any<T>() False",
                     "typeof(T) popuptest::AlphaPopup", "_activePopupStack.Any<T>() True"}));
}

// Both calls throw std::out_of_range, Open for a type without a template and Get for one that is
// not in the stack. The popup opened before stays current and the stack is as it was.
TEST_F(PopupTest, AMissingTemplateThrowsAndChangesNothing) {
    AddTemplate<AlphaPopup>();
    manager->Open<AlphaPopup>();
    EXPECT_THROW(manager->Open<BetaPopup>(), std::out_of_range);
    EXPECT_THROW(manager->Get<BetaPopup>(), std::out_of_range);
    EXPECT_EQ(StackNames(), (Lines{"A"}));
    EXPECT_EQ(Scripts::Utility::TypeOf(Current()), typeid(AlphaPopup));
}

// A derived popup does not answer to its base type: asking for AlphaPopup while DerivedAlpha is
// open finds nothing. Utility::Get on the game object, which names no type, does return it.
TEST_F(PopupTest, LookupsGoByExactRuntimeType) {
    AddTemplate<DerivedAlpha>();
    manager->Open<DerivedAlpha>();
    const auto popups = manager->ActivePopupStack();
    EXPECT_TRUE(Scripts::Utility::Any<DerivedAlpha>(popups));
    EXPECT_FALSE(Scripts::Utility::Any<AlphaPopup>(popups));
    EXPECT_THROW(manager->Get<AlphaPopup>(), std::out_of_range);
    EXPECT_EQ(Scripts::Utility::Get(popups.front()->GetGameObject()), popups.front());
}

// Closing has to stop the running open tween, otherwise both would write the scale and the open's
// end would still report OnOpened. The close starts from the scale reached, 0.75, and takes its
// full 0.25 s, so halfway it stands at 0.75 x 0.25 = 0.1875. No tween may be left at the end.
TEST_F(PopupTest, ACloseDuringTheOpenStopsItWhereItStandsAndNoOpenedFollows) {
    AddTemplate<AlphaPopup>();
    manager->Open<AlphaPopup>();
    Step(0.125);
    AlphaPopup& a = manager->Get<AlphaPopup>();
    ASSERT_NEAR(Scale(a), 0.75f, 1e-5f);
    TakeJournal();

    manager->Close<AlphaPopup>();
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan"}));
    Step(0.125);  // the open would have ended here; the close runs from 0.75 instead
    EXPECT_NEAR(Scale(a), 0.75f * 0.25f, 1e-5f);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_FALSE(Interactable(a));
    Step(0.125);
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosed A", "A.OnClosed"}));
    EXPECT_TRUE(manager->ActivePopupStack().empty());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
}

// The fade-in is not stopped by the close; it reaches its full 0.75 while the invisible popup runs
// its close animation. That animation ends 0.25 s after the close was asked for, and the fade-out
// takes another 0.25 s. The end of the fade-in must notice the close, or the popup would appear in
// between.
TEST_F(PopupTest, ACloseDuringTheBackgroundFadeInNeverShowsThePopup) {
    AddTemplate<AlphaPopup>(WithBackground());
    manager->Open<AlphaPopup>();
    Step(0.125);
    AlphaPopup& a = manager->Get<AlphaPopup>();
    TakeJournal();

    // The popup's close animation runs first (on the popup never shown), then the background fades out.
    manager->Close<AlphaPopup>();
    Step(0.125);
    EXPECT_NEAR(DimAlpha(a), 0.75f, 1e-5f);  // the fade-in's end opens nothing
    Step(0.125);
    Step(0.125);
    EXPECT_NEAR(DimAlpha(a), 0.75f * 0.25f, 1e-5f);
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    Step(0.125);
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan", "OnClosed A", "A.OnClosed"}));
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);
}

// The manager closes just the popup on top. A request for a lower one raises no event and starts
// no animation, whether it comes through the manager or the popup's own Close, and the popup does
// not remember it.
TEST_F(PopupTest, ClosingAPopupThatIsNotOnTopDoesNothing) {
    AddTemplate<AlphaPopup>();
    AddTemplate<BetaPopup>();
    manager->Open<AlphaPopup>();
    manager->Open<BetaPopup>();
    Step(0.25);
    TakeJournal();
    // Opening logs as well, so the log is emptied to leave just the two refused closes, with two
    // lines each.
    log.Clear();

    manager->Close<AlphaPopup>();
    manager->Get<AlphaPopup>().Close(false);  // its own close button asks the same
    Step(0.5);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(StackNames(), (Lines{"B", "A"}));
    EXPECT_EQ(log.Messages(engine::LogType::Log),
              (Lines{"(_activePopupStack == null || _activePopupStack.Count == 0)  False",
                     "typeof(T) popuptest::AlphaPopup",
                     "(_activePopupStack == null || _activePopupStack.Count == 0)  False",
                     "typeof(T) popuptest::AlphaPopup"}));
}

// A starts closing at 0.25 s and would end at 0.5 s; B opens at 0.375 s and goes on top. When A's
// close ends, it must remove A itself and not whatever is on top, otherwise B would drop out of
// the stack while still on screen. B finishes opening on its own time at 0.625 s.
TEST_F(PopupTest, APopupOpenedWhileAnotherClosesStaysManagedAndTheCloseRemovesOnlyItsOwn) {
    AddTemplate<AlphaPopup>();
    AddTemplate<BetaPopup>();
    manager->Open<AlphaPopup>();
    Step(0.25);
    manager->Close<AlphaPopup>();
    Step(0.125);
    manager->Open<BetaPopup>();
    BetaPopup& b = manager->Get<BetaPopup>();
    EXPECT_EQ(StackNames(), (Lines{"B", "A"}));
    TakeJournal();

    Step(0.125);  // A's close ends
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosed A", "A.OnClosed"}));
    EXPECT_EQ(StackNames(), (Lines{"B"}));
    EXPECT_EQ(manager->CurrentPopup(), &b);
    Step(0.125);
    EXPECT_EQ(TakeJournal(), (Lines{"B.OnOpened", "OnOpened B"}));
    EXPECT_EQ(manager->PreviousPopup(), nullptr);  // A was freed with its frame

    manager->Close<BetaPopup>();
    Step(0.25);
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing B", "B.OnCloseBegan", "OnClosed B", "B.OnClosed"}));
    EXPECT_TRUE(manager->ActivePopupStack().empty());
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);
}

// The second request neither restarts the animation nor repeats the hooks: the close still ends
// 0.25 s after the first one.
TEST_F(PopupTest, ARepeatedCloseWhileClosingIsIgnored) {
    AddTemplate<AlphaPopup>();
    manager->Open<AlphaPopup>();
    Step(0.25);
    TakeJournal();
    manager->Close<AlphaPopup>();
    Step(0.125);
    manager->Close<AlphaPopup>();
    Step(0.125);
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan", "OnClosed A", "A.OnClosed"}));
}

// Opening B deactivates A and A's background but keeps them in the stack, so references to them
// stay valid. When B has closed, A is shown again by the full sequence, background for 0.25 s and
// then the popup from scale 0 for 0.25 s. It counts as the same opening, so the journal stays
// silent, and input returns only when the scale has arrived.
TEST_F(PopupTest, APopupThatHidesTheOnesBelowShowsThemAgainWhenItCloses) {
    AddTemplate<AlphaPopup>(WithBackground());
    PopupSettings hides;
    hides.DisablePopupsUnderneath = true;
    AddTemplate<BetaPopup>(hides);
    manager->Open<AlphaPopup>();
    Step(0.25);
    Step(0.25);
    AlphaPopup& a = manager->Get<AlphaPopup>();
    manager->Open<BetaPopup>();
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Dim(a).GetGameObject().ActiveSelf());
    Step(0.25);
    TakeJournal();

    manager->Close<BetaPopup>();
    Step(0.25);  // B's close ends: A comes back through Enable, background first, no hooks, no events
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing B", "B.OnCloseBegan", "OnClosed B", "B.OnClosed"}));
    EXPECT_EQ(manager->CurrentPopup(), &a);
    EXPECT_TRUE(Dim(a).GetGameObject().ActiveSelf());
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    Step(0.25);
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
    EXPECT_EQ(Scale(a), 0.0f);
    EXPECT_FALSE(Interactable(a));
    Step(0.25);
    EXPECT_EQ(Scale(a), 1.0f);
    EXPECT_TRUE(Interactable(a));
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(PopupTest, APopupHiddenWhileItsBackgroundFadesInDoesNotShowItselfOverTheOneThatHidIt) {
    AddTemplate<AlphaPopup>(WithBackground());
    PopupSettings hides;
    hides.DisablePopupsUnderneath = true;
    AddTemplate<BetaPopup>(hides);
    manager->Open<AlphaPopup>();
    Step(0.125);
    manager->Open<BetaPopup>();
    AlphaPopup& a = manager->Get<AlphaPopup>();
    // The remaining fade would end on the first of these steps and the popup's own opening two
    // steps later, so the loop covers both moments.
    for (int i = 0; i < 4; ++i) {
        Step(0.125);
        EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(TakeJournal(),
              (Lines{"OnOpening A", "OnOpening B", "B.OnOpenBegan", "B.OnOpened", "OnOpened B"}));
}

// Alpha and AlphaChild are open and hidden by Beta when Gamma, which closes the popups underneath,
// is opened. Of the three, only Beta really closes, because a close is accepted for the top of the
// stack alone and the stack changes during the walk. The second half closes the survivors in turn
// and shows which of them was asked to close at once.
TEST_F(PopupTest, APopupThatClosesTheOnesBelowClosesTheTopAtOnceAndTheNextComesBackUnderIt) {
    AddTemplate<AlphaPopup>();
    AddTemplate<AlphaChild>();
    PopupSettings hides;
    hides.DisablePopupsUnderneath = true;
    AddTemplate<BetaPopup>(hides);
    PopupSettings closes;
    closes.ClosePopupsUnderneath = true;
    AddTemplate<GammaPopup>(closes);
    manager->Open<AlphaPopup>();
    manager->Open<AlphaChild>();
    manager->Open<BetaPopup>();
    Step(0.25);
    AlphaPopup& a = manager->Get<AlphaPopup>();
    AlphaChild& a2 = manager->Get<AlphaChild>();
    // Held as the base type so it can be compared with PreviousPopup. That works because no step
    // follows before the check: Beta has left the stack, but its object lives until the end of the
    // frame.
    Scripts::Popup<>* b = &manager->Get<BetaPopup>();
    TakeJournal();

    manager->Open<GammaPopup>();
    // B closes at once and brings A2 back, which is then under index 0 while the walk moves on to A: A
    // refuses the Close(true) (not on top) and keeps its flag for its next close.
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing B", "B.OnCloseBegan", "OnClosed B", "B.OnClosed",
                                    "OnOpening C", "C.OnOpenBegan"}));
    EXPECT_EQ(StackNames(), (Lines{"C", "A2", "A"}));
    EXPECT_EQ(manager->PreviousPopup(), b);
    EXPECT_EQ(Scripts::Utility::TypeOf(Current()), typeid(GammaPopup));
    EXPECT_TRUE(a2.GetGameObject().ActiveSelf());  // shown again, below C
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());

    manager->Close<GammaPopup>();
    Step(0.25);
    EXPECT_EQ(manager->CurrentPopup(), &a2);
    TakeJournal();
    manager->Close<AlphaChild>();  // A2 was never asked to close at once: it animates
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A2", "A2.OnCloseBegan"}));
    Step(0.25);
    EXPECT_EQ(manager->CurrentPopup(), &a);
    TakeJournal();
    // The flag set by the refused Close(true) outlasts the refusal, so an ordinary close requested
    // much later skips the animation.
    manager->Close<AlphaPopup>();  // the kept flag: no animation, done inside the call
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan", "OnClosed A", "A.OnClosed"}));
}

// A popup of lower priority than the current one is put below it in the stack, inactive and
// without any event. Its OnOpening is raised once the current popup's close has finished, in the
// same step and without another call to Open.
TEST_F(PopupTest, ALessImportantPopupWaitsUnderTheCurrentOneAndOpensWhenItCloses) {
    PopupSettings normal;
    normal.PriorityLevel = PriorityLevel::Normal;
    PopupSettings low;
    low.PriorityLevel = PriorityLevel::Low;
    AddTemplate<AlphaPopup>(normal);
    AddTemplate<BetaPopup>(low);
    manager->Open<AlphaPopup>();
    Step(0.25);
    TakeJournal();

    manager->Open<BetaPopup>();
    manager->Open<BetaPopup>();  // already waiting: only logs
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(StackNames(), (Lines{"A", "B"}));
    BetaPopup& b = manager->Get<BetaPopup>();
    EXPECT_FALSE(b.GetGameObject().ActiveSelf());

    // Although B was added later, A is still the top of the stack, so its close is accepted.
    manager->Close<AlphaPopup>();  // the waiting popup does not block the current one's close
    Step(0.25);
    // The manager's close steps, which open B, come before A's closed hook.
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing A", "A.OnCloseBegan", "OnClosed A", "OnOpening B",
                                    "B.OnOpenBegan", "A.OnClosed"}));
    EXPECT_EQ(manager->CurrentPopup(), &b);
    Step(0.25);
    EXPECT_EQ(TakeJournal(), (Lines{"B.OnOpened", "OnOpened B"}));
    b.Close(false);  // configured like any opened popup: its close callback reaches the manager
    Step(0.25);
    EXPECT_EQ(TakeJournal(), (Lines{"OnClosing B", "B.OnCloseBegan", "OnClosed B", "B.OnClosed"}));
}

// The click goes through the background's stored close request and starts the same animated close
// as a call to the manager. With BackgroundClosable off the click leaves no trace in the journal.
TEST_F(PopupTest, AClosableBackgroundClosesThePopupOnAClickAndAnotherDoesNot) {
    struct Case {
        bool closable;
        Lines expected;
    };
    for (const Case& c : {Case{true, {"OnClosing A", "A.OnCloseBegan"}}, Case{false, {}}}) {
        SCOPED_TRACE(c.closable);
        PopupSettings settings = WithBackground();
        settings.BackgroundClosable = c.closable;
        // Both rounds share one manager and register the same type, so the templates are emptied
        // first, and each round has to end with an empty stack.
        manager->SetPopups({});
        AddTemplate<AlphaPopup>(settings);
        manager->Open<AlphaPopup>();
        Step(0.25);
        Step(0.25);
        TakeJournal();
        AlphaPopup& a = manager->Get<AlphaPopup>();
        Dim(a).OnPointerClick({});
        EXPECT_EQ(TakeJournal(), c.expected);
        // In the round where the click did nothing this call does the closing. The two steps after
        // it are the popup's animation and the background's fade-out.
        manager->Close<AlphaPopup>();  // ignored when the click is closing it already
        Step(0.25);
        Step(0.25);
        EXPECT_TRUE(manager->ActivePopupStack().empty());
        TakeJournal();
    }
}

// The object is destroyed halfway through the fade-in, without the manager being told. The stack
// must drop the dead entry, the background must go too, and the tween still due to end must not
// reach the freed popup. Closing the type afterwards does nothing, unlike Get, which throws for a
// type that is not open.
TEST_F(PopupTest, APopupDestroyedByOtherMeansTakesItsBackgroundAndDropsOutOfTheStack) {
    AddTemplate<AlphaPopup>(WithBackground());
    manager->Open<AlphaPopup>();
    Step(0.125);
    engine::Object::DestroyImmediate(&manager->Get<AlphaPopup>().GetGameObject());
    Step(0.5);  // the background's fade-in ends nowhere
    EXPECT_TRUE(manager->ActivePopupStack().empty());
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);
    manager->Close<AlphaPopup>();
    manager->Open<AlphaPopup>();  // the type can be opened again
    EXPECT_EQ(StackNames(), (Lines{"A"}));
}

}  // namespace
