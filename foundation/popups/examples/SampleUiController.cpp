/*
 * Turns key presses into typed open and close requests on a popup manager and logs what the
 * manager reports back. The requests name popups by type alone, so nothing here holds a popup
 * instance. Logging is wired once in Awake, while Update looks the manager up again every frame.
 */
#include "foundation/popups/examples/SampleUiController.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "foundation/popups/examples/SamplePopups.h"

namespace HolmGames::PopupSystem::Examples {

void SampleUiController::Awake() {
    Scripts::PopupManager* manager = _popupManager.Get();
    // With no manager at this moment neither event is subscribed, and Awake is the one place that
    // does so.
    if (manager == nullptr)
        return;
    // For the scene's whole life; the example never unsubscribes.
    manager->OnOpened.Subscribe([](std::type_index type) {
        // The handlers capture nothing, so they do not depend on this controller's lifetime.
        engine::Logger::Log("[SampleUiController] => PopupManager_OnOpened: " +
                            Scripts::Utility::FullTypeName(type));
    });
    manager->OnClosed.Subscribe([](std::type_index type) {
        engine::Logger::Log("[SampleUiController] => PopupManager_OnClosed: " +
                            Scripts::Utility::FullTypeName(type));
    });
}

void SampleUiController::Update() {
    Scripts::PopupManager* manager = _popupManager.Get();
    if (manager == nullptr)
        return;
    using engine::Input;
    using engine::KeyCode;
    // The tests are independent ifs, not an else chain: Q and W going down in the same frame
    // request an open and then a close, in that order.
    if (Input::GetKeyDown(KeyCode::Q))
        manager->Open<SampleOptionsPopup>();
    if (Input::GetKeyDown(KeyCode::W))
        manager->Close<SampleOptionsPopup>();
    if (Input::GetKeyDown(KeyCode::E))
        manager->Open<SamplePausePopup>();
    if (Input::GetKeyDown(KeyCode::R))
        manager->Close<SamplePausePopup>();
    if (Input::GetKeyDown(KeyCode::T))
        manager->Open<SampleWinPopup>();
    if (Input::GetKeyDown(KeyCode::Y))
        manager->Close<SampleWinPopup>();
}

}  // namespace HolmGames::PopupSystem::Examples
