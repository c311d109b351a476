#pragma once
// Layer names and masks, and the built-in tags.
//
// Layers (0..31):
//   0 "Default"   1 "TransparentFX"   2 "Ignore Raycast"   4 "Water"   5 "UI"
//   8 "TouchArea" (the playing field that catches touch rays)   9 "Sponge"   10 "Node" (pegs)
//
//   LayerMask::NameToLayer(name)     the layer's number, -1 for an unknown name
//   LayerMask::LayerToName(layer)    the layer's name, empty for an unnamed or invalid layer
//   LayerMask::GetMask(names...)     bits of the named layers; unknown names add nothing
//
// Tags are free text on a GameObject; these are the ones the project uses. A new object is "Untagged".

#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
};

namespace Tags {
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
}  // namespace Tags

}  // namespace engine
