#pragma once
// Per-renderer overrides of material values, without copying the material (Renderer::SetPropertyBlock).
//
//   SetColor, SetFloat, SetVector, SetTexture (name or id)   set an override
//   GetColor, GetFloat, GetVector, GetTexture                 the override, or black / 0 / zero / none
//   HasColor, HasFloat, HasVector, HasTexture                 whether an override of that kind is set
//   IsEmpty / Clear

#include <memory>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Texture2D;

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, Color color);
    void SetColor(int id, Color color) { properties_.colors.Set(id, color); }
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { properties_.floats.Set(id, value); }
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value) { properties_.vectors.Set(id, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    void SetTexture(int id, std::shared_ptr<Texture2D> texture) {
        properties_.textures.Set(id, std::move(texture));
    }

    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(int id) const;

    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasVector(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    bool IsEmpty() const { return properties_.Empty(); }
    void Clear() { properties_.Clear(); }

    const detail::ShaderProperties& Properties() const { return properties_; }

private:
    detail::ShaderProperties properties_;
};

}  // namespace engine
