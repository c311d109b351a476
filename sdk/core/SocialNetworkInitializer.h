#pragma once
// Starts the social-network SDK (platform/social/SocialSdk.h) once and tells it of every return of the
// application to the foreground.
//
//   SocialNetworkInitializer::Instance()->Init()   links the analytics' app events (VekoAnalytics::Links)
//                        to the SDK, event usage not limited, then initialise the SDK
//   InitCallback()       not initialised: one error line, nothing else (returns to the foreground will not
//                        retry); initialised: DidInit() becomes true and an app activation is reported
//   OnApplicationPause(false) after a successful initialisation: an activation, or a new initialisation
//                        when the SDK lost its state; before one, and on pause(true): nothing
//
// Keeps its object across scene loads. Main thread.

#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class SocialNetworkInitializer : public AutoSingletonComponent<SocialNetworkInitializer> {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void Init();
    void InitCallback();
    bool DidInit() const { return didInit_; }

private:
    void InitializeSdk();

    bool didInit_ = false;
};

}  // namespace veko
