// The rate-us prompt: when it is due (level or session, once per installation), what showing it records and
// sends, the store's review flow for every type but 0, and the SDK's own dialog with its answers and timings.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/runtime/StandardServices.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsLinks.h"
#include "sdk/tests/VekoAnalyticsTestSupport.h"
#include "sdk/ui/rateus/RateUsPanelMiddle.h"
#include "sdk/ui/rateus/VekoReview.h"

namespace {

using platform::storereview::StoreReview;
using veko::RateUsPanelMiddle;
using veko::VekoReview;

constexpr double kFrame = 0.025;  // every duration of the dialog is a whole number of these

// Drives the prompt frame by frame with a fixed step of 25 ms, so the dialog's timings can be
// checked to the exact frame. Store launches and analytics events pile up through a test and are
// compared with an earlier count or read from the end.
class RateUsPromptTest : public sdk_test::VekoAnalyticsTest {
protected:
    // The template has to be known before the SDK starts, since the tests find the prompt in place
    // without creating it. Input is static state, so it is reset here and again in the destructor,
    // lest a key script reach another test.
    RateUsPromptTest() {
        engine::Input::Reset();
        VekoReview::RegisterTemplate(world.Templates());
        analytics = &Start();
        Step(2);  // the store review's prefetch completes
    }
    ~RateUsPromptTest() override { engine::Input::Reset(); }

    // Throws when there is no prompt, so the test fails with a message instead of dereferencing
    // null; Dialog does the same for its panel.
    static VekoReview& Review() {
        VekoReview* review = VekoReview::Instance();
        if (review == nullptr)
            throw std::logic_error("no rate-us prompt");
        return *review;
    }
    static RateUsPanelMiddle& Dialog() {
        RateUsPanelMiddle* dialog = Review().RateUsPanel.Get();
        if (dialog == nullptr)
            throw std::logic_error("no rate-us dialog");
        return *dialog;
    }
    // Works on a copy of the user record and sets it back as a whole. The levels completed in this
    // session are kept by the analytics object and not in the record, so they are set separately.
    void Player(int successfulLevels, int session, int completedThisSession, int playCount = 7) {
        veko::UserData record = *analytics->UserData();
        record.SetSuccessfulLevels(successfulLevels);
        record.SetAmountSession(session);
        record.SetPlayCount(playCount);
        analytics->SetUserData(record);
        analytics->SetSessionCompletedLevelCount(completedThisSession);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    static float ScaleOf(const engine::Component& part) { return part.GetTransform().LocalScale().x; }
    int Launches() const { return static_cast<int>(StoreReview::Current().LaunchedHandles().size()); }

    veko::VekoAnalytics* analytics = nullptr;
    engine::StandardServices services{world};
};

TEST_F(RateUsPromptTest, ThePromptIsDueAtTheChosenLevelOrSessionAndOnlyThere) {
    // A setting of "-1" switches that condition off. The level must match exactly, so 6 is not due
    // for 5, and a session counts only at its first completed level. With both set the prompt is
    // never due, even where each would match.
    struct Case {
        const char* name;
        const char* level;
        const char* session;
        int successfulLevels;
        int amountSession;
        int completedThisSession;
        bool due;
    };
    const std::vector<Case> cases = {
        {"defaults: never", "-1", "-1", 5, 3, 1, false},
        {"level 5 reached", "5", "-1", 5, 1, 4, true},
        {"level 5 passed", "5", "-1", 6, 1, 1, false},
        {"session 3, first level of it", "-1", "3", 9, 3, 1, true},
        {"session 3, second level of it", "-1", "3", 9, 3, 2, false},
        {"session 3 not reached", "-1", "3", 9, 2, 1, false},
        {"both set: never", "5", "3", 5, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fetched({{"rate_us_show_level", c.level}, {"rate_us_show_session", c.session}});
        Player(c.successfulLevels, c.amountSession, c.completedThisSession);
        EXPECT_EQ(Review().ShouldShowThisLevel(), c.due);
        // The advertisements ask through their link.
        ASSERT_TRUE(veko::AdsLinks::Get().shouldShowRateUs);
        EXPECT_EQ(veko::AdsLinks::Get().shouldShowRateUs(), c.due);
    }
    // The line stems from the last case, with level 5 and session 3 both set. PlayCount 7 is the
    // default of Player, and ShowType 1 is what applies while no rate_us_type has been fetched.
    EXPECT_TRUE(
        AnyLineContains("[DEBUG]Veko/ShouldShowThisLevel: Trying to show RateUS: ShowedBefore: False "
                        "ShowType: 1 ShowLevel: 5 "
                        "ShowSession: 3 PlayCount: 7 CurrentSession: 3"));
}

TEST_F(RateUsPromptTest, ShowingRecordsThePromptForGoodAndOpensTheStoreFlowForEveryTypeButZero) {
    for (const char* type : {"1", "2"}) {
        SCOPED_TRACE(type);
        // Showing the prompt leaves a lasting mark under this key; without removing it the second
        // type would never be due.
        veko::PrefsStorage::Instance().Delete(veko::Constants::RateUs);
        Fetched({{"rate_us_show_level", "5"}, {"rate_us_type", type}});
        Player(5, 1, 1, 11);
        const int launchesBefore = Launches();
        ASSERT_TRUE(Review().ShouldShowThisLevel());

        veko::AdsLinks::Get().showRateUs();
        Step(3);
        EXPECT_EQ(Launches(), launchesBefore + 1);
        EXPECT_FALSE(Dialog().IsOpen());
        // The level remembered is the play count, 11, and not the 5 successful levels that made
        // the prompt due.
        EXPECT_EQ(Review().LastShowedLevel(), 11);
        EXPECT_EQ(veko::PrefsStorage::Instance().GetInt(veko::Constants::RateUs), 1);
        EXPECT_EQ(Types().back(), "rate_us_impression");
        EXPECT_EQ(Data(Last(), "config_show_type"), type);
        // Player and configuration are the same as when it was due above, so only the stored mark
        // can have changed the answer.
        EXPECT_FALSE(Review().ShouldShowThisLevel()) << "once per installation";
    }
    // A new run still finds it shown.
    Restart();
    Player(5, 1, 1);
    EXPECT_FALSE(VekoReview::Instance()->ShouldShowThisLevel());
}

TEST_F(RateUsPromptTest, TheDialogOpensInStepsAndNoClosesItAtOnceWithoutTheStoreFlow) {
    Fetched({{"rate_us_show_level", "5"}, {"rate_us_type", "0"}, {"rate_us_text", "Five stars?"}});
    Player(5, 2, 1, 9);
    Review().Show();
    ASSERT_TRUE(Dialog().IsOpen());
    EXPECT_EQ(Dialog()._titleText->GetText(), "喜欢这个游戏吗？");
    EXPECT_EQ(Dialog()._reviewText->GetText(), "Five stars?");
    EXPECT_FLOAT_EQ(Dialog()._bg->Color().a, 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*Dialog()._yesButton), 0.0f);

    // Eight frames of 0.025 s. The buttons are still growing at this point and are done after nine
    // more, 0.425 s from the start.
    Step(8);  // 0.2 s: the background has faded in
    EXPECT_FLOAT_EQ(Dialog()._bg->Color().a, 0.4f);
    EXPECT_LT(ScaleOf(*Dialog()._yesButton), 1.0f);
    Step(9);  // and the title and buttons have grown
    EXPECT_FLOAT_EQ(ScaleOf(*Dialog()._titleText), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*Dialog()._noButton), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*Dialog()._reviewText), 0.0f) << "the message waits for yes";

    const int launches = Launches();
    // The checks follow without a step between, so closing and the choice event happen within the
    // press itself.
    Dialog()._noButton->Press();
    EXPECT_FALSE(Dialog().IsOpen());
    EXPECT_EQ(Types().back(), "rate_us_choice");
    EXPECT_EQ(Data(Last(), "choice"), "0");
    EXPECT_EQ(Data(Last(), "showed_session"), "2");
    EXPECT_EQ(Data(Last(), "showed_level"), "9");
    Step(40);
    EXPECT_EQ(Launches(), launches);
}

// From the press the steps add up to 6 + 20 + 24 + 1 = 51 frames, and 51 times 0.025 s is the
// 1.275 s of the name. Show opens the dialog here although no level or session is set, so it does
// not ask whether the prompt is due.
TEST_F(RateUsPromptTest, YesShowsTheMessageClosesAfterOnePointTwoSevenFiveSecondsThenOpensTheStoreFlow) {
    Fetched({{"rate_us_type", "0"}});
    Review().Show();
    Step(20);
    // Read before the press, because yes first moves the message 100 units down and then lets it
    // glide back to this position.
    const engine::Vector2 rest = Dialog()._reviewText->GetRectTransform().AnchoredPosition();
    const int launches = Launches();

    Dialog()._yesButton->Press();
    EXPECT_EQ(Data(Last(), "choice"), "1");
    EXPECT_FLOAT_EQ(Dialog()._reviewText->GetRectTransform().AnchoredPosition().y, rest.y - 100.0f);
    Step(6);  // 0.15 s: the buttons are gone, the message appears
    EXPECT_FLOAT_EQ(ScaleOf(*Dialog()._yesButton), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*Dialog()._reviewText), 1.0f);
    // The 0.5 s are this stretch alone; 26 frames, or 0.65 s, have passed since the press.
    Step(20);  // 0.5 s: faded in and back in place
    EXPECT_FLOAT_EQ(Dialog()._reviewText->Color().a, 1.0f);
    EXPECT_FLOAT_EQ(Dialog()._reviewText->GetRectTransform().AnchoredPosition().y, rest.y);
    Step(24);  // 1.25 s
    EXPECT_TRUE(Dialog().IsOpen());
    EXPECT_EQ(Launches(), launches);
    Step(1);  // 1.275 s
    EXPECT_FALSE(Dialog().IsOpen());
    // The store flow follows the closing, so a few frames are allowed for the launch to be
    // recorded.
    Step(3);
    EXPECT_EQ(Launches(), launches + 1);
}

TEST_F(RateUsPromptTest, TheDebugKeysOpenAndCloseTheDialogWithoutRecording) {
    engine::InputScript script;
    // Script frames are absolute, so the key is set for the next frame to run and its release for
    // the one after; the two steps below cover both.
    const std::int64_t next = world.GetTime().FrameCount() + 1;
    script.AtFrame(next, engine::InputEvent::KeyDown(engine::KeyCode::R))
        .AtFrame(next + 1, engine::InputEvent::KeyUp(engine::KeyCode::R));
    engine::Input::SetScript(std::move(script));
    Step(2);
    EXPECT_TRUE(Dialog().IsOpen());
    engine::InputScript close;
    close.AtFrame(world.GetTime().FrameCount() + 1, engine::InputEvent::KeyDown(engine::KeyCode::T));
    engine::Input::SetScript(std::move(close));
    Step(2);
    EXPECT_FALSE(Dialog().IsOpen());
    // Opening by key leaves no mark, so trying the dialog out does not use up the one showing per
    // installation.
    EXPECT_FALSE(veko::PrefsStorage::Instance().HasKey(veko::Constants::RateUs));
}

TEST_F(RateUsPromptTest, ThePromptLivesOnAcrossSceneLoadsUnderItsOwnName) {
    // The new scene is registered empty, so a prompt found after the load can only be the one
    // carried over.
    world.Scenes().RegisterScene("Game", [](engine::Scene&) {});
    world.Scenes().LoadScene("Game");
    Step(1);
    EXPECT_NE(engine::GameObject::Find(VekoReview::kObjectName), nullptr);
    // The literal pins the object's name, and comparing addresses shows that the object found is
    // the live instance and not a second one.
    EXPECT_EQ(&Review().GetGameObject(), engine::GameObject::Find("_Veko_Review"));
}

}  // namespace
