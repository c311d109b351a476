#pragma once
// The example scene's keyboard controller. From creation on it logs the manager's opens and closes
// ("[SampleUiController] => PopupManager_OnOpened: <type>", "... => PopupManager_OnClosed: <type>"). Each
// frame, for each key that went down: Q opens SampleOptionsPopup, W closes it, E opens SamplePausePopup,
// R closes it, T opens SampleWinPopup, Y closes it. Set the manager before the component wakes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/popups/PopupManager.h"

namespace HolmGames::PopupSystem::Examples {

class SampleUiController : public engine::Component {
public:
    Scripts::PopupManager* PopupManager() const { return _popupManager.Get(); }
    void SetPopupManager(Scripts::PopupManager* manager) { _popupManager = manager; }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<Scripts::PopupManager> _popupManager;
};

}  // namespace HolmGames::PopupSystem::Examples
