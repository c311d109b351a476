/*
 * Stores override values by property id, in the same kind of per-type lists that Material uses.
 * The name forms here resolve the name with Shader::PropertyToID and hand over to the id forms, so
 * both reach the same entry. Reading a missing override gives a default instead of an error, so
 * the Has calls are what separates "set to the default" from "not set". Unlike a material, a block
 * counts no version.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <utility>

#include "engine/render/Shader.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view name, Color color) {
    SetColor(Shader::PropertyToID(name), color);
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
// Clear black is also a value that can be set on purpose; ask HasColor when the difference
// matters.
Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* found = properties_.colors.Find(id);
    return found != nullptr ? *found : Color::Clear();
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
float MaterialPropertyBlock::GetFloat(int id) const {
    const float* found = properties_.floats.Find(id);
    return found != nullptr ? *found : 0.0f;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const Vector4* found = properties_.vectors.Find(id);
    return found != nullptr ? *found : Vector4{};
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
// The caller gets its own share of the texture, which therefore outlives a later Clear() of the
// block.
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(int id) const {
    const std::shared_ptr<Texture2D>* found = properties_.textures.Find(id);
    return found != nullptr ? *found : nullptr;
}

// Each Has call searches the list of its own kind only, unlike Material::HasProperty, which
// searches them all. After SetFloat on a fresh block, HasFloat is true for that name and HasColor
// is false.
bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return properties_.colors.Find(Shader::PropertyToID(name)) != nullptr;
}
bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return properties_.floats.Find(Shader::PropertyToID(name)) != nullptr;
}
bool MaterialPropertyBlock::HasVector(std::string_view name) const {
    return properties_.vectors.Find(Shader::PropertyToID(name)) != nullptr;
}
bool MaterialPropertyBlock::HasTexture(std::string_view name) const {
    return properties_.textures.Find(Shader::PropertyToID(name)) != nullptr;
}

}  // namespace engine
