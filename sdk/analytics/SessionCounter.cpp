/*
 * Measures foreground play as the engine clock minus the background sum, and takes the last report
 * as the start of the current stretch. The periodic check and the pause path both compare that
 * stretch with the limit, open a new session through the facade when it is reached, and end in
 * SendSession, which moves the mark.
 */
#include "sdk/analytics/SessionCounter.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/text/NumberText.h"
#include "sdk/analytics/Snowflake.h"
#include "sdk/core/Log.h"

namespace veko {

std::int64_t SessionCounter::GetNewSession() {
    return Snowflake::Instance().Generate();
}

float SessionCounter::TotalSeconds() const {
    return static_cast<float>(engine::Time::UnscaledTime()) -
           static_cast<float>(std::max<std::int64_t>(timeSpentInBackground_, 0));
}

void SessionCounter::Run() {
    if (TotalSeconds() - lastSessionSentTime_ < maxSessionDurationSeconds_) {
        return;
    }
    // The new number and id are set first, so they are in place when the report goes out.
    BeginNewSession("Run");
    facade_.OnSessionChange();
    SendSession();
}

void SessionCounter::OnApplicationResignOrPause() {
    if (TotalSeconds() - lastSessionSentTime_ >= maxSessionDurationSeconds_) {
        BeginNewSession("OnApplicationResignOrPause");
    }
    SendSession();
}

void SessionCounter::BeginNewSession(const char* tag) {
    const int sessions = facade_.AmountSession();
    Log::Debug("We just switched to a new session. From " + std::to_string(sessions) + " to " +
                   std::to_string(sessions + 1),
               tag);
    facade_.IncreaseSessionNumber();
    facade_.SetSessionId(GetNewSession());
}

void SessionCounter::SendSession() {
    // Read once, so that the reported time and the new mark agree: a mark of 300 and a total of
    // 450 report 150.
    const float total = TotalSeconds();
    const float played = total - lastSessionSentTime_;
    lastSessionSentTime_ = total;
    Log::Debug("You played for " + engine::NumberText::ToString(played) +
                   " seconds since the last time whilst spending " +
                   std::to_string(std::max<std::int64_t>(timeSpentInBackground_, 0)) +
                   " seconds in background. Nice!",
               "SendSession");
    facade_.LogSessionDisruptEvent(played);
}

}  // namespace veko
