#pragma once
// A small debug text (a scene component): ChangeErrorText(error) shows the value with two decimals
// ("0.64"). Nothing in the game calls it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Gameplay {

class DebugUI : public engine::Component {
public:
    engine::Ref<engine::Text> errorText;

    void ChangeErrorText(float newError);
};

}  // namespace Gameplay
