#pragma once
// The offline store's form of event records: the record's JSON form (EventBase.h) preceded by "$type",
// which names the record's class, so that a stored record is rebuilt as its own kind with every member,
// its type name included.
//
//   EventJson::ToJson(event)          {"$type": "LevelEvent", "event_id": ..., ...}
//   EventJson::FromJson(json)         the record; RecordJsonError for an unknown or missing "$type", a
//                                     member of the wrong type, or no object
//   EventJson::ListToText(events)     a JSON array text of the records in order (null entries skipped)
//   EventJson::ListFromText(text)     the records in order, or nullopt when the text is no such array or
//                                     any element cannot be read (nothing is logged)
//   EventJson::ClassName(event)       the "$type" text of the record's class; empty for a class that is not
//                                     part of the catalogue, which ToJson refuses (RecordJsonError)
//
// "$type" is the class's own name ("EventBase", "LevelEvent", "GenericEvent", ...). A kind with a fixed
// type name is rebuilt with that name; GenericEvent, GenericEventWithParams and ImpressionEvent take it
// from "event_type". Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/events/EventBase.h"

namespace veko {

class EventJson {
public:
    static constexpr const char* kClassMember = "$type";

    static std::string ClassName(const EventBase& event);
    static RecordJson ToJson(const EventBase& event);
    static EventPtr FromJson(const RecordJson& json);
    static std::string ListToText(const std::vector<EventPtr>& events);
    static std::optional<std::vector<EventPtr>> ListFromText(std::string_view text);
};

}  // namespace veko
