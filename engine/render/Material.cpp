/*
 * Keeps a material's values in one list per kind (colours, floats, vectors, textures), keyed by
 * integer property id. Calls that take a name turn it into an id through Shader::PropertyToID and
 * forward to the id form, which does the storing or the lookup; the main colour and main texture
 * calls are the same route with a fixed id. Texture scale and offset live apart from the textures,
 * packed together in one Vector4 per texture id. Each setter ends by raising version_ once,
 * whichever form it was called through.
 */
#include "engine/render/Material.h"

#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The static is filled on the first call, so the name is looked up once and not during the
// program's static initialisation.
int ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// TextureTransform falls back to this for an id without an entry. The scale must be 1 and not 0
// here, since setting just an offset stores the whole vector, scale included.
constexpr Vector4 kIdentityTextureTransform{1.0f, 1.0f, 0.0f, 0.0f};

}  // namespace

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {
    // Written straight to the list, so a new material is still at version 0 although it already
    // has a colour. The type is spelled engine::Color because Color alone names the member
    // function inside this class.
    properties_.colors.Set(ColorId(), engine::Color::White());
}

void Material::SetName(std::string name) {
    name_ = std::move(name);
    ++version_;
}

void Material::SetShaderName(std::string shaderName) {
    shaderName_ = std::move(shaderName);
    ++version_;
}

engine::Color Material::Color() const {
    return GetColor(ColorId());
}
void Material::SetColor(engine::Color color) {
    SetColor(ColorId(), color);
}
std::shared_ptr<Texture2D> Material::MainTexture() const {
    return GetTexture(MainTexId());
}
void Material::SetMainTexture(std::shared_ptr<Texture2D> texture) {
    SetTexture(MainTexId(), std::move(texture));
}
Vector2 Material::MainTextureOffset() const {
    const Vector4 t = TextureTransform(MainTexId());
    return {t.z, t.w};
}
// Goes by name and not by MainTexId(), which ends at the same entry because both come from
// PropertyToID("_MainTex").
void Material::SetMainTextureOffset(Vector2 offset) {
    SetTextureOffset("_MainTex", offset);
}
Vector2 Material::MainTextureScale() const {
    const Vector4 t = TextureTransform(MainTexId());
    return {t.x, t.y};
}
void Material::SetMainTextureScale(Vector2 scale) {
    SetTextureScale("_MainTex", scale);
}

void Material::SetColor(std::string_view name, engine::Color color) {
    SetColor(Shader::PropertyToID(name), color);
}
// The new colour is not compared with the old one, so setting an equal value also raises the
// version.
void Material::SetColor(int id, engine::Color color) {
    properties_.colors.Set(id, color);
    ++version_;
}
engine::Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
// Looks among the colours alone: an id that was set only as a float or a vector still reads as
// clear black here. The other getters are bound to their own kind in the same way.
engine::Color Material::GetColor(int id) const {
    const engine::Color* found = properties_.colors.Find(id);
    return found != nullptr ? *found : engine::Color::Clear();
}

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void Material::SetFloat(int id, float value) {
    properties_.floats.Set(id, value);
    ++version_;
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
float Material::GetFloat(int id) const {
    const float* found = properties_.floats.Find(id);
    return found != nullptr ? *found : 0.0f;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
void Material::SetVector(int id, Vector4 value) {
    properties_.vectors.Set(id, value);
    ++version_;
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Vector4 Material::GetVector(int id) const {
    const Vector4* found = properties_.vectors.Find(id);
    return found != nullptr ? *found : Vector4{};
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
void Material::SetTexture(int id, std::shared_ptr<Texture2D> texture) {
    properties_.textures.Set(id, std::move(texture));
    ++version_;
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
// Hands out a shared pointer of its own, so the texture stays alive for the caller even if the
// material later drops it. A null result does not tell a stored null from a texture never set.
std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    const std::shared_ptr<Texture2D>* found = properties_.textures.Find(id);
    return found != nullptr ? *found : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}
// True for an id found under any kind, and also when only a scale or offset was set for it. So
// after SetTextureOffset("_MainTex", ...) alone this is true while MainTexture() is still null.
bool Material::HasProperty(int id) const {
    return properties_.colors.Find(id) != nullptr || properties_.floats.Find(id) != nullptr ||
           properties_.vectors.Find(id) != nullptr || properties_.textures.Find(id) != nullptr ||
           textureTransforms_.Find(id) != nullptr;
}

void Material::SetTextureOffset(std::string_view textureName, Vector2 offset) {
    const int id = Shader::PropertyToID(textureName);
    // Offset and scale share one vector, so the current one is read first and only z and w are
    // replaced. With nothing stored yet, an offset of (0.5, 0) gives (1, 1, 0.5, 0); with a scale
    // of (2, 2) set before, it gives (2, 2, 0.5, 0).
    Vector4 t = TextureTransform(id);
    t.z = offset.x;
    t.w = offset.y;
    textureTransforms_.Set(id, t);
    ++version_;
}
Vector2 Material::GetTextureOffset(std::string_view textureName) const {
    const Vector4 t = TextureTransform(Shader::PropertyToID(textureName));
    return {t.z, t.w};
}
void Material::SetTextureScale(std::string_view textureName, Vector2 scale) {
    const int id = Shader::PropertyToID(textureName);
    // The mirror of SetTextureOffset: x and y change, the offset in z and w is carried over.
    Vector4 t = TextureTransform(id);
    t.x = scale.x;
    t.y = scale.y;
    textureTransforms_.Set(id, t);
    ++version_;
}
Vector2 Material::GetTextureScale(std::string_view textureName) const {
    const Vector4 t = TextureTransform(Shader::PropertyToID(textureName));
    return {t.x, t.y};
}

Vector4 Material::TextureTransform(int id) const {
    const Vector4* found = textureTransforms_.Find(id);
    return found != nullptr ? *found : kIdentityTextureTransform;
}

}  // namespace engine
