#pragma once
// Facts that the facade's routines keep fresh for the analytics events to carry. Main thread.
//
//   StaticNetworkEventParameters   reachability, every second of real time
//   StaticGameEventParameters      the rate of the current frame (1 / its scaled duration), every 8 s;
//                                  positive infinity while the time scale is 0

namespace veko {

struct StaticNetworkEventParameters {
    static inline bool IsConnectedToInternet = false;
    static inline bool IsConnectedViaWifi = false;
};

struct StaticGameEventParameters {
    static inline float AvgFps = 0.0f;
};

}  // namespace veko
