/*
 * Routes reported results to the callbacks of the most recently started configuration. The session
 * and event reporters differ only in the member pointer they pass to Report, which selects the
 * registration to call.
 */
#include "platform/attribution/AttributionSdk.h"

#include "engine/core/GameObject.h"

namespace platform::attribution {

void AttributionSdk::RegisterTemplate(engine::TemplateRegistry& registry) {
    registry.Register(std::string(kTemplateName), [](engine::GameObject&) {});
}

bool AttributionSdk::Report(CallbackRegistration AttributionConfig::*which,
                            const std::optional<ResultRecord>& result) {
    if (starts_.empty())
        return false;
    // Copied: the callback may start the SDK again and grow the list.
    const ResultCallback callback = (starts_.back().*which).callback;
    if (!callback)
        return false;
    // An absent result arrives as a null pointer; otherwise the pointer refers to the caller's own
    // optional, not to a copy.
    callback(result ? &*result : nullptr);
    return true;
}

bool AttributionSdk::ReportSessionSuccess(const std::optional<ResultRecord>& result) {
    return Report(&AttributionConfig::sessionSuccess, result);
}
bool AttributionSdk::ReportSessionFailure(const std::optional<ResultRecord>& result) {
    return Report(&AttributionConfig::sessionFailure, result);
}
bool AttributionSdk::ReportEventSuccess(const std::optional<ResultRecord>& result) {
    return Report(&AttributionConfig::eventSuccess, result);
}
bool AttributionSdk::ReportEventFailure(const std::optional<ResultRecord>& result) {
    return Report(&AttributionConfig::eventFailure, result);
}

void AttributionSdk::ChangeAttribution(AttributionRecord record) {
    // Stored before the check for a start, so a change made earlier is still readable through
    // Attribution().
    attribution_ = std::move(record);
    if (starts_.empty())
        return;
    // Copied for the same reason as in Report.
    const auto callback = starts_.back().attributionChanged;
    if (callback)
        callback(*attribution_);
}

}  // namespace platform::attribution
