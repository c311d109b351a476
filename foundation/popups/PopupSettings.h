#pragma once
// How important a popup is, and the per-popup settings the scene or template that builds it sets.

#include <string>

namespace HolmGames::PopupSystem::Scripts {

// A larger value is more important.
enum class PriorityLevel { None = 0, Low = 1, Normal = 2, High = 3, Alert = 4 };

struct PopupSettings {
    Scripts::PriorityLevel PriorityLevel = Scripts::PriorityLevel::None;
    // Opening this popup closes the ones below it at once.
    bool ClosePopupsUnderneath = false;
    // Opening this popup hides the ones below it (when ClosePopupsUnderneath is off).
    bool DisablePopupsUnderneath = false;
    // The popup gets an instance of BackgroundTemplate behind it.
    bool HasBackground = false;
    // Name of a template whose root carries a BackgroundItem; empty for none.
    std::string BackgroundTemplate;
    // A click on the background closes the popup.
    bool BackgroundClosable = false;
};

}  // namespace HolmGames::PopupSystem::Scripts
