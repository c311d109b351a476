// The transport's intake: repeats dropped, each event held until the SDK may send, the failed-event list
// and its store.

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "sdk/analytics/data/RecordJson.h"
#include "sdk/analytics/events/EventJson.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Constants.h"
#include "sdk/core/InternetConnectionUtils.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Veko.h"

namespace veko {

namespace {

constexpr const char* kRoutineTag = "SendRoutine";

bool SameId(const EventPtr& a, const std::string& id) {
    return a && a->Id() == id;
}

bool Holds(const std::vector<EventPtr>& events, const std::string& id) {
    return std::any_of(events.begin(), events.end(), [&](const EventPtr& e) { return SameId(e, id); });
}

}  // namespace

void VekoGRPC::Send(EventPtr event) {
    if (!event || AlreadySent(event))
        return;
    sessionEvents_.push_back(event);
    StartRoutine(SendRoutine(std::move(event)));
}

bool VekoGRPC::AlreadySent(const EventPtr& event) const {
    return event && Holds(sessionEvents_, event->Id());
}

bool VekoGRPC::MaySend() {
    if (!VekoGameConfig::Instance().GameConfigInitialized())
        return false;
    const Veko* facade = Veko::Instance();
    return facade != nullptr && facade->IsAttFlowCompleted();
}

bool VekoGRPC::InFlight(const std::string& id) const {
    return Holds(batchesInFlight_, id);
}

engine::Routine VekoGRPC::SendRoutine(EventPtr event) {
    if (!InternetConnectionUtils::IsConnected()) {
        AddFailedEvent(event);
        SerializeFailedEvents();
        Log::Debug("Found " + std::to_string(failedEvents_.size()) + " failed events. Saving...",
                   kRoutineTag);
        co_return;
    }
    // Reachability is not asked again: a connection lost from here on is the send's retries' business.
    if (!MaySend())
        co_await engine::WaitUntil([] { return MaySend(); });
    if (quitting_)
        co_return;

    if (!failedEvents_.empty()) {
        // The batch's events stay in the store until it is delivered.
        const std::vector<EventPtr> batch = std::exchange(failedEvents_, {});
        batchesInFlight_.insert(batchesInFlight_.end(), batch.begin(), batch.end());
        std::vector<analyticspb::Event> messages;
        messages.reserve(batch.size());
        for (const EventPtr& stored : batch)
            messages.push_back(ConvertEvent(*stored));
        const std::string count = std::to_string(batch.size());
        Log::Debug("Sending " + count + " events", kRoutineTag);
        SendTask sent = SendAllAsync(std::move(messages));
        co_await sent;
        if (quitting_)
            co_return;  // cancelled, or too late to tell: the store keeps the batch for the next run
        Log::Debug("Sent " + count + " events!", kRoutineTag);
        BatchDelivered(batch);
    }

    SendTask sent = SendAsync(ConvertEvent(*event));
    co_await sent;
    if (quitting_)
        co_return;
    Log::Debug("Sent " + event->EventType(), kRoutineTag);
    RemoveFailedEvent(event);
}

void VekoGRPC::BatchDelivered(const std::vector<EventPtr>& batch) {
    std::erase_if(batchesInFlight_, [&](const EventPtr& e) { return Holds(batch, e->Id()); });
    SerializeFailedEvents();
}

void VekoGRPC::AddFailedEvent(EventPtr event) {
    if (!event || Holds(failedEvents_, event->Id()) || InFlight(event->Id()))
        return;
    Log::Debug("Added failed event " + event->Id(), "AddFailedEvent");
    failedEvents_.push_back(std::move(event));
}

void VekoGRPC::RemoveFailedEvent(const EventPtr& event) {
    if (!event)
        return;
    const std::string id = event->Id();
    if (std::erase_if(failedEvents_, [&](const EventPtr& e) { return SameId(e, id); }) > 0)
        SerializeFailedEvents();
}

void VekoGRPC::SerializeFailedEvents() {
    // The previous run's events join the list before the store is rewritten, so that an event met
    // offline ahead of the analytics start does not write them out of it.
    if (!restored_)
        InitFromProtocol();
    PrefsStorage& prefs = PrefsStorage::Instance();
    if (batchesInFlight_.empty() && failedEvents_.empty()) {
        if (prefs.HasKey(Constants::EventDatagRPC))
            prefs.Delete(Constants::EventDatagRPC);
        return;
    }
    RecordJson stored = RecordJson::array();
    for (const std::vector<EventPtr>* list : {&batchesInFlight_, &failedEvents_}) {
        for (const EventPtr& event : *list) {
            try {
                stored.push_back(EventJson::ToJson(*event));
            } catch (const std::exception& error) {
                // One record without a stored form must not cost the others their place.
                Log::Error("Cannot store event " + event->Id() + ": " + error.what(),
                           "SerializeFailedEvents");
            }
        }
    }
    prefs.SetString(Constants::EventDatagRPC, record_json::Dump(stored));
}

std::optional<std::vector<EventPtr>> VekoGRPC::LoadFailedEventsFromPreviousSession() {
    PrefsStorage& prefs = PrefsStorage::Instance();
    if (!prefs.HasKey(Constants::EventDatagRPC))
        return std::nullopt;
    std::optional<std::vector<EventPtr>> events =
        EventJson::ListFromText(prefs.GetString(Constants::EventDatagRPC));
    if (!events)
        return std::nullopt;
    Log::Info("Loaded " + std::to_string(events->size()) + " in failed requests from offline buffer",
              "LoadFailedEventsFromPreviousSession");
    return events;
}

void VekoGRPC::InitFromProtocol() {
    restored_ = true;
    std::optional<std::vector<EventPtr>> loaded = LoadFailedEventsFromPreviousSession();
    if (!loaded)
        return;
    // The stored events first, then what the list already held; each id once, none that a batch in
    // flight already carries.
    std::vector<EventPtr> held = std::exchange(failedEvents_, {});
    for (std::vector<EventPtr>* list : {&*loaded, &held}) {
        for (EventPtr& event : *list) {
            if (event && !Holds(failedEvents_, event->Id()) && !InFlight(event->Id()))
                failedEvents_.push_back(std::move(event));
        }
    }
    SerializeFailedEvents();
}

}  // namespace veko
