/*
 * Turns event records into tagged JSON and back through one table that pairs each class name with
 * its exact C++ type and a function making an empty record. Writing searches the table by type and
 * reading searches it by name, so a class needs its row for both directions. Reading makes the
 * empty record first and then fills its members from the same object. The list functions do this
 * for whole arrays, and one unreadable element fails the entire list.
 */
#include "sdk/analytics/events/EventJson.h"

#include <functional>
#include <typeindex>
#include <typeinfo>

#include "engine/text/QuotedText.h"
#include "sdk/analytics/events/Events.h"

namespace veko {

namespace {

struct EventClass {
    std::string_view name;
    // Compared exactly, without regard to inheritance: a class derived from LevelEvent but lacking
    // its own row finds no match instead of being stored as a LevelEvent.
    std::type_index type;
    // An empty record of the class; `eventType` is the stored type name, used by the kinds that keep one.
    std::function<EventPtr(const std::string& eventType)> restore;
};

// For kinds whose EventType() is a constant; the stored type name is ignored because the rebuilt
// object returns its own.
template <typename Kind>
EventClass Fixed(std::string_view name) {
    return {name, typeid(Kind),
            [](const std::string&) { return std::make_shared<Kind>(EventBase::Restored{}); }};
}

// For kinds that hold their type name as a member; it has to be passed in here because
// ReadJsonMembers does not restore it.
template <typename Kind>
EventClass Named(std::string_view name) {
    return {name, typeid(Kind), [](const std::string& eventType) {
                return std::make_shared<Kind>(EventBase::Restored{}, eventType);
            }};
}

const std::vector<EventClass>& Classes() {
    // The names are stored data. After one is renamed, texts written with the old name no longer
    // load, and a single such record makes ListFromText reject its whole list.
    static const std::vector<EventClass> classes{
        Fixed<EventBase>("EventBase"),
        Fixed<LevelEvent>("LevelEvent"),
        Named<GenericEvent>("GenericEvent"),
        Named<GenericEventWithParams>("GenericEventWithParams"),
        Fixed<SessionStartEvent>("SessionStartEvent"),
        Fixed<SessionDisruptEvent>("SessionDisruptEvent"),
        Fixed<FirstOpenEvent>("FirstOpenEvent"),
        Fixed<AppUpdateEvent>("AppUpdateEvent"),
        Fixed<UserEngagement>("UserEngagement"),
        Fixed<LowPerformanceEvent>("LowPerformanceEvent"),
        Named<ImpressionEvent>("ImpressionEvent"),
        Fixed<AdRequestEvent>("AdRequestEvent"),
        Fixed<AdLoadEvent>("AdLoadEvent"),
        Fixed<MissedOpportunityEvent>("MissedOpportunityEvent"),
        Fixed<StepbackFill>("StepbackFill"),
        Fixed<AdExpiredEvent>("AdExpiredEvent"),
        Fixed<MarketEvent>("MarketEvent"),
        Fixed<InAppPurchaseEvent>("InAppPurchaseEvent"),
        Fixed<CrossPromoImpressionEvent>("CrossPromoImpressionEvent"),
        Fixed<CrossPromoClickEvent>("CrossPromoClickEvent"),
        Fixed<RateUsImpressionEvent>("RateUsImpressionEvent"),
        Fixed<RateUsChoiceEvent>("RateUsChoiceEvent"),
        Fixed<GDPRGaveConsentEvent>("GDPRGaveConsentEvent"),
    };
    return classes;
}

}  // namespace

std::string EventJson::ClassName(const EventBase& event) {
    // EventBase is polymorphic, so typeid on the reference yields the class of the actual object,
    // not EventBase.
    const std::type_index type(typeid(event));
    for (const EventClass& eventClass : Classes()) {
        if (eventClass.type == type)
            return std::string(eventClass.name);
    }
    return {};
}

RecordJson EventJson::ToJson(const EventBase& event) {
    const std::string name = ClassName(event);
    if (name.empty())
        throw RecordJsonError(std::string("no stored form for the event class ") + typeid(event).name());
    RecordJson json{{kClassMember, name}};
    RecordJson members = event.ToJson();
    for (auto& [key, value] : members.items())
        json[key] = std::move(value);
    return json;
}

EventPtr EventJson::FromJson(const RecordJson& json) {
    const RecordJson& object = record_json::Object(json, "event");
    const std::optional<std::string> name = record_json::OptionalText(object, kClassMember);
    if (!name)
        throw RecordJsonError("event without \"$type\"");
    for (const EventClass& eventClass : Classes()) {
        if (eventClass.name != *name)
            continue;
        // Read for every kind, although only the rows made by Named use it.
        EventPtr event = eventClass.restore(record_json::Text(object, "event_type"));
        event->ReadJsonMembers(object);
        return event;
    }
    throw RecordJsonError("unknown event class " + engine::QuotedText::Prefix(*name));
}

std::string EventJson::ListToText(const std::vector<EventPtr>& events) {
    RecordJson array = RecordJson::array();
    for (const EventPtr& event : events) {
        if (event)
            array.push_back(ToJson(*event));
    }
    return record_json::Dump(array);
}

std::optional<std::vector<EventPtr>> EventJson::ListFromText(std::string_view text) {
    try {
        const RecordJson array = record_json::Parse(text);
        if (!array.is_array())
            return std::nullopt;
        std::vector<EventPtr> events;
        events.reserve(array.size());
        for (const RecordJson& element : array)
            events.push_back(FromJson(element));
        return events;
    } catch (const std::exception&) {
        // Bad JSON, wrong members and unknown classes all arrive here as exceptions. Records
        // already read go away with the vector, so the caller gets the full list or none of it.
        return std::nullopt;
    }
}

}  // namespace veko
