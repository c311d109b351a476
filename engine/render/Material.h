#pragma once
// A material: a shader name and the property values it draws with. Shared through std::shared_ptr; a
// renderer's Materials() makes its own copies (see Renderer.h).
//
//   Material(shaderName)            "_Color" starts white, every texture's scale (1, 1) and offset (0, 0)
//   Name / ShaderName               free text; a renderer's instance copy is named "<name> (Instance)"
//   Color / SetColor(c)             the main colour, "_Color"
//   MainTexture / SetMainTexture    "_MainTex"; MainTextureOffset / MainTextureScale likewise
//   SetColor, SetFloat, SetVector, SetTexture (name or id) / GetColor ... / HasProperty(name or id)
//   SetTextureOffset, SetTextureScale (texture name) / GetTextureOffset, GetTextureScale
//   Version                         grows with every change
//
// Reading a property never set gives clear black, 0, the zero vector or no texture. Ids come from
// Shader::PropertyToID; a name and its id are the same property.
//
// Example:
//   auto top = std::make_shared<engine::Material>("Sponge/Top");
//   top->SetColor(engine::Color::White());
//   top->SetTextureOffset("_MainTex", {0.5f, 0.0f});

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Texture2D;

class Material {
public:
    explicit Material(std::string shaderName = "Standard");
    // A copy with the same values ("<name> (Instance)" is the renderer's business, not the copy's).
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName);

    engine::Color Color() const;
    void SetColor(engine::Color color);
    std::shared_ptr<Texture2D> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture2D> texture);
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);

    void SetColor(std::string_view name, engine::Color color);
    void SetColor(int id, engine::Color color);
    engine::Color GetColor(std::string_view name) const;
    engine::Color GetColor(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    void SetTexture(int id, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    // True once a value of any kind was set under the name (the main colour always is).
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void SetTextureOffset(std::string_view textureName, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view textureName) const;
    void SetTextureScale(std::string_view textureName, Vector2 scale);
    Vector2 GetTextureScale(std::string_view textureName) const;

    // Everything set, for the renderer.
    const detail::ShaderProperties& Properties() const { return properties_; }
    // Per texture id: (scale x, scale y, offset x, offset y); textures not listed use (1, 1, 0, 0).
    const detail::PropertyList<Vector4>& TextureTransforms() const { return textureTransforms_; }

    std::uint64_t Version() const { return version_; }

private:
    Vector4 TextureTransform(int id) const;

    std::string name_;
    std::string shaderName_;
    detail::ShaderProperties properties_;
    detail::PropertyList<Vector4> textureTransforms_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
