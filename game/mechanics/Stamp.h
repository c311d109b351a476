#pragma once
// Marks a stamp template (one per sponge index); the stamp rig's animator carries it down onto the sponge.

#include "engine/core/Component.h"

namespace Gameplay {

class Stamp : public engine::Component {};

}  // namespace Gameplay
