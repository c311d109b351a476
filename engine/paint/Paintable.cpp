/*
 * Spreads one decal over the object's enabled paint textures; each texture checks the group
 * itself.
 */
#include "engine/paint/Paintable.h"

#include "engine/core/GameObject.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

bool Paintable::Paint(const DecalPainter& decal, Vector2 uv) {
    bool painted = false;
    for (PaintableTexture* texture : GetComponents<PaintableTexture>()) {
        if (texture->Enabled())
            painted = texture->Paint(decal, uv) || painted;
    }
    return painted;
}

// Unlike Paint, this also reaches disabled textures.
void Paintable::Clear() {
    for (PaintableTexture* texture : GetComponents<PaintableTexture>())
        texture->Clear();
}

}  // namespace engine
