#pragma once
// The game's skins, made in code: six environments (a table under the sponge and a wall behind it, each in
// its own colours and textures), their assets and records, and the level editor's grid environment.
//
// Authored order (index = theme number of GameSettings::SkinsOrderNumbered):
//   0 "Wood"      木桌   light oak planks, a warm wall (the starting skin)
//   1 "Kitchen"   厨房   white marble, white subway tiles
//   2 "Cozy"      温馨   a terracotta plaid blanket, sage and cream striped wallpaper
//   3 "Fashion"   时尚   quilted blush satin, a rose harlequin wall with gold lines
//   4 "Poolside"  泳池   aqua mosaic tiles, pool water with its light
//   5 "Grocery"   杂货   a green gingham cloth, a brick wall
// The free skin (granted at GameSettings::FreeSkinLevel) is the "Fashion" record itself.
//
//   SkinContent::Register(registry)   registers the environment templates "Environment/<name>" and
//                                     "Environment/Grid" and returns the assets by path ("Skins/<name>")
//   SkinContent::DrawTexturesAhead()   starts drawing every skin's textures (and the default environment's)
//                                     on worker threads and returns at once; the boot scene calls it so
//                                     that they are ready when the game scene and each skin first need them
//   SkinContent::MakeRecords()        fresh records for one scene: the list above, each with its asset
//                                     path, icon (128 x 128), banner (384 x 128) and UI colours, and the
//                                     free skin. Flags live in the preference store, not in the records
//
// Each environment's root carries a GenericSkinController dressing its wall: three variants of the
// backdrop (motif 0.8 for narrow screens, 1 usual, 1.25 wide). Textures are drawn once per process: ahead
// of use after DrawTexturesAhead, else on the first use of their environment.

#include <memory>
#include <string>

#include "engine/core/TemplateRegistry.h"
#include "game/skins/EnvironSkinResources.h"
#include "game/skins/GlobalSkinsProcessor.h"

struct SkinRecords {
    GlobalSkinsProcessor::SkinList skins;
    std::shared_ptr<EnvironSkinData> freeSkin;
};

class SkinContent {
public:
    static constexpr int kSkinCount = 6;
    static constexpr const char* kGridTemplate = "Environment/Grid";
    static constexpr const char* kFreeSkinName = "Fashion";
    static constexpr float kNarrowMotif = 0.8f;
    static constexpr float kWideMotif = 1.25f;

    static std::shared_ptr<const EnvironSkinResources> Register(engine::TemplateRegistry& registry);
    static void DrawTexturesAhead();
    static SkinRecords MakeRecords();

    static std::string TemplateName(const std::string& skinName) { return "Environment/" + skinName; }
    static std::string AssetPath(const std::string& skinName) { return "Skins/" + skinName; }
};
