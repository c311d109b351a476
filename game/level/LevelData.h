#pragma once
// The level content as data: what tools/levelgen writes to assets/levels/levels.json and the game builds its
// level templates from (LevelTemplates.h). Plain values, no engine objects.
//
//   SpongeShape    one sponge template's block: a rounded box of `size` centred on the origin (top face at
//                  y = size.y / 2), edges rounded by `edgeRadius`; index = a level's SpongeIndex
//   PegData        one peg: its index in the level's list, its twin's index, its NodeType, its position
//   LevelData      one level: its id (its index in the list), the figure's name, the Level fields as values,
//                  and stampColor, the ink of its stamp picture
//   LevelContent   every sponge shape and every level, levels in id order
//   FindSponge(content, index)   the shape of a sponge index, nullptr when there is none
//
// Colours in the file are "#RRGGBB" texts; positions are [x, y, z] arrays in world units.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Gameplay {

struct SpongeShape {
    int index = 0;
    std::string name;
    engine::Vector3 size{6.0f, 2.0f, 4.0f};
    float edgeRadius = 0.25f;
};

struct PegData {
    int index = 0;
    int twin = 0;
    int type = 0;
    engine::Vector3 position;
};

struct LevelData {
    int id = 0;
    std::string figure;
    int spongeIndex = 0;
    int moveCount = 0;
    float squeezeAmount = 0.8f;
    engine::Color spongeTopColor;
    engine::Color bandColor;
    engine::Color finalShadowColor;
    engine::Color dashedLineColor;
    engine::Color stampColor;
    int shadowStampOpacity = 100;
    std::vector<PegData> pegs;
};

struct LevelContent {
    int format = 0;
    std::vector<SpongeShape> sponges;
    std::vector<LevelData> levels;
};

const SpongeShape* FindSponge(const LevelContent& content, int spongeIndex);

}  // namespace Gameplay
