#pragma once
// One texture slot of an object's renderer that decals paint into.
//
//   MaterialIndex / SetMaterialIndex   the renderer's material slot (default 0)
//   TextureName / SetTextureName       the material's texture property (default "_MainTex")
//   InitialColor / SetInitialColor     what the texture shows before any paint and after Clear (default
//   white) Group / SetGroup                   decals of this group paint here (default 0) Activate() gives
//   the slot's material a texture of its own, filled with the
//                                      initial colour, as large as the texture it had there (512 x 512 when
//                                      none); the texture it had is left as it was. A new slot or texture
//                                      name takes effect at the next Activate (which starts clean again).
//                                      False (and an error line) when the object has no renderer or the
//                                      slot is empty or missing.
//   IsActive / Texture                 after Activate: the texture painted into
//   Paint(decal, uv)                   the decal centred on the texture coordinate uv (the mesh's; the
//                                      material's offset and scale for the property are applied), blended
//                                      over what is there; true when some texel was painted. Nothing before
//                                      Activate or when the groups differ.
//   Clear()                            back to the initial colour
//
// The material in the slot gets the texture: when that material is shared, give the object its own first
// (MaterialCloner, or Renderer::Materials). Every paint and clear moves the texture's version, so the
// renderer uploads it again.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class DecalPainter;
class Material;
class Texture2D;

class PaintableTexture : public Component {
public:
    int MaterialIndex() const { return materialIndex_; }
    void SetMaterialIndex(int index) { materialIndex_ = index; }
    const std::string& TextureName() const { return textureName_; }
    void SetTextureName(std::string name) { textureName_ = std::move(name); }
    Color InitialColor() const { return initialColor_; }
    void SetInitialColor(Color color) { initialColor_ = color; }
    int Group() const { return group_; }
    void SetGroup(int group) { group_ = group; }

    bool Activate();
    bool IsActive() const { return texture_ != nullptr; }
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    bool Paint(const DecalPainter& decal, Vector2 uv);
    void Clear();

private:
    int materialIndex_ = 0;
    std::string textureName_ = "_MainTex";
    Color initialColor_ = Color::White();
    int group_ = 0;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Texture2D> texture_;
    std::string activeTextureName_;  // the property the texture was given to
};

}  // namespace engine
