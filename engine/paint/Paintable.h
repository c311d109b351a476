#pragma once
// Marks an object as a paint target: paint-from-screen hits on its colliders (or its children's) paint
// into the PaintableTexture components on this object.
//
//   Paint(decal, uv)   into every active paintable texture of the object whose group is the decal's;
//                      true when one of them was painted
//   Clear()            every paintable texture of the object back to its initial colour

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class DecalPainter;

class Paintable : public Component {
public:
    bool Paint(const DecalPainter& decal, Vector2 uv);
    void Clear();
};

}  // namespace engine
