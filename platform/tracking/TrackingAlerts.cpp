/*
 * Both kinds of launch end in Record, which stores the alert and, once AnswerWith has set an
 * answer, sends the matching click message to the chosen object in the current world.
 */
#include "platform/tracking/TrackingAlerts.h"

#include <utility>

#include "engine/core/World.h"

namespace platform::tracking {

void TrackingAlerts::Launch(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no) {
    Record({false, 2, title, message, yes, no});
}

void TrackingAlerts::LaunchWithButtonCount(int buttonCount, const std::string& title,
                                           const std::string& message, const std::string& yes,
                                           const std::string& no) {
    Record({true, buttonCount, title, message, yes, no});
}

void TrackingAlerts::AnswerWith(std::optional<bool> tapYes, std::string objectName) {
    answer_ = tapYes;
    answerObject_ = std::move(objectName);
}

void TrackingAlerts::Record(TrackingAlert alert) {
    alerts_.push_back(std::move(alert));
    engine::World* world = engine::World::TryCurrent();
    // Tests whether an answer is set, not which one: a scripted "no" is false but still sent.
    // Without a world the alert is only recorded.
    if (answer_ && world != nullptr)
        world->SendMessage(answerObject_, *answer_ ? "OnClickedYesToRealPopup" : "OnClickedNoToRealPopup");
}

}  // namespace platform::tracking
