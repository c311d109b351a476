#pragma once
// Stand-in for the social-network SDK: initialisation with a completion callback, its initialised flag,
// app activations and the switch that limits app-event usage.
//
//   SetLimitEventUsage(limited)   records the switch
//   Init(onComplete)              later, on the main thread: the SDK is initialised (or not, when scripted
//                                 to fail), then onComplete runs
//   Init(onComplete, onHide)      the same; onHide(isGameShown) runs whenever the SDK covers the game
//                                 (false) and hands it back (true): here only when a test calls HideGame
//   IsInitialized(), ActivateApp()
//   LogAppEvent(name, valueToSum)  an app event by name, with an optional value to sum and no
//                                 parameters; kLevelAchievedEvent is the SDK's standard level-achieved name
// Scripting: HideGame(isGameShown) (calls the last onHide given), SetInitSucceeds(b) (default true),
// SetDelivery(d), ReleasePending(), LoseState() (the SDK forgets its initialisation, as after the platform
// reclaimed it). Records: InitCount(), ActivationCount(), LimitEventUsage(), AppEvents() (in the order
// logged). Main thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/standin/Delivery.h"
#include "platform/standin/Installed.h"

namespace platform::social {

class SocialSdk : public Installed<SocialSdk> {
public:
    static constexpr const char* kLevelAchievedEvent = "standard_level_achieved";

    struct AppEvent {
        std::string name;
        std::optional<double> valueToSum;
        bool operator==(const AppEvent&) const = default;
    };

    SocialSdk();

    void SetLimitEventUsage(bool limited) { state_->limitEventUsage = limited; }
    void Init(std::function<void()> onComplete);
    void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHide);
    void HideGame(bool isGameShown) const;
    bool IsInitialized() const { return state_->initialized; }
    void ActivateApp() { ++state_->activations; }
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt) {
        state_->appEvents.push_back({name, valueToSum});
    }

    void SetInitSucceeds(bool succeeds) { state_->initSucceeds = succeeds; }
    void SetDelivery(Delivery delivery) { state_->delivery = delivery; }
    std::size_t ReleasePending();
    void LoseState() { state_->initialized = false; }

    int InitCount() const { return state_->inits; }
    int ActivationCount() const { return state_->activations; }
    const std::optional<bool>& LimitEventUsage() const { return state_->limitEventUsage; }
    const std::vector<AppEvent>& AppEvents() const { return state_->appEvents; }

private:
    struct State {
        std::optional<bool> limitEventUsage;
        bool initialized = false;
        bool initSucceeds = true;
        Delivery delivery = Delivery::Automatic;
        std::vector<std::function<void()>> pending;
        std::function<void(bool)> onHide;
        int inits = 0;
        int activations = 0;
        std::vector<AppEvent> appEvents;
    };
    static void Complete(State& state, const std::function<void()>& onComplete);

    std::shared_ptr<State> state_;
};

}  // namespace platform::social
