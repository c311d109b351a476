/*
 * Drives the sample options popup and its UI controller with key presses and a button press, and
 * checks the exact log lines that follow. The fixture registers a template that builds the popup,
 * gives the manager a container and the template's path, and hands the manager to the controller.
 * The test then alternates input, world steps and log reads. Reading the log also empties it, so
 * an expectation covers just the lines written since the previous read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/StandardServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/popups/examples/SamplePopups.h"
#include "foundation/popups/examples/SampleUiController.h"
#include "foundation/tests/ManualWorldTest.h"

namespace Examples = HolmGames::PopupSystem::Examples;
using Lines = std::vector<std::string>;

namespace {

class SamplePopupsTest : public foundationtest::ManualWorldTest {
protected:
    // Input is reached through static calls and outlives a single fixture, so it is reset here and
    // again in the destructor; a key-up left queued by Key() would otherwise reach the next test.
    SamplePopupsTest() {
        engine::Input::Reset();
        world.Templates().Register("Popups/Options", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            auto* popup = root.AddComponent<Examples::SampleOptionsPopup>();
            engine::GameObject* close = engine::GameObject::Create("Close", &root.GetTransform());
            popup->SetCloseButton(close->AddComponent<engine::Button>());
        });
        manager = Make("PopupManager")->AddComponent<HolmGames::PopupSystem::Scripts::PopupManager>();
        manager->SetContainer(engine::CreateUiObject("Popups"));
        manager->AddPopup<Examples::SampleOptionsPopup>("Popups/Options");
        engine::GameObject* ui = Make("UI");
        // The object is inactive while the controller is added and given its manager, so its
        // activation callbacks run with the manager already set.
        ui->SetActive(false);
        ui->AddComponent<Examples::SampleUiController>()->SetPopupManager(manager);
        ui->SetActive(true);
    }
    ~SamplePopupsTest() override { engine::Input::Reset(); }

    // One step handles the key-down. The key-up is merely queued, so it takes effect in whatever
    // step the test runs next.
    void Key(engine::KeyCode key) {
        engine::Input::Queue(engine::InputEvent::KeyDown(key));
        world.Step(0.125);
        engine::Input::Queue(engine::InputEvent::KeyUp(key));
    }
    Lines TakeLog() {
        Lines lines = log.Messages(engine::LogType::Log);
        log.Clear();
        return lines;
    }

    // Members are initialised before the constructor body, so the services exist by the time the
    // body creates objects in the world.
    engine::StandardServices services{world};
    HolmGames::PopupSystem::Scripts::PopupManager* manager;
};

TEST_F(SamplePopupsTest, KeysOpenAndClosePopupsAndTheCloseButtonClosesItsPopup) {
    Key(engine::KeyCode::Q);
    EXPECT_EQ(TakeLog(), (Lines{"typeof(T) HolmGames::PopupSystem::Examples::SampleOptionsPopup",
                                "_activePopupStack.Any<T>() False", "[SampleOptionsPopup] => OnOpenBegan"}));
    // The step inside Key() gets as far as OnOpenBegan; OnOpened and the controller's line arrive
    // within these two further steps.
    world.Step(0.125);
    world.Step(0.125);
    EXPECT_EQ(TakeLog(), (Lines{"[SampleOptionsPopup] => OnOpened",
                                "[SampleUiController] => PopupManager_OnOpened: "
                                "HolmGames::PopupSystem::Examples::SampleOptionsPopup"}));

    engine::Button* close = manager->Get<Examples::SampleOptionsPopup>().CloseButton();
    ASSERT_NE(close, nullptr);
    // A popup is open now, so the emptiness check logs False. On closing, the controller's line
    // comes before the popup's own OnClosed, the reverse of the order seen on opening.
    close->Press();
    world.Step(0.125);
    world.Step(0.125);
    EXPECT_EQ(TakeLog(), (Lines{"(_activePopupStack == null || _activePopupStack.Count == 0)  False",
                                "typeof(T) HolmGames::PopupSystem::Examples::SampleOptionsPopup",
                                "[SampleOptionsPopup] => OnCloseBegan",
                                "[SampleUiController] => PopupManager_OnClosed: "
                                "HolmGames::PopupSystem::Examples::SampleOptionsPopup",
                                "[SampleOptionsPopup] => OnClosed"}));

    Key(engine::KeyCode::W);  // nothing open: only the close's log lines
    EXPECT_EQ(TakeLog(), (Lines{"(_activePopupStack == null || _activePopupStack.Count == 0)  True",
                                "typeof(T) HolmGames::PopupSystem::Examples::SampleOptionsPopup"}));
}

}  // namespace
