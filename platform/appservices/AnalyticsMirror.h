#pragma once
// Stand-in for the app-services SDK's analytics: events by name with typed parameters, recorded in order.
//
//   LogEvent(name) / LogEvent(name, parameters)   record one event
//   Events()                                      every event so far; Clear() forgets them
// Main thread.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::appservices {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
    friend bool operator==(const EventParameter&, const EventParameter&) = default;
};

struct MirroredEvent {
    std::string name;
    std::vector<EventParameter> parameters;
};

class AnalyticsMirror {
public:
    void LogEvent(std::string name) { events_.push_back({std::move(name), {}}); }
    void LogEvent(std::string name, std::vector<EventParameter> parameters) {
        events_.push_back({std::move(name), std::move(parameters)});
    }

    const std::vector<MirroredEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<MirroredEvent> events_;
};

}  // namespace platform::appservices
