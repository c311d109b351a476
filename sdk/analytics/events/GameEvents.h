#pragma once
// Event kinds of the game's reports: levels, generic events and low performance.
//
//   LevelEvent(progress, level, status, duration, extras)    "level_event": "level" (decimal, or the text
//       unchanged), "progress", "duration" (float, seconds), "status" (the LevelStatus number), "play_count"
//       (the player record's PlayCount now; 0 without one), then the extras
//   GenericEvent(name)                           type name = name; no data
//   GenericEventWithParams(name, extras)         type name = name; the extras
//   LowPerformanceEvent(level, fps, threshold)   "low_performance": "level" (decimal, or the text), "fps"
//       (float), "threshold"
//
// Extras keep their order (ExtraParameters.h); a key repeating a fixed key is dropped
// (EventBase::AppendData). Each kind also has a Restored constructor for the event store (EventJson.h).

#include <cstdint>
#include <string>

#include "sdk/analytics/events/EventBase.h"
#include "sdk/analytics/events/ExtraParameters.h"
#include "sdk/core/LevelStatus.h"

namespace veko {

class LevelEvent : public EventBase {
public:
    LevelEvent(std::int32_t progress, std::int32_t level, LevelStatus status, float duration,
               const ExtraParameters& extras = {});
    LevelEvent(std::int32_t progress, Text level, LevelStatus status, float duration,
               const ExtraParameters& extras = {});
    explicit LevelEvent(Restored tag) : EventBase(tag) {}

    std::string EventType() const override { return "level_event"; }

private:
    void AppendRest(std::int32_t progress, LevelStatus status, float duration, const ExtraParameters& extras);
};

class GenericEvent : public EventBase {
public:
    explicit GenericEvent(std::string eventName) : typeName_(std::move(eventName)) {}
    GenericEvent(Restored tag, std::string typeName) : EventBase(tag), typeName_(std::move(typeName)) {}

    std::string EventType() const override { return typeName_; }

private:
    std::string typeName_;
};

class GenericEventWithParams : public EventBase {
public:
    GenericEventWithParams(std::string type, const ExtraParameters& extras);
    GenericEventWithParams(Restored tag, std::string typeName)
        : EventBase(tag), typeName_(std::move(typeName)) {}

    std::string EventType() const override { return typeName_; }

private:
    std::string typeName_;
};

class LowPerformanceEvent : public EventBase {
public:
    LowPerformanceEvent(std::int32_t level, float fps, std::int32_t threshold);
    LowPerformanceEvent(Text level, float fps, std::int32_t threshold);
    explicit LowPerformanceEvent(Restored tag) : EventBase(tag) {}

    std::string EventType() const override { return "low_performance"; }
};

// The extras, in order, as parameters of `event`.
void AppendExtras(EventBase& event, const ExtraParameters& extras);

}  // namespace veko
