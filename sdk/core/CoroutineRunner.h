#pragma once
// The SDK's persistent host for routines of objects that are not components (the ad wrappers' back-off).
//
//   CoroutineRunner::Instance()->Begin(MyRoutine(args))   starts it at once; returns its handle
//   CoroutineRunner::Instance()->End(handle)              stops it; an ended or foreign handle does nothing
//
// The first Instance() makes the object "_Veko_CoroutineRunner" unless a template placed the host; the host
// keeps its object across scene loads. Main thread.

#include "engine/core/Routine.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace veko {

class CoroutineRunner : public AutoSingletonComponent<CoroutineRunner> {
public:
    void Awake() override;

    engine::RoutineHandle Begin(engine::Routine routine);
    void End(const engine::RoutineHandle& handle);
};

}  // namespace veko
