#pragma once
// Stand-in for the platform's tracking-permission alerts: the native-look alerts that the opt-in flow asks
// for, and the way to the platform's tracking settings. Nothing shows on this platform; every request is
// recorded, and a test may script the tap that answers each alert.
//
//   Launch(title, message, yes, no)                     an alert with the plain two-button layout
//   LaunchWithButtonCount(count, title, message, yes, no)   an alert of `count` buttons
//   OpenTrackingSettings()                              counted
//   Alerts() / SettingsOpened()                         what was asked, in order
//   AnswerWith(tapYes, objectName)   from now on every alert is answered, at the next main-thread drain, by
//                                    the message "OnClickedYesToRealPopup" (yes) or
//                                    "OnClickedNoToRealPopup" to the object `objectName` of the current
//                                    world; AnswerWith(std::nullopt) stops answering (the default)
// Main thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/standin/Installed.h"

namespace platform::tracking {

struct TrackingAlert {
    bool withButtonCount = false;  // LaunchWithButtonCount
    int buttonCount = 2;
    std::string title;
    std::string message;
    std::string yesButtonText;
    std::string noButtonText;
};

class TrackingAlerts : public Installed<TrackingAlerts> {
public:
    void Launch(const std::string& title, const std::string& message, const std::string& yes,
                const std::string& no);
    void LaunchWithButtonCount(int buttonCount, const std::string& title, const std::string& message,
                               const std::string& yes, const std::string& no);
    void OpenTrackingSettings() { ++settingsOpened_; }

    const std::vector<TrackingAlert>& Alerts() const { return alerts_; }
    int SettingsOpened() const { return settingsOpened_; }

    void AnswerWith(std::optional<bool> tapYes, std::string objectName = "IDFAOptinCanvas");

private:
    void Record(TrackingAlert alert);

    std::vector<TrackingAlert> alerts_;
    int settingsOpened_ = 0;
    std::optional<bool> answer_;
    std::string answerObject_;
};

}  // namespace platform::tracking
