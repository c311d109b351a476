/*
 * Checks message order, animation values, exclusive groups and lookup of panels by running a small
 * world one fixed step at a time. Panels write their messages into a shared journal, which tests
 * compare with the exact expected sequence, often after clearing what set-up wrote. A manager or a
 * late panel registers in its Start, so a Frame has to pass before the effects can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/Ui.h"

using engine::panels::Panel;
using engine::panels::PanelAnimation;
using engine::panels::PanelManager;

namespace {

using Journal = std::vector<std::string>;

// Writes what it is told: "name:Awake", "name:Init", "name:Open", and its Opened / Closed events.
class JournalPanel : public Panel {
public:
    // The start choice is only stored here and reaches SetOpenAtStart in OnInit, so a panel that
    // opens at start also proves that OnInit ran before the choice was read. Subscribing here
    // catches the very first open.
    JournalPanel(Journal& journal, bool openAtStart = false) : journal_(journal), openOnInit_(openAtStart) {
        Opened.Subscribe([this] { journal_.push_back(Name() + ":Opened"); });
        Closed.Subscribe([this] { journal_.push_back(Name() + ":Closed"); });
    }
    void Awake() override {
        Panel::Awake();
        journal_.push_back(Name() + ":Awake");
    }

protected:
    void OnInit() override {
        journal_.push_back(Name() + ":Init");
        SetOpenAtStart(openOnInit_);  // as a panel that decides at init
    }
    void OnOpen() override { journal_.push_back(Name() + ":Open"); }

private:
    Journal& journal_;
    bool openOnInit_;
};

// This and the next two types add nothing, so that lookups by type can tell the panels apart.
class ResultsPanel : public JournalPanel {
    using JournalPanel::JournalPanel;
};
class ShopPanel : public JournalPanel {
    using JournalPanel::JournalPanel;
};
class OfferPanel : public JournalPanel {
    using JournalPanel::JournalPanel;
};

// World and panels for one test. The journal is declared before the world and so outlives it, as
// panels keep a reference to it; the canvas comes last, once the world exists.
class Panels : public ::testing::Test {
protected:
    // An inactive panel is authored hidden: it is not created (no Awake) until something activates it.
    template <typename T>
    T* MakePanel(const std::string& name, bool openAtStart = false, bool active = true) {
        engine::RectTransform* rect = engine::CreateUiObject(name, &canvas->GetRectTransform());
        // Set before the component is added, so that a panel meant to be inactive does not get its
        // Awake here.
        rect->GetGameObject().SetActive(active);
        return rect->GetGameObject().AddComponent<T>(journal, openAtStart);
    }
    PanelManager* MakeManager() { return engine::GameObject::Create("panels")->AddComponent<PanelManager>(); }
    // Four frames make the default 0.25 s of an open or close.
    void Frame() { world.Step(0.0625); }  // 1/16 s: exact in binary, so timings land on the frame

    Journal journal;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    engine::Canvas* canvas = engine::CreateUiObject("canvas")->GetGameObject().AddComponent<engine::Canvas>();
};

TEST_F(Panels, InitOnceForEveryPanelThenTheOpenAtStartOnesOpen) {
    auto* results = MakePanel<ResultsPanel>("results", true);
    auto* shop = MakePanel<ShopPanel>("shop");
    auto* offer = MakePanel<OfferPanel>("offer", true, false);
    PanelManager* manager = MakeManager();
    EXPECT_EQ(journal, (Journal{"results:Awake", "shop:Awake"}));
    journal.clear();

    Frame();  // the manager's Start
    // The first pass sends the Inits, the second the opens. Adopt activates offer, so its Awake
    // falls just before its Init; shop leaves no entry in the second pass because FinishClose
    // sends nothing.
    EXPECT_EQ(journal, (Journal{"results:Init", "shop:Init", "offer:Awake", "offer:Init", "results:Open",
                                "results:Opened", "offer:Open", "offer:Opened"}));
    EXPECT_TRUE(results->IsOpen());
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(shop->GetGameObject().ActiveSelf());  // closed at registration, without messages
    EXPECT_TRUE(offer->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->Panels(), (std::vector<Panel*>{results, shop, offer}));

    // Registration happens once.
    journal.clear();
    // Adopt returns false for a panel this manager already has, so neither OnInit nor the start
    // state runs again.
    manager->Register(*shop);
    Frame();
    EXPECT_EQ(journal, Journal{});
}

TEST_F(Panels, OpeningAnOpenPanelSendsNothing) {
    auto* shop = MakePanel<ShopPanel>("shop");
    // Without an animation Close deactivates the object before it returns, so the check of
    // ActiveSelf below needs no Frame.
    shop->SetAnimation(PanelAnimation::None);
    MakeManager();
    Frame();
    journal.clear();

    shop->Open();
    shop->Open();
    EXPECT_EQ(journal, (Journal{"shop:Open", "shop:Opened"}));
    shop->Close();
    shop->Close();
    EXPECT_EQ(journal, (Journal{"shop:Open", "shop:Opened", "shop:Closed"}));
    EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
    shop->Open();
    EXPECT_EQ(journal.back(), "shop:Opened");
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(Panels, OpenAndCloseAnimateOnTheManualClock) {
    auto* shop = MakePanel<ShopPanel>("shop");
    shop->SetAnimation(PanelAnimation::FadeAndScale);
    MakeManager();
    Frame();
    auto* group = shop->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    shop->Open();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(shop->GetTransform().LocalScale().x, 0.0f);
    Frame();
    Frame();  // halfway through 0.25 s; out-quad: 1 - (1 - 0.5)^2
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-5f);
    EXPECT_NEAR(shop->GetTransform().LocalScale().y, 0.75f, 1e-5f);
    Frame();
    Frame();
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(shop->GetTransform().LocalScale(), engine::Vector3::One());

    shop->Close();
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(group->BlocksRaycasts());  // taps go through a closing panel
    Frame();
    Frame();  // in-quad: 1 - 0.5^2
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-5f);
    // FinishClose deactivates the object only when the fade completes, two frames from now.
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf());

    // Opened again while closing: from where it stands, with its messages.
    journal.clear();
    shop->Open();
    EXPECT_EQ(journal, (Journal{"shop:Open", "shop:Opened"}));
    // The object was still active, so OpenNow leaves the alpha where the close had brought it
    // instead of setting 0.
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-5f);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());

    shop->Close();
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1.0f);  // put back for the next open
    EXPECT_EQ(shop->GetTransform().LocalScale(), engine::Vector3::One());
}

TEST_F(Panels, ExclusiveGroupsCloseTheOthersFirst) {
    auto* results = MakePanel<ResultsPanel>("results", true);
    auto* shop = MakePanel<ShopPanel>("shop");
    auto* offer = MakePanel<OfferPanel>("offer");
    PanelManager* manager = MakeManager();
    // Groups can be set before the manager's Start, since they hold plain refs and need no
    // registration.
    manager->AddExclusiveGroup({shop, offer});
    Journal notices;
    manager->PanelOpened.Subscribe([&](Panel& p) { notices.push_back("opened " + p.Name()); });
    manager->PanelClosed.Subscribe([&](Panel& p) { notices.push_back("closed " + p.Name()); });
    Frame();
    journal.clear();
    notices.clear();

    manager->Open<ShopPanel>(false);
    manager->Open<OfferPanel>(false);
    // OpenPanel closes the other members before it opens the wanted one, so shop:Closed precedes
    // offer:Open.
    EXPECT_EQ(journal, (Journal{"shop:Open", "shop:Opened", "shop:Closed", "offer:Open", "offer:Opened"}));
    EXPECT_EQ(notices, (Journal{"opened shop", "closed shop", "opened offer"}));
    EXPECT_TRUE(results->IsOpen());  // not in the group
    EXPECT_FALSE(shop->IsOpen());

    // Opening a panel directly goes through its manager too.
    shop->Open(false);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(manager->Close<ShopPanel>(false), shop);
    EXPECT_FALSE(shop->IsOpen());
}

TEST_F(Panels, FoundByTypeAndForgottenWhenDestroyed) {
    auto* shop = MakePanel<ShopPanel>("shop");
    PanelManager* manager = MakeManager();
    Frame();
    EXPECT_EQ(manager->Find<ShopPanel>(), shop);
    EXPECT_EQ(manager->Find<JournalPanel>(), shop);  // a derived panel is found by its base type
    EXPECT_EQ(manager->Find<OfferPanel>(), nullptr);
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(manager->Open<OfferPanel>(), nullptr);
        // The type's name also stands in its mangled form, so this holds even if demangling fails.
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "OfferPanel"));
    }

    // Find and Panels both skip dead refs, so the checks below do not depend on Forget alone.
    engine::Object::DestroyImmediate(&shop->GetGameObject());
    EXPECT_EQ(manager->Find<ShopPanel>(), nullptr);
    EXPECT_TRUE(manager->Panels().empty());
}

TEST_F(Panels, APanelMadeLaterRegistersAtItsStart) {
    PanelManager* manager = MakeManager();
    Frame();
    auto* offer = MakePanel<OfferPanel>("offer", true);
    // Only Awake has run so far; registration waits for the panel's Start in the next frame.
    EXPECT_EQ(offer->Manager(), nullptr);
    Frame();
    EXPECT_EQ(offer->Manager(), manager);
    EXPECT_EQ(journal, (Journal{"offer:Awake", "offer:Init", "offer:Open", "offer:Opened"}));
}

}  // namespace
