#pragma once
// Facts that the facade's routines keep fresh for the analytics events to carry. Main thread.
//
//   StaticNetworkEventParameters   reachability: both values read from the device when either is first
//                                  used, then refreshed every second of real time by the facade
//     IsConnectedToInternet() / IsConnectedViaWifi()   the values, writable
//     Reset()                      forgets them: the next use reads the device again (tests)
//   StaticGameEventParameters      the rate of the current frame (1 / its scaled duration), every 8 s;
//                                  positive infinity while the time scale is 0

#include <optional>

#include "sdk/core/InternetConnectionUtils.h"
#include "sdk/core/NetworkUtils.h"

namespace veko {

class StaticNetworkEventParameters {
public:
    static bool& IsConnectedToInternet() { return Values().connected; }
    static bool& IsConnectedViaWifi() { return Values().wifi; }
    static void Reset() { Holder().reset(); }

private:
    struct State {
        bool connected;
        bool wifi;
    };
    static std::optional<State>& Holder() {
        static std::optional<State> state;
        return state;
    }
    // An event built before the first reachability tick must not report a connected device as offline.
    static State& Values() {
        std::optional<State>& state = Holder();
        if (!state)
            state = State{InternetConnectionUtils::IsConnected(), NetworkUtils::IsConnectedViaWifi()};
        return *state;
    }
};

struct StaticGameEventParameters {
    static inline float AvgFps = 0.0f;
};

}  // namespace veko
