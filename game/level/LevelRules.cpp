/*
 * Tests level content against the rules of play and collects a line for each broken rule instead
 * of stopping at the first. Check finds each level's sponge, hands both to CheckLevel and then
 * compares the peg positions with those of the levels before it. CheckLevel first walks the pegs
 * to gather the pairs, and then judges the pairs by number, length and line. The content is not
 * changed.
 */
#include "game/level/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

#include "foundation/math/Vector3Extensions.h"

namespace Gameplay {

namespace {

float DistanceFromLine(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(point, Vector3Extensions::GetClosestPointOnInfiniteLine(point, a, b));
}

std::string Describe(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

}  // namespace

// Adding both end distances keeps crossing pairs apart: a line that cuts another in its middle is
// near it at one point, but its ends are not. Two parallel pairs 0.1 apart give 0.1 + 0.1 = 0.2,
// which is below kMinLineSeparation and counts as one line.
float LevelRules::LineSeparation(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
    const float cdOffAb = DistanceFromLine(c, a, b) + DistanceFromLine(d, a, b);
    const float abOffCd = DistanceFromLine(a, c, d) + DistanceFromLine(b, c, d);
    return std::min(cdOffAb, abOffCd);
}

std::vector<std::string> LevelRules::CheckLevel(const LevelData& level, const SpongeShape& sponge) {
    std::vector<std::string> problems;
    const std::string label = "level " + std::to_string(level.id) + " (" + level.figure + "): ";
    const auto& pegs = level.pegs;
    const int count = static_cast<int>(pegs.size());
    if (count == 0 || count % 2 != 0)
        problems.push_back(label + std::to_string(count) + " pegs do not make pairs");

    const float topHeight = sponge.size.y / 2.0f;
    // For a 6 x 2 x 4 sponge with edge radius 0.25, pegs may reach 3 - 0.25 - 0.2 = 2.55 in x and
    // 1.55 in z, at height 1.
    const float halfX = sponge.size.x / 2.0f - sponge.edgeRadius - kTopMargin;
    const float halfZ = sponge.size.z / 2.0f - sponge.edgeRadius - kTopMargin;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> pairs;
    for (int i = 0; i < count; ++i) {
        const PegData& peg = pegs[static_cast<std::size_t>(i)];
        const engine::Vector3 p = peg.position;
        // The small tolerance absorbs float rounding in the height.
        if (std::fabs(p.y - topHeight) > 1e-4f || std::fabs(p.x) > halfX || std::fabs(p.z) > halfZ)
            problems.push_back(label + "peg " + std::to_string(i) + " is not on the sponge's top");
        // The range tests guard the lookup at the end of the condition, so content that has not
        // been through the loader can be checked too.
        if (peg.twin < 0 || peg.twin >= count || peg.twin == i ||
            pegs[static_cast<std::size_t>(peg.twin)].twin != i) {
            problems.push_back(label + "peg " + std::to_string(i) + " has no symmetric twin");
            continue;
        }
        // Each pair is taken at its lower index, so it is stored and counted once.
        if (i > peg.twin)
            continue;
        const PegData& twin = pegs[static_cast<std::size_t>(peg.twin)];
        // Passes for the types 0 and 1 in either order; 1 and 1 fails on the minimum, 0 and 2 on
        // the maximum.
        if (std::min(peg.type, twin.type) != 0 || std::max(peg.type, twin.type) != 1)
            problems.push_back(label + "pair " + std::to_string(i) + "-" + std::to_string(peg.twin) +
                               " needs exactly one end of type 1");
        pairs.emplace_back(p, twin.position);
    }
    // Pegs without a symmetric twin form no pair, so one broken pair among three also shows up
    // here, as move count 3 for 2 pairs.
    if (level.moveCount != static_cast<int>(pairs.size()))
        problems.push_back(label + "move count " + std::to_string(level.moveCount) + " for " +
                           std::to_string(pairs.size()) + " pairs");
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const float length = engine::Vector3::Distance(pairs[k].first, pairs[k].second);
        if (length < kMinPairLength)
            problems.push_back(label + "pair " + std::to_string(k) + " is only " + Describe(length) +
                               " long");
        // Looking back at earlier pairs compares every two pairs once. The numbers reported are
        // positions in the pair list, not peg indexes.
        for (std::size_t m = 0; m < k; ++m) {
            if (LineSeparation(pairs[k].first, pairs[k].second, pairs[m].first, pairs[m].second) <
                kMinLineSeparation)
                problems.push_back(label + "pairs " + std::to_string(m) + " and " + std::to_string(k) +
                                   " lie on one line");
        }
    }
    // Written as a negation so that a NaN is reported too.
    if (!(level.squeezeAmount > 0.0f))
        problems.push_back(label + "squeeze amount " + Describe(level.squeezeAmount));
    if (level.shadowStampOpacity < 0 || level.shadowStampOpacity > 100)
        problems.push_back(label + "stamp shadow opacity " + std::to_string(level.shadowStampOpacity));
    return problems;
}

std::vector<std::string> LevelRules::Check(const LevelContent& content) {
    std::vector<std::string> problems;
    // Levels with the same pegs would show the same target picture.
    std::map<std::vector<std::tuple<float, float, float>>, int> shapes;
    for (const LevelData& level : content.levels) {
        const SpongeShape* sponge = FindSponge(content, level.spongeIndex);
        if (sponge == nullptr) {
            problems.push_back("level " + std::to_string(level.id) + ": no sponge " +
                               std::to_string(level.spongeIndex));
            // A level without a sponge is left out of the comparison of peg positions as well.
            continue;
        }
        for (std::string& problem : CheckLevel(level, *sponge))
            problems.push_back(std::move(problem));
        std::vector<std::tuple<float, float, float>> shape;
        for (const PegData& peg : level.pegs)
            shape.emplace_back(peg.position.x, peg.position.y, peg.position.z);
        // Sorting makes the order of the pegs irrelevant. Positions are compared exactly, and how
        // the pegs are paired plays no part.
        std::sort(shape.begin(), shape.end());
        // emplace keeps the entry that is already there, so if levels 3, 7 and 9 share their pegs,
        // both 7 and 9 are reported against level 3.
        const auto [found, added] = shapes.emplace(std::move(shape), level.id);
        if (!added)
            problems.push_back("level " + std::to_string(level.id) + " has the pegs of level " +
                               std::to_string(found->second));
    }
    return problems;
}

}  // namespace Gameplay
