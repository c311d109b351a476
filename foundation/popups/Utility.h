#pragma once
// Lookups of popups by their exact runtime type (a popup of a type derived from T is not a T here).
//
//   Get(object)            the object's popup component, or nullptr
//   Get<T>(popups)         the first element whose runtime type is exactly T, as T; throws
//                          std::out_of_range ("no matching element") when there is none
//   Any<T>(popups)         whether such an element exists
//   TypeOf(popup)          the popup's runtime type
//   FullTypeName(type)     the type's name with its namespaces ("HolmGames::...::SamplePausePopup")
//
// `popups` is any range of popup pointers or handles (engine::Ref); null and dead ones are skipped.

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/popups/Popup.h"

namespace HolmGames::PopupSystem::Scripts {

struct Utility {
    static Popup<>* Get(const engine::GameObject& object) { return object.GetComponent<Popup<>>(); }

    template <typename T, typename Range>
    static T& Get(const Range& popups) {
        for (const auto& element : popups) {
            Popup<>* popup = PointerOf(element);
            if (popup != nullptr && TypeOf(*popup) == std::type_index(typeid(T)))
                return static_cast<T&>(*popup);
        }
        throw std::out_of_range("Sequence contains no matching element: no popup of type " +
                                FullTypeName(typeid(T)));
    }

    template <typename T, typename Range>
    static bool Any(const Range& popups) {
        for (const auto& element : popups) {
            Popup<>* popup = PointerOf(element);
            if (popup != nullptr && TypeOf(*popup) == std::type_index(typeid(T)))
                return true;
        }
        return false;
    }

    static std::type_index TypeOf(const Popup<>& popup) { return typeid(popup); }
    static std::string FullTypeName(std::type_index type);

private:
    static Popup<>* PointerOf(Popup<>* popup) { return popup; }
    template <typename P>
    static Popup<>* PointerOf(const engine::Ref<P>& popup) {
        return popup.Get();
    }
};

}  // namespace HolmGames::PopupSystem::Scripts
