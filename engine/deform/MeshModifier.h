#pragma once
// Base of the modifier components a DeformedObject applies, in the order they were added to the object.
//
//   Modify(buffer)   moves vertices of the buffer, only through buffer.Move or buffer.EditBlock; it sees
//                    the result of the modifiers before it. A modifier that would change nothing should
//                    return at once: re-applies run it every time.
//
// Disabled modifiers are skipped. A modifier removed with Destroy leaves its object at the end of the
// frame; re-apply after that to drop its effect.

#include "engine/core/Component.h"

namespace engine {

class DeformBuffer;

class MeshModifier : public Component {
public:
    virtual void Modify(DeformBuffer& buffer) = 0;

protected:
    MeshModifier() = default;
};

}  // namespace engine
