#pragma once
// Searches over every loaded scene.
//
//   FindObjectsOfTypeAll<T>()   every T component in the current world's loaded scenes, inactive objects
//                               included: scene by scene (the active scene, then the persistent one), root
//                               by root in hierarchy order, each root's tree depth first; objects already
//                               being destroyed are left out

#include <vector>

#include "engine/core/Object.h"

namespace Helper::Utility {

struct SceneObjectUtils {
    template <typename T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return engine::Object::FindObjectsOfType<T>(true);
    }
};

}  // namespace Helper::Utility
