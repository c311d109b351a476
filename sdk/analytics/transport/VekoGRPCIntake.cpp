// The transport's intake: repeats dropped, every accepted event committed to the queue before Send returns,
// the gate of the sender, and the move of an older install's store into the queue.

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

constexpr const char* kLoadTag = "LoadFailedEventsFromPreviousSession";

}  // namespace

void VekoGRPC::Send(EventPtr event) {
    if (!event || AlreadySent(event) || !queue_)
        return;
    sessionIds_.insert(event->Id());
    // The gate first: the sender must not take the new row under a gate that was open for the last one.
    UpdateGate(true);
    const std::int64_t seq = queue_->Push(event->Id(), ConvertEvent(*event).SerializeAsString());
    if (seq == 0)
        return;
    if (!InternetConnectionUtils::IsConnected()) {
        failedEvents_.push_back(std::move(event));
        failedSeqs_.push_back(seq);
        Log::Debug("Found " + std::to_string(queue_->Pending()) + " failed events. Saving...",
                   "SendRoutine");
    }
    sender_->Wake();
}

bool VekoGRPC::AlreadySent(const EventPtr& event) const {
    return event && sessionIds_.contains(event->Id());
}

bool VekoGRPC::MaySend() {
    if (!VekoGameConfig::Instance().GameConfigInitialized())
        return false;
    const Veko* facade = Veko::Instance();
    return facade != nullptr && facade->IsAttFlowCompleted();
}

void VekoGRPC::UpdateGate(bool eventComing) {
    // Only while something waits: asking for the facade would make one.
    if (sender_ && (eventComing || queue_->Pending() > 0))
        sender_->SetMaySend(!quitting_ && InternetConnectionUtils::IsConnected() && MaySend());
}

std::optional<std::vector<EventPtr>> VekoGRPC::LoadFailedEventsFromPreviousSession() {
    PrefsStorage& prefs = PrefsStorage::Instance();
    if (!prefs.HasKey(Constants::EventDatagRPC))
        return std::nullopt;
    const std::string text = prefs.GetString(Constants::EventDatagRPC);
    RecordJson stored;
    try {
        stored = record_json::Parse(text);
    } catch (const std::exception& error) {
        queue_->SetAside(text, std::string("not JSON: ") + error.what());
        Log::Error(std::string("The offline buffer is not JSON, kept aside: ") + error.what(), kLoadTag);
        return std::vector<EventPtr>();
    }
    if (!stored.is_array()) {
        queue_->SetAside(text, "not a JSON array");
        Log::Error("The offline buffer is not a JSON array, kept aside", kLoadTag);
        return std::vector<EventPtr>();
    }
    std::vector<EventPtr> events;
    events.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        try {
            events.push_back(EventJson::FromJson(stored[i]));
        } catch (const std::exception& error) {
            // Never silently lost: kept in the queue's file with the reason.
            queue_->SetAside(record_json::Dump(stored[i]), error.what());
            Log::Error("Offline buffer element " + std::to_string(i) + " cannot be read, kept aside: " +
                           error.what(),
                       kLoadTag);
        }
    }
    Log::Info("Loaded " + std::to_string(events.size()) + " in failed requests from offline buffer", kLoadTag);
    return events;
}

void VekoGRPC::InitFromProtocol() {
    if (!queue_)
        return;
    std::optional<std::vector<EventPtr>> loaded = LoadFailedEventsFromPreviousSession();
    if (!loaded)
        return;
    std::vector<std::pair<std::string, std::string>> rows;
    rows.reserve(loaded->size());
    for (const EventPtr& event : *loaded) {
        if (event && !AlreadySent(event)) {
            sessionIds_.insert(event->Id());
            rows.emplace_back(event->Id(), ConvertEvent(*event).SerializeAsString());
        }
    }
    // The key goes only once its events are committed to the queue.
    if (!rows.empty() && !queue_->PushMany(rows))
        return;
    PrefsStorage::Instance().Delete(Constants::EventDatagRPC);
    if (sender_)
        sender_->Wake();
}

}  // namespace veko
