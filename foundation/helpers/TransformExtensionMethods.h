#pragma once
// Transform helpers, in two namespaces of the library.
//
// HolmGames::Extensions::TransformExtensionMethods
//   AddLocalZ(transform, z)                          local position z += z
//   ResetTransform(transform)                        local position 0, rotation identity, scale 1
//   GetComponentsInChildrenWithTag<T>(transform, tag)
//                                                    T components on the transform and every descendant,
//                                                    inactive objects included, whose object has `tag`;
//                                                    depth first, as GetComponentsInChildren
//   GetComponentInChildrenWithTag<T>(transform, tag) the first of those, or nullptr
//
// Helper::Extensions::TransformExtensionMethods
//   GetComponentsInChildrenWithTag<T>(object, tag, includeInactive = false)
//                                                    the same from a game object; inactive objects only when
//                                                    asked

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace HolmGames::Extensions {

struct TransformExtensionMethods {
    static void AddLocalZ(engine::Transform& transform, float z);
    static void ResetTransform(engine::Transform& transform);

    template <typename T>
    static std::vector<T*> GetComponentsInChildrenWithTag(const engine::Transform& transform,
                                                          std::string_view tag) {
        std::vector<T*> tagged;
        for (T* component : transform.GetComponentsInChildren<T>(true)) {
            if (component->GetGameObject().CompareTag(tag))
                tagged.push_back(component);
        }
        return tagged;
    }

    template <typename T>
    static T* GetComponentInChildrenWithTag(const engine::Transform& transform, std::string_view tag) {
        const std::vector<T*> tagged = GetComponentsInChildrenWithTag<T>(transform, tag);
        return tagged.empty() ? nullptr : tagged.front();
    }
};

}  // namespace HolmGames::Extensions

namespace Helper::Extensions {

struct TransformExtensionMethods {
    template <typename T>
    static std::vector<T*> GetComponentsInChildrenWithTag(const engine::GameObject& object,
                                                          std::string_view tag,
                                                          bool includeInactive = false) {
        std::vector<T*> tagged;
        for (T* component : object.GetComponentsInChildren<T>(includeInactive)) {
            if (component->GetGameObject().CompareTag(tag))
                tagged.push_back(component);
        }
        return tagged;
    }
};

}  // namespace Helper::Extensions
