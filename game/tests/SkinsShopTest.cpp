// The skins shop: one entry per skin with the badges of its flags, a tap on each kind of entry, the
// loading badge, and the HUD's shop button with its dot and its fade while the offer is open.

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/scene/MoveAndFadeUIBehaviour.h"
#include "game/skins/panels/ShopEntryController.h"
#include "game/tests/SkinPanelsTestSupport.h"

namespace {

using gametest::SkinPanelsWorld;

class SkinsShopTest : public SkinPanelsWorld {
protected:
    // The shop opened once, so its grid has made the entries.
    void OpenShop() {
        manager->Open<Prototypes::Kestrel::SkinsShopPanel>(false);
        world.Step(kFrame);
    }
    // Call it only after OpenShop. The at() lookup throws on an index outside the list, so a
    // missing entry fails the test instead of reading past the end.
    ShopEntryController& Entry(int i) {
        return gametest::Deref(panels.shopLayout->Entries().at(static_cast<std::size_t>(i)));
    }
    // An unset reference counts as hidden, and only the object's own active flag is read, not
    // those of its parents.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.Get() != nullptr && object->ActiveSelf();
    }
    // Badges in the order: locked, icon, watch, new, loading, selection, grey.
    static std::vector<bool> Badges(ShopEntryController& e) {
        // The seven values are compared by position, so keep this order in step with the expected
        // rows. Five badges are separate objects, the icon is judged by the object its component
        // sits on, and grey is an effect component that is enabled or disabled.
        return {Shown(e.lockedIcon),
                gametest::Deref(e.iconOutput).GetGameObject().ActiveSelf(),
                Shown(e.watchAddImage),
                Shown(e.newImage),
                Shown(e.loadingImage),
                Shown(e.selectionImage),
                gametest::Deref(e.discolorationEffect).Enabled()};
    }
    // Holds one mark per entry in list order. Comparing the whole vector shows both that the new
    // entry is marked and that the old one has lost its mark.
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& entry : panels.shopLayout->Entries())
            marks.push_back(Shown(gametest::Deref(entry).selectionImage));
        return marks;
    }
    // Counts the notices that exist at the moment of the call, not how many were ever shown.
    int Notices() const {
        return static_cast<int>(engine::Object::FindObjectsOfType<MoveAndFadeUIBehaviour>().size());
    }
};

TEST_F(SkinsShopTest, EntriesFollowTheSkinsFlagsInListOrder) {
    Build();
    records[1]->SetIsLocked(false);  // B: earned, not kept
    records[2]->SetIsLocked(false);  // C: kept, never selected
    records[2]->SetIsPurchased(true);
    // Without a loaded video, B's loading badge has a reason to show. This is set before opening
    // because the entries are checked without a further refresh.
    videos.loaded = false;
    OpenShop();
    ASSERT_EQ(panels.shopLayout->Entries().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Entry(i).SkinData(), records[static_cast<std::size_t>(i)]);
    struct Row {
        int entry;
        std::vector<bool> badges;  // locked, icon, watch, new, loading, selection, grey
    };
    // B is unlocked but not purchased, so it shows its icon together with the watch and new badges
    // and stays grey. C is purchased, which removes watch and grey, but new remains until it is
    // selected. D shows the lock in place of its icon.
    const Row rows[] = {
        {0, {false, true, false, false, false, true, false}},  // A: purchased and selected
        {1, {false, true, true, true, true, false, true}},     // B: a video keeps it, none loaded
        {2, {false, true, false, true, false, false, false}},  // C
        {3, {true, false, false, false, false, false, true}},  // D: locked
    };
    for (const Row& row : rows)
        EXPECT_EQ(Badges(Entry(row.entry)), row.badges) << "entry " << row.entry;
    EXPECT_EQ(gametest::Deref(Entry(0).iconOutput).Sprite(), records[0]->Icon());
}

TEST_F(SkinsShopTest, ALockedSkinOnlyShakes) {
    Build();
    OpenShop();
    engine::Transform& holder = *Entry(3).holderTransform;
    Entry(3).OnEntryClicked();
    // 0.05 s falls inside the shake. The next 0.35 s bring the total to 0.4 s, by when the holder
    // must be back at exactly x = 0.
    Step(0.05);
    EXPECT_NE(holder.LocalPosition().x, 0.0f) << "shaking";
    Step(0.35);
    EXPECT_FLOAT_EQ(holder.LocalPosition().x, 0.0f);
    // The tap on a locked skin must not ask for a video, and A stays selected.
    EXPECT_TRUE(videos.placements.empty());
    EXPECT_EQ(skins->SelectedSkinData(), records[0]);
}

TEST_F(SkinsShopTest, AnOwnedSkinIsSelectedAndShownOutsideTheTrial) {
    Build();
    records[2]->SetIsLocked(false);
    records[2]->SetIsPurchased(true);
    OpenShop();
    int selections = 0;
    // The handler captures the counter by reference, so a later tap that raises no event leaves it
    // at 1.
    panels.shopLayout->OnEntrySelected.Subscribe([&](ShopEntryController&) { ++selections; });
    Entry(2).OnEntryClicked();
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(skins->SelectedSkinData(), records[2]);
    // Outside a trial the selected and the current skin move together, unlike in the trial test
    // below.
    EXPECT_EQ(skins->CurrentSkinData(), records[2]);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(Shown(Entry(2).newImage));

    // The selected one again: a punch and nothing else.
    Entry(2).OnEntryClicked();
    EXPECT_EQ(selections, 1);
    Step(0.05);  // the punch's first peak
    EXPECT_NE(gametest::Deref(Entry(2).holderTransform).LocalScale().x, 1.0f);
    Step(0.35);
    EXPECT_FLOAT_EQ(gametest::Deref(Entry(2).holderTransform).LocalScale().x, 1.0f);
    EXPECT_EQ(skins->CurrentSkinData(), records[2]);
}

TEST_F(SkinsShopTest, DuringTheTrialATapMovesTheSelectionOnly) {
    Build();
    IntoTrial();
    ASSERT_EQ(skins->CurrentSkinData(), records[1]);
    // C becomes owned only after the trial of B has begun, so the tap takes the path of an owned
    // skin while another skin is on trial.
    records[2]->SetIsLocked(false);
    records[2]->SetIsPurchased(true);
    OpenShop();
    Entry(2).OnEntryClicked();
    EXPECT_EQ(skins->SelectedSkinData(), records[2]);
    EXPECT_EQ(skins->CurrentSkinData(), records[1]) << "the trial skin stays on screen";
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(SkinsShopTest, AnEarnedSkinIsKeptForAWatchedVideo) {
    Build();
    records[1]->SetIsLocked(false);
    OpenShop();
    Entry(1).OnEntryClicked();
    // No time passes between the tap and these checks: the request, the purchase, the selection
    // and the change of skin all happen within the click call.
    EXPECT_EQ(videos.placements, std::vector<std::string>{"Buy Skin From Shop"});
    EXPECT_TRUE(records[1]->IsPurchased());
    EXPECT_EQ(skins->SelectedSkinData(), records[1]);
    EXPECT_EQ(skins->CurrentSkinData(), records[1]);
    // Compared with an earned skin that is not kept, watch, new and grey are gone and the
    // selection mark is on.
    EXPECT_EQ(Badges(Entry(1)), (std::vector<bool>{false, true, false, false, false, true, false}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(SkinsShopTest, ARefusedVideoShowsTheNoticeAndShakes) {
    Build();
    records[1]->SetIsLocked(false);
    OpenShop();
    videos.reward = false;
    Step(0.4);
    Entry(1).OnEntryClicked();
    // The second tap comes 0.1 s after the first, inside the 0.3 s limit, so it must not add a
    // notice.
    Step(0.1);
    Entry(1).OnEntryClicked();
    EXPECT_EQ(Notices(), 1) << "one notice per 0.3 s";
    Step(0.05);
    EXPECT_NE(gametest::Deref(Entry(1).holderTransform).LocalPosition().x, 0.0f);
    EXPECT_FALSE(records[1]->IsPurchased());
    // A refusal leaves B earned but not kept, the same state as before the tap.
    EXPECT_FALSE(records[1]->IsLocked());
    EXPECT_EQ(skins->SelectedSkinData(), records[0]);
}

TEST_F(SkinsShopTest, TheLoadingBadgeHidesItselfOnceAVideoIsLoaded) {
    Build();
    records[1]->SetIsLocked(false);
    videos.loaded = false;
    OpenShop();
    ShopEntryController& entry = Entry(1);
    ASSERT_TRUE(Shown(entry.loadingImage));
    videos.loaded = true;
    // No Refresh is called here: the entry notices the loaded video by itself within one frame.
    world.Step(kFrame);
    EXPECT_FALSE(Shown(entry.loadingImage));
    EXPECT_FALSE(entry.LoadingIconEnabled());
    videos.loaded = false;
    world.Step(kFrame);
    EXPECT_FALSE(Shown(entry.loadingImage)) << "only a refresh brings it back";
    entry.Refresh();
    EXPECT_TRUE(Shown(entry.loadingImage));
}

TEST_F(SkinsShopTest, ShopButtonFadesWithTheOfferAndItsDotFollowsTheNewSkins) {
    Build();
    // The button is given the offer panel because its fade and its interactable state follow that
    // panel.
    SkinsShopButton* button = SkinPanels::SkinPanelsLayout::BuildShopButton(
        canvas->GetRectTransform(), engine::AnchorPreset::TopRight, {-110.0f, -140.0f}, panels.offer);
    EXPECT_FALSE(gametest::Deref(button->notification).ActiveSelf()) << "the starting skin was selected";

    IntoTrial();
    LevelEnd();
    LevelEnd();
    LevelEnd();  // B's trial ends: B is unlocked and never selected; the offer opens
    ASSERT_TRUE(panels.offer->IsOpen());
    EXPECT_FALSE(gametest::Deref(button->sbjButton).IsInteractable());
    // The button stops being interactable as soon as the offer opens, while its alpha needs time
    // and has reached 0 after 0.8 s.
    Step(0.8);
    EXPECT_FLOAT_EQ(gametest::Deref(button->sbjCanvasGroup).Alpha(), 0.0f);
    gametest::Deref(button->sbjButton).Press();
    EXPECT_FALSE(panels.shop->IsOpen()) << "the faded button does not react";

    panels.offer->OnDeclineButton();
    EXPECT_TRUE(gametest::Deref(button->sbjButton).IsInteractable());
    // The dot is on because B is now unlocked and has never been selected.
    EXPECT_TRUE(gametest::Deref(button->notification).ActiveSelf());
    Step(0.8);
    EXPECT_FLOAT_EQ(gametest::Deref(button->sbjCanvasGroup).Alpha(), 1.0f);

    gametest::Deref(button->sbjButton).Press();
    EXPECT_TRUE(panels.shop->IsOpen());
}

}  // namespace
