// The skin progress panels, the change to the Trial stage on screen and the offer after a trial, laid out
// as in the game scene over the skins model, with a bare level flow and scripted rewarded videos.

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/scene/MoveAndFadeUIBehaviour.h"
#include "game/tests/SkinPanelsTestSupport.h"

namespace {

using gametest::SkinPanelsWorld;
using Prototypes::Kestrel::SkinMainProgressPanel;
using Prototypes::Kestrel::SkinOfferPanel;
using Prototypes::Kestrel::SkinTrialProgressPanel;

// Build() lays out the panels over four skin records, of which the first two are A, in use, and B,
// the first target. LevelEnd() moves the stage on, and the tests then read the panels, the records
// and the count of level resets.
class SkinPanelsTest : public SkinPanelsWorld {
protected:
    // A bar of `count` entries made from the game's entry template.
    AnimatorEntryProgressBar* MakeBar(int count, bool startWithOneFilled) {
        // The entries are created under the bar in list order, which is also the order in which
        // they light up. No size fields are set, so a test that needs resizing fills them in
        // itself.
        auto* root = engine::CreateUiObject("Bar", &canvas->GetRectTransform());
        auto* bar = root->GetGameObject().AddComponent<AnimatorEntryProgressBar>();
        bar->startWithOneFilled = startWithOneFilled;
        for (int i = 0; i < count; ++i)
            bar->AnimatorObjects.emplace_back(engine::Object::Instantiate<engine::Animator>(
                SkinPanels::SkinPanelsLayout::kProgressEntryTemplate, &root->GetTransform()));
        return bar;
    }
    // Counts the notices alive now, not those ever shown, so the number falls again as they fade
    // out and are destroyed.
    int Notices() const {
        return static_cast<int>(engine::Object::FindObjectsOfType<MoveAndFadeUIBehaviour>().size());
    }
    SkinOfferPanel& Offer() { return *panels.offer; }
    // Through the trial of B to its end: the offer opens over the finished level.
    void ToTheOffer() {
        // The trial lasts three levels, one for each entry of its bar, so the third LevelEnd() is
        // the one that opens the offer.
        IntoTrial();
        LevelEnd();
        LevelEnd();
        LevelEnd();
    }
};

TEST_F(SkinPanelsTest, BarLightsOneEntryPerCountedLevel) {
    Build();
    struct Case {
        int entries;
        bool oneFilledAtStart;
        float progress;
        std::vector<std::string> states;
    };
    // The lit count is progress times entries, rounded down, plus one if the bar starts with one
    // filled, and never above the entry count. Two entries at 0.5 give 1 + 1 = 2, and at 1.0 the
    // sum of 3 is held to 2. Three entries at 0.3 give 0.9, so none is lit, while 1/3 must count
    // as one whole level.
    const Case cases[] = {
        {2, true, 0.0f, {"On", "Off"}},          {2, true, 0.5f, {"On", "On"}},
        {2, true, 1.0f, {"On", "On"}},           {3, false, 1.0f / 3.0f, {"On", "Off", "Off"}},
        {3, false, 0.3f, {"Off", "Off", "Off"}}, {3, true, 2.0f / 3.0f, {"On", "On", "On"}},
    };
    for (const Case& c : cases) {
        AnimatorEntryProgressBar* bar = MakeBar(c.entries, c.oneFilledAtStart);
        bar->UpdateProgress(c.progress);
        Step(0.2);  // the cross-fades end
        EXPECT_EQ(States(*bar), c.states) << c.entries << " entries at " << c.progress;
        EXPECT_FLOAT_EQ(bar->Progress(), c.progress);
    }
}

TEST_F(SkinPanelsTest, BarWidthFollowsTheEntryCount) {
    Build();
    // Two to six entries map onto widths 100 to 300. Four lie halfway, (4 - 2) / (6 - 2) = 0.5,
    // which gives 200. One and nine fall outside the range and are held to its ends.
    for (const auto& [count, width] :
         std::vector<std::pair<int, float>>{{1, 100.0f}, {2, 100.0f}, {4, 200.0f}, {9, 300.0f}}) {
        AnimatorEntryProgressBar* bar = MakeBar(count, true);
        bar->resizableTransform = bar->GetGameObject().GetComponent<engine::RectTransform>();
        bar->sizeRange = {100.0f, 300.0f};
        bar->resizeEntriesAmountRange = {2.0f, 6.0f};
        // The width is worked out during the update, so the ranges must be set before this call.
        bar->UpdateProgress(0.0f);
        EXPECT_FLOAT_EQ(gametest::Deref(bar->resizableTransform).Rect().width, width) << count << " entries";
    }
}

TEST_F(SkinPanelsTest, StartShowsTheMainPanelWithTheTwoIconsAndTheStageLength) {
    Build();
    SkinMainProgressPanel& main = *panels.mainProgress;
    EXPECT_TRUE(main.IsOpen());
    EXPECT_FALSE(panels.trialProgress->IsOpen());
    EXPECT_FALSE(panels.noProgress->IsOpen());
    EXPECT_FALSE(Offer().IsOpen());
    // The left icon is the skin in use and the right one the skin being worked towards.
    EXPECT_EQ(gametest::Deref(main.prevTargetSkinIconOutput).Sprite(), records[0]->Icon());
    EXPECT_EQ(gametest::Deref(main.targetSkinIconOutput).Sprite(), records[1]->Icon());
    ASSERT_EQ(gametest::Deref(main.animatorEntryProgressBar).AnimatorObjects.size(), 2u);
    EXPECT_EQ(gametest::Deref(main.progressBg).Color(), records[0]->UIBackgroundColor());

    // One level of the stage's two is progress 0.5; with one entry lit from the start, both are
    // now on.
    LevelEnd();
    Step(0.2);
    EXPECT_EQ(States(gametest::Deref(main.animatorEntryProgressBar)), (std::vector<std::string>{"On", "On"}));
    // The closed Trial panel's bar follows the steps too.
    EXPECT_FLOAT_EQ(gametest::Deref(panels.trialProgress->animatorEntryProgressBar).Progress(), 0.5f);
}

TEST_F(SkinPanelsTest, TheChangeToTrialCoversTheScreenDissolvesAndOpensTheTrialPanel) {
    Build();
    engine::GameObject& cover = panels.toTrialPanel->GetGameObject();
    // A lambda, so that each check reads the material's present value rather than one copied at
    // the start.
    const auto coverTime = [&] { return panels.toTrialPanel->panelMaterial->GetFloat("_AnimationTime"); };
    LevelEnd();
    LevelEnd();
    ASSERT_EQ(skins->CurrentStage(), Stage::Trial);
    EXPECT_TRUE(cover.ActiveSelf());
    EXPECT_FALSE(skins->ChangeToTrialProcess().IsExecuting()) << "the process waits for the fade-in";

    // Times below count from the second level end. At 0.6 s the cover is still fading in, yet the
    // dissolve is already playing.
    Step(0.6);
    EXPECT_TRUE(panels.dissolve->IsUpdating()) << "the dissolve plays after its 0.5 s wait";
    EXPECT_GT(coverTime(), 0.3f);
    // At 1.1 s the fade-in is complete and has started the process, which now holds a callback
    // until the dissolve ends.
    Step(0.5);
    EXPECT_FLOAT_EQ(coverTime(), 1.0f);
    EXPECT_TRUE(skins->ChangeToTrialProcess().IsExecuting());
    EXPECT_TRUE(panels.dissolve->HasPendingCallback());
    EXPECT_EQ(skins->CurrentSkinData(), records[0]) << "A is shown until the dissolve ends";

    // Taken after the two level ends, so the difference shows only the reset made by the change to
    // the trial.
    const int resets = Resets();
    Step(1.0);  // the dissolve ends 2 s after the level end
    EXPECT_FALSE(skins->ChangeToTrialProcess().IsActive());
    EXPECT_EQ(skins->CurrentSkinData(), records[1]);
    EXPECT_EQ(Resets(), resets + 1) << "the trial's first level is built";
    SkinTrialProgressPanel& trial = *panels.trialProgress;
    EXPECT_TRUE(trial.IsOpen());
    EXPECT_FALSE(panels.mainProgress->IsOpen());
    EXPECT_EQ(gametest::Deref(trial.skinIconOutput).Sprite(), records[1]->BannerIcon());
    EXPECT_EQ(gametest::Deref(trial.skinIconOutput).GetRectTransform().SizeDelta(),
              (engine::Vector2{128.0f, 48.0f}))
        << "the banner at its native size";
    EXPECT_EQ(gametest::Deref(trial.targetShapeBg).Color(), records[1]->UIBackgroundColor());
    // Time for the entries' cross-fades; nothing is won in the trial yet, so only the entry lit
    // from the start is on.
    Step(0.2);
    EXPECT_EQ(States(gametest::Deref(trial.animatorEntryProgressBar)),
              (std::vector<std::string>{"On", "Off", "Off"}));

    // By 3.3 s the cover has faded out and switched itself off, with its animation time back at 0
    // for the next change.
    Step(1.0);
    EXPECT_FALSE(cover.ActiveSelf()) << "the cover faded out and went";
    EXPECT_FLOAT_EQ(coverTime(), 0.0f);
}

TEST_F(SkinPanelsTest, TheTrialBarKeepsThreeEntriesHoweverOftenItOpens) {
    Build();
    IntoTrial();
    SkinTrialProgressPanel& trial = *panels.trialProgress;
    auto& entries = gametest::Deref(trial.animatorEntryProgressBar).AnimatorObjects;
    // The objects themselves are remembered, because a count of three would not reveal a first or
    // last entry that had been replaced by a copy.
    engine::Animator* first = entries.front().Get();
    engine::Animator* last = entries.back().Get();
    for (int i = 0; i < 3; ++i) {
        panels.mainProgress->Open(false);
        trial.Open(false);
        // Opening replaces the middle entry, and the old one leaves the hierarchy only when a
        // frame runs. Counting children before that could find four.
        world.Step(kFrame);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries.front().Get(), first);
        EXPECT_EQ(entries.back().Get(), last);
        EXPECT_EQ(gametest::Deref(trial.progressEntriesTransform).ChildCount(), 3)
            << "the replaced middle entry is gone";
        EXPECT_EQ(last->GetTransform().GetSiblingIndex(), 2) << "the authored last entry stays last";
    }
}

TEST_F(SkinPanelsTest, TheEndOfATrialOpensTheOfferOverTheFinishedLevel) {
    Build();
    ToTheOffer();
    EXPECT_EQ(skins->CurrentStage(), Stage::Main);
    ASSERT_TRUE(Offer().IsOpen());
    EXPECT_FALSE(panels.trialProgress->IsOpen());
    EXPECT_EQ(Offer().TrialSkin(), records[1]);
    EXPECT_FALSE(records[1]->IsLocked());
    EXPECT_FALSE(records[1]->IsPurchased());
    // The next target is already chosen while the offer for B is still open, which is why the
    // offer keeps the trial skin itself.
    EXPECT_EQ(skins->TargetSkinData(), records[2]);
    // The flag works once: it held back the reset that would have replaced the finished level, and
    // must be clear again so that the next reset goes through.
    EXPECT_FALSE(flow->SkipLevelResetOnce) << "the reset after the level end was skipped";
    EXPECT_EQ(gametest::Deref(Offer().skinIconOutput).Sprite(), records[1]->Icon());
    EXPECT_EQ(gametest::Deref(Offer().skinNameOutput).GetText(), "Skin B");
    EXPECT_EQ(gametest::Deref(Offer().skinNameOutput).Color(), records[1]->TextColor());
}

TEST_F(SkinPanelsTest, AcceptingOrDecliningTheOffer) {
    struct Case {
        const char* name;
        bool accept;
        bool reward;
        bool kept;
    };
    // Only a video that ends with its reward keeps the skin. Without the reward, accepting ends
    // just like declining: B stays unlocked but not owned, and A is used again.
    const Case cases[] = {
        {"a watched video keeps it", true, true, true},
        {"a video without the reward", true, false, false},
        {"a decline", false, false, false},
    };
    for (const Case& c : cases) {
        // A new store for each case, set before Build(), keeps a skin bought in the first case
        // from being owned in the next.
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        videos.placements.clear();
        videos.reward = c.reward;
        // On the first pass nothing has been built yet. Later passes remove the old canvas and the
        // skins object first, so that two sets of panels never listen to the same events.
        if (skins != nullptr) {
            engine::Object::DestroyImmediate(&canvas->GetGameObject());
            engine::Object::DestroyImmediate(&skins->GetGameObject());
        }
        Build();
        ToTheOffer();
        // Counted with the offer already open, so the one extra reset belongs to the answer given
        // below.
        const int resets = Resets();
        c.accept ? Offer().OnAcceptButton() : Offer().OnDeclineButton();
        EXPECT_EQ(videos.placements,
                  c.accept ? std::vector<std::string>{"Unlocked Skin Accepted"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(records[1]->IsPurchased(), c.kept) << c.name;
        EXPECT_FALSE(records[1]->IsLocked()) << c.name;
        EXPECT_EQ(skins->CurrentSkinData(), records[c.kept ? 1 : 0]) << c.name;
        EXPECT_EQ(skins->SelectedSkinData(), records[c.kept ? 1 : 0]) << c.name;
        EXPECT_TRUE(panels.mainProgress->IsOpen()) << c.name;
        EXPECT_FALSE(Offer().IsOpen()) << c.name;
        EXPECT_EQ(Resets(), resets + 1) << c.name << ": the next level is built";
        // Later presses do nothing until the offer opens again.
        Offer().OnAcceptButton();
        // Both buttons are tried after the answer. An unguarded one would ask for a second video
        // or build another level, and either would change the counts.
        Offer().OnDeclineButton();
        EXPECT_EQ(videos.placements.size(), c.accept ? 1u : 0u) << c.name;
        EXPECT_EQ(Resets(), resets + 1) << c.name;
    }
}

TEST_F(SkinPanelsTest, AcceptWithoutAVideoShowsOneNoticePerThirdOfASecond) {
    Build();
    ToTheOffer();
    videos.loaded = false;
    // The presses come at 0.4, 0.6 and 0.8 s after the offer opens. The second is only 0.2 s after
    // the first notice and adds none; the third is 0.4 s after it, beyond a third of a second, and
    // adds another.
    Step(0.4);
    Offer().OnAcceptButton();
    Step(0.2);
    Offer().OnAcceptButton();
    EXPECT_EQ(Notices(), 1);
    Step(0.2);
    Offer().OnAcceptButton();
    EXPECT_EQ(Notices(), 2);
    EXPECT_TRUE(videos.placements.empty());
    EXPECT_TRUE(Offer().IsOpen());
    EXPECT_FALSE(Offer().ButtonConsumed()) << "the player may try again";
    Step(2.0);
    EXPECT_EQ(Notices(), 0) << "the notices fade and go";

    // The failed presses did not use up the button, so the same offer can still play a video once
    // one is loaded.
    videos.loaded = true;
    Offer().OnAcceptButton();
    EXPECT_EQ(videos.placements.size(), 1u);
}

TEST_F(SkinPanelsTest, AfterTheLastTrialTheNoProgressPanelTakesOver) {
    Build();
    // Unlocking the other two records leaves B as the last locked skin, so no target remains once
    // its trial is over.
    records[2]->SetIsLocked(false);
    records[3]->SetIsLocked(false);
    ToTheOffer();
    ASSERT_TRUE(Offer().IsOpen()) << "B was still locked when its trial ended";
    Offer().OnDeclineButton();
    EXPECT_TRUE(panels.noProgress->IsOpen());
    EXPECT_FALSE(panels.mainProgress->IsOpen());

    // From now on every level start takes a shown bar away and brings the no-progress panel back.
    panels.mainProgress->Open(false);
    Gameplay::GameplayEvents::OnLevelStarted.Raise();
    EXPECT_TRUE(panels.noProgress->IsOpen());
    EXPECT_FALSE(panels.mainProgress->IsOpen());
    EXPECT_FALSE(gametest::Deref(panels.mainProgress->animatorEntryProgressBar).GetGameObject().ActiveSelf());
    EXPECT_EQ(gametest::Deref(panels.noProgress->targetShapeBg).Color(), records[0]->UIBackgroundColor());
}

TEST_F(SkinPanelsTest, ARestartDuringTheTrialOpensTheTrialPanelWithItsProgress) {
    Build();
    IntoTrial();
    // One trial level is won before the restart. With the entry lit from the start this gives two
    // of three, so a bar that had lost its progress would show only one.
    LevelEnd();
    // Only the objects are destroyed. The preference store is left alone, and the second Build()
    // has to recover the stage and its progress from it.
    engine::Object::DestroyImmediate(&canvas->GetGameObject());
    engine::Object::DestroyImmediate(&skins->GetGameObject());
    world.Step(kFrame);
    Build();
    SkinTrialProgressPanel& trial = *panels.trialProgress;
    EXPECT_TRUE(trial.IsOpen());
    EXPECT_FALSE(panels.mainProgress->IsOpen());
    EXPECT_EQ(gametest::Deref(trial.skinIconOutput).Sprite(), records[1]->BannerIcon());
    Step(0.2);
    EXPECT_EQ(States(gametest::Deref(trial.animatorEntryProgressBar)),
              (std::vector<std::string>{"On", "On", "Off"}));
}

TEST_F(SkinPanelsTest, ADissolveThatEndsBeforeTheProcessStartsStillCompletesIt) {
    Build();
    ToTrialAnimationController& dissolve = *panels.dissolve;
    panels.toTrialPanel->GetGameObject().SetActive(true);  // as at a level end: the controller is created
    panels.toTrialPanel->SetEnabled(false);                // no fade-in: the test starts the process
    // With no wait the dissolve can begin at once. The handlers are then called by hand in the
    // order that matters here: stage change, dissolve end, and only then the process start.
    dissolve.animatorYield = 0.0f;
    dissolve.OnStageChanged(Stage::Trial);
    dissolve.OnAnimationClosed();
    EXPECT_FALSE(dissolve.HasPendingCallback());
    // No callback was pending when the dissolve ended, so the controller has to remember that end.
    // If it did not, the process would wait for a second end that never comes.
    skins->StartChangeToTrialProcess();
    EXPECT_FALSE(skins->ChangeToTrialProcess().IsActive()) << "completed at once";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Dissolve"));
}

TEST_F(SkinPanelsTest, APendingDissolveCompletesAtQuit) {
    Build();
    panels.toTrialPanel->GetGameObject().SetActive(true);
    panels.toTrialPanel->SetEnabled(false);
    skins->StartChangeToTrialProcess();
    ASSERT_TRUE(panels.dissolve->HasPendingCallback());
    // Quitting runs the held callback instead of dropping it, so the change to B is finished and
    // the process is not left half done.
    panels.dissolve->OnApplicationQuit();
    EXPECT_FALSE(skins->ChangeToTrialProcess().IsActive());
    EXPECT_EQ(skins->CurrentSkinData(), records[1]);
}

}  // namespace
