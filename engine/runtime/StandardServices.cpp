#include "engine/runtime/StandardServices.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"

namespace engine {

StandardServices::StandardServices(World& world) : world_(world) {
    inputHook_ = world.Loop().AddHook(Stage::Input, [&world] {
        Input::BeginFrame(world.GetTime().FrameCount(), world.GetTime().UnscaledTime());
    });
    // Going to the background is the last moment a phone guarantees; quitting saves what is left.
    pausedSubscription_ = world.Paused.Subscribe([](bool paused) {
        if (paused) Prefs::Save();
    });
    quittingSubscription_ = world.Quitting.Subscribe([] { Prefs::Save(); });
}

StandardServices::~StandardServices() {
    world_.Loop().RemoveHook(Stage::Input, inputHook_);
    world_.Paused.Unsubscribe(pausedSubscription_);
    world_.Quitting.Unsubscribe(quittingSubscription_);
}

}  // namespace engine
