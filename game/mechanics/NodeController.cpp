/*
 * Scores each released band against the level's free peg pairs and keeps one record per band.
 * Touch-down stores the first point and release the second; the match is then made from those two
 * points alone, and its pair leaves the unused list. Undo and the hint reverse this by handing
 * recorded ends back, while the averages and error lists are worked out from the records on
 * demand. Initialize appends to the node lists without clearing them, so Reset has to run between
 * two levels.
 */
#include "game/mechanics/NodeController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "foundation/math/Vector3Extensions.h"
#include "game/core/GameSettings.h"
#include "game/level/Level.h"

namespace Gameplay {

namespace {

// The far end of a node's line; the node itself when its twin is gone, so the line shrinks to its peg.
engine::Vector3 TwinPosition(const Node& node) {
    const Node* twin = node.TwinNode.Get();
    return twin != nullptr ? twin->Position() : node.Position();
}

// The line has no ends, so a point beyond either peg costs nothing extra: with pegs at x = 0 and x
// = 4 on the x axis, the point (9, 0, 3) is 3 away, not farther.
float DistanceFromLine(engine::Vector3 point, const Node& node) {
    const engine::Vector3 closest =
        Vector3Extensions::GetClosestPointOnInfiniteLine(point, node.Position(), TwinPosition(node));
    return engine::Vector3::Distance(point, closest);
}

}  // namespace

void NodeController::Initialize(const Level& level) {
    matches_.clear();
    isErrorZero_ = false;
    for (const engine::Ref<Node>& node : level.nodes) {
        // An empty entry stays out of both lists, so it does not count in the divisor of the
        // averages either.
        if (!node)
            continue;
        unusedNodes_.push_back(node);
        allNodes_.push_back(node);
        node->Disable();
    }
}

void NodeController::OnStretchModeDown(engine::Vector3 point) {
    firstPosition_ = point;
    currentNode1_ = FindMostPossibleNode(point);
}

void NodeController::OnStretchModeUp(engine::Vector3 point) {
    secondPosition_ = point;
    // Provisional: a successful CalculateError overwrites both current nodes with the ends of the
    // pair it picks, which may not be the pair nearest the release point alone.
    currentNode2_ = FindMostPossibleNode(point);
    // The touch-down may have found no free pair (all were matched then, and an undo freed one since): the
    // match needs only the two points.
    if (!CalculateError()) {
        // No free pair: a band without a pair, so nothing to snap to, but a record for its undo and hint.
        isErrorZero_ = false;
        currentNode1_.Reset();
        currentNode2_.Reset();
        matches_.push_back(Match{});
        return;
    }
    // Raised last, when the record is in place and the pair has left the unused list, so listeners
    // read the state after the match.
    OnTwoNodesSettled.Raise(currentNode2_.Get());
}

Node* NodeController::FindMostPossibleNode(engine::Vector3 point) const {
    Node* best = nullptr;
    float min = std::numeric_limits<float>::max();
    for (const engine::Ref<Node>& ref : unusedNodes_) {
        Node* node = ref.Get();
        if (node == nullptr)
            continue;
        // Taking the first live node before any comparison guarantees a result even if no distance
        // compares below the starting maximum, as with NaN.
        if (best == nullptr)
            best = node;
        const float d = DistanceFromLine(point, *node);
        if (d < min) {
            best = node;
            min = d;
        }
    }
    if (best == nullptr)
        return nullptr;
    // Both ends of a pair share one line, so the loop finds only the pair; which end to return is
    // decided here by distance to the pegs themselves.
    Node* twin = best->TwinNode.Get();
    if (twin == nullptr)
        return best;
    const bool bestIsNearer = engine::Vector3::Distance(point, best->Position()) <
                              engine::Vector3::Distance(point, twin->Position());
    return bestIsNearer ? best : twin;
}

bool NodeController::CalculateError() {
    Node* best = nullptr;
    float min = std::numeric_limits<float>::max();
    for (const engine::Ref<Node>& ref : unusedNodes_) {
        Node* node = ref.Get();
        if (node == nullptr)
            continue;
        if (best == nullptr)
            best = node;
        // Only the sum counts, so drawing the band in either direction scores the same: ends 0.2
        // and 0.3 off the line give 0.5.
        const float e = DistanceFromLine(firstPosition_, *node) + DistanceFromLine(secondPosition_, *node);
        if (e < min) {
            best = node;
            min = e;
        }
    }

    if (best == nullptr)
        return false;

    // Orientation: CurrentNode2 is the end at the release point.
    Node* twin = best->TwinNode.Get();
    Node* end = best;
    // The comparison is negated so that equal distances choose the twin, the same tie rule as in
    // FindMostPossibleNode.
    if (twin != nullptr && !(engine::Vector3::Distance(secondPosition_, best->Position()) <
                             engine::Vector3::Distance(secondPosition_, twin->Position())))
        end = twin;
    currentNode2_ = end;
    currentNode1_ = end == best ? twin : best;

    Match match;
    match.node1 = currentNode1_;
    match.node2 = currentNode2_;
    // The raw error is kept beside the recorded one: if 0.05 is below the threshold, error becomes
    // 0 while noSnapError stays 0.05 and still counts in the no-snap average.
    match.noSnapError = min;
    match.perfect = min < GameSettings::TotalSnapThreshold;
    match.error = match.perfect ? 0.0f : min;
    isErrorZero_ = match.perfect;

    // Each pair is listed once per end, so both entries must go; one left behind would let the
    // same line be matched again.
    std::erase_if(unusedNodes_,
                  [&](const engine::Ref<Node>& n) { return n == match.node1 || n == match.node2; });
    matches_.push_back(match);
    return true;
}

// The search keeps the list free of duplicates, and an empty ref is not added.
void NodeController::ReturnToUnused(const engine::Ref<Node>& node) {
    if (!node.IsEmpty() && std::find(unusedNodes_.begin(), unusedNodes_.end(), node) == unusedNodes_.end())
        unusedNodes_.push_back(node);
}

void NodeController::OnUndo() {
    if (matches_.empty())
        return;
    // Copied, because the record in the list is gone after the pop and its ends are still needed.
    const Match match = matches_.back();
    matches_.pop_back();
    if (match.HasPair()) {
        // The history pops CurrentNode2 first.
        ReturnToUnused(match.node2);
        ReturnToUnused(match.node1);
    }
}

void NodeController::AddNonPerfectNodesToNodes() {
    // Ends are handed back before the records are erased, since the records are what tells which
    // pairs were used.
    for (const Match& match : matches_) {
        if (!match.perfect && match.HasPair()) {
            ReturnToUnused(match.node1);
            ReturnToUnused(match.node2);
        }
    }
    // Records without a pair are never perfect, so they go here too, with nothing to return.
    std::erase_if(matches_, [](const Match& match) { return !match.perfect; });
}

void NodeController::OnGiveup() {
    currentNode1_.Reset();
    currentNode2_.Reset();
}

void NodeController::Reset() {
    // Must come before the lists are cleared, because allNodes_ is the way to the objects; pegs
    // already gone are skipped.
    for (const engine::Ref<Node>& node : allNodes_) {
        if (Node* live = node.Get())
            Destroy(&live->GetGameObject());
    }
    currentNode1_.Reset();
    currentNode2_.Reset();
    matches_.clear();
    unusedNodes_.clear();
    allNodes_.clear();
}

// The divisor is pegs, not matches: six pegs with recorded errors 0, 0.6 and 1.2 give 1.8 / 6 =
// 0.3. A pair not yet matched adds nothing to the sum but still counts in the divisor.
float NodeController::GetAverageError() const {
    if (allNodes_.empty())
        return std::numeric_limits<float>::infinity();
    float sum = 0.0f;
    for (const Match& match : matches_)
        sum += match.error;
    return sum / static_cast<float>(allNodes_.size());
}

float NodeController::GetNoSnapAverageError() const {
    if (allNodes_.empty())
        return std::numeric_limits<float>::infinity();
    float sum = 0.0f;
    for (const Match& match : matches_)
        sum += match.noSnapError;
    return sum / static_cast<float>(allNodes_.size());
}

// The fraction is cut off, not rounded: an average of 0.3 gives 100 / 1.09 = 91.7, so 91. Infinity
// needs no branch, as the division already turns it into 0.
int NodeController::Accuracy(float averageError) {
    // In this order and in 32-bit floats: the pass boundary (70 fails, 71 passes) rests on this rounding.
    const float share = 1.0f / (1.0f + averageError * averageError);
    const float percent = 100.0f * share;
    if (std::isnan(percent))
        return 0;  // converting NaN to int is undefined
    return static_cast<int>(percent);
}

// Entries come in twos: 0 and 1 are the ends of one pair, 2 and 3 those of the next.
std::vector<engine::Ref<Node>> NodeController::NonperfectUsedNodes() const {
    std::vector<engine::Ref<Node>> nodes;
    for (const Match& match : matches_) {
        if (!match.perfect && match.HasPair()) {
            nodes.push_back(match.node1);
            nodes.push_back(match.node2);
        }
    }
    return nodes;
}

std::vector<float> NodeController::Errors() const {
    std::vector<float> errors;
    for (const Match& match : matches_)
        errors.push_back(match.error);
    return errors;
}

std::vector<float> NodeController::NoSnapErrors() const {
    std::vector<float> errors;
    for (const Match& match : matches_)
        errors.push_back(match.noSnapError);
    return errors;
}

}  // namespace Gameplay
