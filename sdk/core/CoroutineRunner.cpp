#include "sdk/core/CoroutineRunner.h"

namespace veko {

void CoroutineRunner::Awake() {
    AutoSingletonComponent::Awake();
    KeepAcrossSceneLoads(&GetGameObject());
}

engine::RoutineHandle CoroutineRunner::Begin(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

void CoroutineRunner::End(const engine::RoutineHandle& handle) {
    StopRoutine(handle);
}

}  // namespace veko
