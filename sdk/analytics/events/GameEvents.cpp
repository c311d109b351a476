/*
 * Builds the level, generic and low-performance records by appending parameters in a set order
 * during construction. Fixed parameters go in before the extras, and because AppendData keeps the
 * first value of a key, an extra cannot replace them. The play count is looked up through the
 * registered facade at that moment and stays in the event as text.
 */
#include "sdk/analytics/events/GameEvents.h"

#include "sdk/analytics/data/UserData.h"
#include "sdk/analytics/events/EventFactsSource.h"

namespace veko {

namespace {

// Either the facade or its player record may be absent; both cases give 0.
std::int32_t CurrentPlayCount() {
    const EventFactsSource* facade = EventFactsSource::Current();
    const UserData* user = facade == nullptr ? nullptr : facade->CurrentUserData();
    return user == nullptr ? 0 : user->PlayCount();
}

}  // namespace

void AppendExtras(EventBase& event, const ExtraParameters& extras) {
    for (const auto& [key, value] : extras)
        event.AppendData(ToEventParameter(key, value));
}

LevelEvent::LevelEvent(std::int32_t progress, std::int32_t level, LevelStatus status, float duration,
                       const ExtraParameters& extras) {
    // Only the level differs between the two constructors. It is appended before AppendRest so
    // that both give the same order, starting with "level".
    AppendData(EventParameter("level", level));
    AppendRest(progress, status, duration, extras);
}

LevelEvent::LevelEvent(std::int32_t progress, Text level, LevelStatus status, float duration,
                       const ExtraParameters& extras) {
    AppendData(EventParameter("level", std::move(level)));
    AppendRest(progress, status, duration, extras);
}

void LevelEvent::AppendRest(std::int32_t progress, LevelStatus status, float duration,
                            const ExtraParameters& extras) {
    AppendData(EventParameter("progress", progress));
    AppendData(EventParameter("duration", duration));
    // Reported as the enumerator's number, so renumbering LevelStatus changes what the reported
    // values mean.
    AppendData(EventParameter("status", static_cast<std::int32_t>(status)));
    AppendData(EventParameter("play_count", CurrentPlayCount()));
    // Must stay last: an extra with the key "status" then meets the fixed one and is dropped.
    AppendExtras(*this, extras);
}

GenericEventWithParams::GenericEventWithParams(std::string type, const ExtraParameters& extras)
    : typeName_(std::move(type)) {
    // There are no fixed keys here, so an extra is dropped only when it repeats an earlier extra's
    // key.
    AppendExtras(*this, extras);
}

LowPerformanceEvent::LowPerformanceEvent(std::int32_t level, float fps, std::int32_t threshold) {
    AppendData(EventParameter("level", level));
    AppendData(EventParameter("fps", fps));
    AppendData(EventParameter("threshold", threshold));
}

LowPerformanceEvent::LowPerformanceEvent(Text level, float fps, std::int32_t threshold) {
    AppendData(EventParameter("level", std::move(level)));
    AppendData(EventParameter("fps", fps));
    AppendData(EventParameter("threshold", threshold));
}

}  // namespace veko
