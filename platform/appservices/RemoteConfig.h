#pragma once
// Stand-in for the app-services SDK's remote configuration: in-app defaults, a fetch that brings the
// values of the "server" (here: values a test sets, or a JSON file given on the command line), and an
// activation that makes the fetched values the active ones.
//
//   SetDefaults(values)          in-app defaults, answered for keys without an active value
//   SetDefaultsAsync(values, done)   the same, then done() later on the main thread
//   FetchAsync(done)             later, on the main thread: done(true) with the server values fetched, or
//                                done(false) when fetches are scripted to fail or no server values were ever
//                                given (a failure with reason Error); the cache age is always 0: every fetch
//                                asks the "server"
//   LastFetchStatus()            how the last fetch ended: NoFetchYet, Success, Failure or Pending;
//                                LastFailureReason() says why a failure failed (Error, Throttled, Unknown)
//   Activate()                   fetched values become the active ones; false when nothing was fetched
//   ActivateAsync(done)          the same, then done(activated) later on the main thread
//   FetchAndActivateAsync(done)  both; done(true) once the fetched values are active
//   GetValue(key)                the active value as text, else the default, else empty; throws
//                                RemoteConfigError while the service is scripted unavailable
// Scripting:
//   SetServerValues(values) / LoadServerValuesFile(path)   what fetches bring; without either, fetches fail
//   SetActiveValues(values)      skip fetch and activation (tests of override values)
//   SetFetchFails(b), SetUnavailable(b), SetDelivery(d), ReleasePending()
//   SetFetchOutcome(status, reason)   how the next fetches end (Success by default; SetFetchFails(true) is
//                                Failure with Error); a Pending or failed fetch brings no values
//   FetchCount(), QueriedKeys()  what was asked
//
// The values file is one JSON object; a text value is taken as it is, any other value as its compact JSON
// text ({"sb": "3", "veko_rewarded_grace": 5, "lose_inter_config": [1, 2]} gives "3", "5" and "[1,2]").
// Main thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standin/Delivery.h"

namespace platform::appservices {

class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ConfigValues = std::map<std::string, std::string, std::less<>>;

enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

class RemoteConfig {
public:
    RemoteConfig();

    void SetDefaults(ConfigValues values) { state_->defaults = std::move(values); }
    void SetDefaultsAsync(ConfigValues values, std::function<void()> done);
    void FetchAsync(std::function<void(bool fetched)> done);
    FetchStatus LastFetchStatus() const { return state_->lastStatus; }
    FetchFailureReason LastFailureReason() const { return state_->lastReason; }
    bool Activate() { return Activate(*state_); }
    void ActivateAsync(std::function<void(bool activated)> done);
    void FetchAndActivateAsync(std::function<void(bool activated)> done);
    std::string GetValue(std::string_view key) const;

    void SetServerValues(ConfigValues values) { state_->server = std::move(values); }
    // False (and the server values left as they were) when the file cannot be read or is not a JSON object;
    // `whyNot` then says which.
    bool LoadServerValuesFile(const std::filesystem::path& file, std::string* whyNot = nullptr);
    static std::optional<ConfigValues> ParseValues(std::string_view json, std::string* whyNot = nullptr);
    void SetActiveValues(ConfigValues values) { state_->active = std::move(values); }
    void SetFetchFails(bool fails) {
        SetFetchOutcome(fails ? FetchStatus::Failure : FetchStatus::Success, FetchFailureReason::Error);
    }
    void SetFetchOutcome(FetchStatus status, FetchFailureReason reason = FetchFailureReason::Unknown) {
        state_->outcome = status;
        state_->outcomeReason = reason;
    }
    void SetUnavailable(bool unavailable) { state_->unavailable = unavailable; }
    void SetDelivery(Delivery delivery) { state_->delivery = delivery; }
    std::size_t ReleasePending();

    int FetchCount() const { return state_->fetches; }
    const std::vector<std::string>& QueriedKeys() const { return state_->queried; }

private:
    // Shared with answers in flight, which find it gone when the stand-in was replaced meanwhile.
    struct State {
        ConfigValues defaults;
        std::optional<ConfigValues> server;  // none: no configuration source
        std::optional<ConfigValues> fetched;
        ConfigValues active;
        FetchStatus outcome = FetchStatus::Success;
        FetchFailureReason outcomeReason = FetchFailureReason::Unknown;
        FetchStatus lastStatus = FetchStatus::NoFetchYet;
        FetchFailureReason lastReason = FetchFailureReason::Unknown;
        bool unavailable = false;
        Delivery delivery = Delivery::Automatic;
        std::vector<std::function<void()>> pending;
        int fetches = 0;
        std::vector<std::string> queried;
    };

    static void CompleteFetch(State& state, const std::function<void(bool)>& done);
    // Runs `work` with the state on the main thread later (or when released, while held).
    void Deliver(std::function<void(State&)> work);
    static bool Activate(State& state);

    std::shared_ptr<State> state_;
};

}  // namespace platform::appservices
