#pragma once
// The level-editing switch of the game scene.
//
//   IsActive   level-editing mode: the empty level is built and perfect bands are not snapped
//   UseGrid    read by the skin environment switching
//
// The editor that used this switch is not part of the game; only these two flags act while playing.

#include "engine/core/Component.h"

namespace Gameplay {

class LevelCreator : public engine::Component {
public:
    bool IsActive = false;
    bool UseGrid = false;
};

}  // namespace Gameplay
