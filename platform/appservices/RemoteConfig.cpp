/*
 * Moves configuration values through stages: a fetch copies the server values to a waiting set,
 * activation moves that set into the active one, and GetValue reads active values before defaults.
 * All of it lives in a shared State. Asynchronous steps go through Deliver, which holds State
 * weakly, so work left over once State is gone does nothing and its callback is not called.
 */
#include "platform/appservices/RemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/text/JsonText.h"

namespace platform::appservices {

RemoteConfig::RemoteConfig() : state_(std::make_shared<State>()) {}

void RemoteConfig::Deliver(std::function<void(State&)> work) {
    auto run = [weak = std::weak_ptr<State>(state_), work = std::move(work)] {
        if (const std::shared_ptr<State> state = weak.lock())
            work(*state);
    };
    if (state_->delivery == Delivery::Held)
        state_->pending.push_back(std::move(run));
    else
        PostToMainThread(std::move(run));
}

void RemoteConfig::SetDefaultsAsync(ConfigValues values, std::function<void()> done) {
    Deliver([values = std::move(values), done = std::move(done)](State& state) {
        state.defaults = values;
        if (done)
            done();
    });
}

void RemoteConfig::FetchAsync(std::function<void(bool fetched)> done) {
    ++state_->fetches;
    Deliver([done = std::move(done)](State& state) { CompleteFetch(state, done); });
}

void RemoteConfig::CompleteFetch(State& state, const std::function<void(bool)>& done) {
    // The scripted outcome is read at delivery, not at the FetchAsync call.
    state.lastStatus = state.outcome;
    state.lastReason =
        state.outcome == FetchStatus::Failure ? state.outcomeReason : FetchFailureReason::Unknown;
    // No configuration source is a device without the service: the fetch fails with an error rather than
    // bringing an empty configuration as if that were what the server holds.
    if (state.outcome == FetchStatus::Success && !state.server) {
        state.lastStatus = FetchStatus::Failure;
        state.lastReason = FetchFailureReason::Error;
    }
    const bool fetched = state.lastStatus == FetchStatus::Success;
    // A copy, so the server values remain for later fetches. A failed fetch leaves an earlier
    // waiting set untouched.
    if (fetched)
        state.fetched = *state.server;
    if (done)
        done(fetched);
}

void RemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
    Deliver([done = std::move(done)](State& state) {
        const bool activated = Activate(state);
        if (done)
            done(activated);
    });
}

bool RemoteConfig::Activate(State& state) {
    if (!state.fetched)
        return false;
    // Replaces the active set whole, so a key missing from the new values falls back to its
    // default. The reset matters because a moved-from optional still holds a value: without it a
    // second activation would return true and install the moved-from map.
    state.active = std::move(*state.fetched);
    state.fetched.reset();
    return true;
}

void RemoteConfig::FetchAndActivateAsync(std::function<void(bool activated)> done) {
    FetchAsync([weak = std::weak_ptr<State>(state_), done = std::move(done)](bool fetched) {
        const std::shared_ptr<State> state = weak.lock();
        // Activation depends on this fetch: if it fails, values waiting from an earlier one stay
        // waiting.
        const bool activated = fetched && state && Activate(*state);
        if (done)
            done(activated);
    });
}

std::string RemoteConfig::GetValue(std::string_view key) const {
    // Recorded before the throw, so queries that fail are listed too.
    state_->queried.emplace_back(key);
    if (state_->unavailable)
        throw RemoteConfigError("remote configuration is not available");
    if (const auto it = state_->active.find(key); it != state_->active.end())
        return it->second;
    if (const auto it = state_->defaults.find(key); it != state_->defaults.end())
        return it->second;
    return {};
}

std::optional<ConfigValues> RemoteConfig::ParseValues(std::string_view json, std::string* whyNot) {
    // Bounded depth: a value is dumped back to text, recursively.
    const std::optional<nlohmann::json> parsed = engine::JsonText::Parse(json, whyNot);
    if (!parsed)
        return std::nullopt;
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) {
        if (whyNot != nullptr)
            *whyNot = "not a JSON object";
        return std::nullopt;
    }
    ConfigValues values;
    // Strings are stored without quotes and other values as JSON text: {"a":"x","b":5,"c":true}
    // gives x, 5 and true.
    for (const auto& [key, value] : root.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

bool RemoteConfig::LoadServerValuesFile(const std::filesystem::path& file, std::string* whyNot) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (whyNot != nullptr)
            *whyNot = "cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<ConfigValues> values = ParseValues(text.str(), whyNot);
    if (!values)
        return false;
    // Reached only when the file parsed, so a bad one leaves the earlier server values in place.
    // GetValue sees the new values after a fetch and an activation.
    state_->server = std::move(*values);
    return true;
}

std::size_t RemoteConfig::ReleasePending() {
    std::vector<std::function<void()>> pending = std::move(state_->pending);
    state_->pending.clear();
    const std::shared_ptr<State> keep = state_;  // a callback may replace the stand-in
    for (const auto& run : pending)
        run();
    return pending.size();
}

}  // namespace platform::appservices
