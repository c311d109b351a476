#pragma once
// What makes a level playable and solvable. tools/levelgen checks the same rules before it writes the
// content; the game's tests check them on the committed file.
//
//   Check(content)            every broken rule of every level, one line each ("level 12 (House): ..."),
//                             and levels whose pegs repeat another level's; empty when all is well
//   CheckLevel(level, sponge) the rules of one level on its sponge
//   LineSeparation(a, b, c, d)   how far the segment c-d lies off the line through a and b, and the other
//                             way round: the smaller of the two sums of end-point distances (0 when
//                             collinear)
//
// The rules:
//   - pegs make pairs: an even, non-zero count, each peg with a symmetric twin;
//   - exactly one end of each pair has NodeType 1, the other 0;
//   - the move count equals the number of pairs;
//   - every peg lies on the sponge's top face (y = top height) at least kTopMargin inside its flat part, so
//     every pair's line crosses the sponge and a band laid along it is a valid move;
//   - every pair is at least kMinPairLength long, the shortest valid band;
//   - no two pairs lie on one line (LineSeparation at least kMinLineSeparation), so a band laid on a pair's
//     line matches that pair and no other;
//   - a squeeze amount above 0 and a stamp shadow opacity of 0 to 100.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/level/LevelData.h"

namespace Gameplay {

class LevelRules {
public:
    static constexpr float kTopMargin = 0.2f;
    static constexpr float kMinPairLength = 0.9f;
    static constexpr float kMinLineSeparation = 0.25f;

    static std::vector<std::string> Check(const LevelContent& content);
    static std::vector<std::string> CheckLevel(const LevelData& level, const SpongeShape& sponge);
    static float LineSeparation(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d);
};

}  // namespace Gameplay
