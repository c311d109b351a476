/*
 * Runs the cutter's flight as one sequence of two moves, with the caller's cut between them. The
 * sequence handle is the only state: a new flight or a stop kills it first, so two flights never
 * move the cutter at once.
 */
#include "game/mechanics/Boxcutter.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gameplay {

void Boxcutter::Activate(engine::Vector3 targetPos, std::function<void()> onCut) {
    cutterSequence_.Kill();
    cutterSequence_ = engine::Tweens::NewSequence();
    engine::Transform& t = GetTransform();
    t.SetPosition(targetPos + kStartOffset);
    GetGameObject().SetActive(true);

    const engine::Ref<engine::GameObject> self(&GetGameObject());
    cutterSequence_.Join(
        engine::Tweens::Move(t, targetPos, kInSeconds).OnComplete([onCut = std::move(onCut)] {
            if (onCut)
                onCut();
        }));
    // Append starts this move when the joined one ends, so it runs from 0.4 s to 1.8 s.
    cutterSequence_.Append(engine::Tweens::Move(t, targetPos + kExitOffset, kOutSeconds).OnComplete([self] {
        if (engine::GameObject* cutter = self.Get())
            cutter->SetActive(false);
    }));
}

void Boxcutter::Stop() {
    cutterSequence_.Kill();
    cutterSequence_.Reset();
    GetGameObject().SetActive(false);
}

}  // namespace Gameplay
