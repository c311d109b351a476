#pragma once
// Property values by shader property id: what a material and a property block hold. Internal to the
// render module; use Material and MaterialPropertyBlock.
//
// A few properties per material, so flat lists searched in order beat hashing. A name and its id name the
// same property; each kind (colour, float, vector, texture) has its own values.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

namespace detail {

template <typename T>
class PropertyList {
public:
    void Set(int id, T value) {
        for (auto& entry : entries_) {
            if (entry.first == id) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(id, std::move(value));
    }
    const T* Find(int id) const {
        for (const auto& entry : entries_) {
            if (entry.first == id)
                return &entry.second;
        }
        return nullptr;
    }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    const std::vector<std::pair<int, T>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<int, T>> entries_;
};

struct ShaderProperties {
    PropertyList<Color> colors;
    PropertyList<float> floats;
    PropertyList<Vector4> vectors;
    PropertyList<std::shared_ptr<Texture2D>> textures;

    bool Empty() const { return colors.Empty() && floats.Empty() && vectors.Empty() && textures.Empty(); }
    void Clear() {
        colors.Clear();
        floats.Clear();
        vectors.Clear();
        textures.Clear();
    }
};

}  // namespace detail
}  // namespace engine
