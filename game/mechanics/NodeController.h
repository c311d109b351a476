#pragma once
// Matches released bands to a level's peg pairs (a scene component of the game scene).
//
// A band is measured against the infinite line through a pair's two pegs: its error is the sum of the
// distances of its two end points from that line, so a band anywhere along the right line has error 0.
//
// Per level:
//   Initialize(level)          all pairs free; the pegs are listed in the level's order and hidden
//   OnStretchModeDown(point)   touch-down: remembers the point; CurrentNode1 = the end of the free pair
//   nearest
//                              to it (FindMostPossibleNode)
//   OnStretchModeUp(point)     valid release: matches the band from the touch-down point to `point` (below)
//   OnUndo()                   takes back the newest match still in place
//   AddNonPerfectNodesToNodes()   hint: takes back every match that is not perfect
//   OnGiveup()                 forgets CurrentNode1 and CurrentNode2
//   Reset()                    destroys the pegs and forgets everything; run it before the next Initialize
//
// Matching a release (a pair is free):
//   - the free pair with the smallest error wins; ties go to the pair whose end comes first in UnusedNodes;
//   - CurrentNode2 = the winner's end nearer the release point (the twin of the listed end at equal
//     distance), CurrentNode1 = the other end; the pair leaves UnusedNodes;
//   - perfect (IsErrorZero) when the error is strictly below GameSettings::TotalSnapThreshold: error 0 is
//     recorded and the level flow snaps the band onto CurrentNode1 and CurrentNode2; otherwise the error
//     itself is recorded and the pair's ends join NonperfectUsedNodes;
//   - OnTwoNodesSettled(CurrentNode2) is raised.
// A release when no pair is free matches nothing: it is not perfect, CurrentNode1 and CurrentNode2 are
// empty (nothing to snap to), no event is raised, and an empty match with error 0 is recorded in its place,
// so that every band on the sponge has its record: an undo of that band takes back the empty match, not the
// real one before it, and the hint takes it back with the other bands that were not perfect.
//
// Lists (what undo, hint and the guide lines read):
//   UnusedNodes           both ends of every free pair: level order at set-up, returned ends at the back
//                         (undo: CurrentNode2 then CurrentNode1 of the match; hint: match order)
//   NonperfectUsedNodes   both ends of every non-perfect match in place, in match order
//   Errors / NoSnapErrors per match in place, in match order: the recorded and the raw error
//   AllNodes              every peg of the level
//
// Averages and accuracy:
//   GetAverageError / GetNoSnapAverageError   sum of the recorded (raw) errors divided by the number of pegs
//                         (both ends of every pair, matched or not); +infinity for a level without pegs,
//                         which has no average
//   Accuracy(average)     truncate(100 x 1 / (1 + average^2)) in 32-bit floats: 100 for 0, 0 for +infinity
//   GetAccuracy / GetNoSnapAccuracy   Accuracy of the two averages: 0, never NaN, for a level without pegs
//
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/mechanics/Node.h"

namespace Gameplay {

class Level;

class NodeController : public engine::Component {
public:
    // After every match, with the matched pair's end nearer the release point.
    static inline engine::Event<Node*> OnTwoNodesSettled;

    void Initialize(const Level& level);
    void OnStretchModeDown(engine::Vector3 point);
    void OnStretchModeUp(engine::Vector3 point);
    // The end of the free pair whose line passes nearest `point`, the end nearer the point; nullptr when no
    // pair is free.
    Node* FindMostPossibleNode(engine::Vector3 point) const;
    void OnUndo();
    void AddNonPerfectNodesToNodes();
    void OnGiveup();
    void Reset();

    float GetAverageError() const;
    float GetNoSnapAverageError() const;
    static int Accuracy(float averageError);
    int GetAccuracy() const { return Accuracy(GetAverageError()); }
    int GetNoSnapAccuracy() const { return Accuracy(GetNoSnapAverageError()); }

    bool IsErrorZero() const { return isErrorZero_; }
    Node* CurrentNode1() const { return currentNode1_.Get(); }
    Node* CurrentNode2() const { return currentNode2_.Get(); }
    const std::vector<engine::Ref<Node>>& UnusedNodes() const { return unusedNodes_; }
    std::vector<engine::Ref<Node>> NonperfectUsedNodes() const;
    const std::vector<engine::Ref<Node>>& AllNodes() const { return allNodes_; }
    std::vector<float> Errors() const;
    std::vector<float> NoSnapErrors() const;
    std::size_t MatchCount() const { return matches_.size(); }
    engine::Vector3 FirstPosition() const { return firstPosition_; }
    engine::Vector3 SecondPosition() const { return secondPosition_; }

private:
    // One band on the sponge: its pair (both empty for a release that found no free pair) and its errors.
    // One list keeps the errors and the history of matches in step.
    struct Match {
        engine::Ref<Node> node1;
        engine::Ref<Node> node2;
        float error = 0.0f;
        float noSnapError = 0.0f;
        bool perfect = false;
        bool HasPair() const { return !node1.IsEmpty(); }
    };

    // Matches the band from firstPosition_ to secondPosition_; false when no pair is free.
    bool CalculateError();
    void ReturnToUnused(const engine::Ref<Node>& node);

    std::vector<engine::Ref<Node>> unusedNodes_;
    std::vector<engine::Ref<Node>> allNodes_;
    std::vector<Match> matches_;
    bool isErrorZero_ = false;
    engine::Ref<Node> currentNode1_;
    engine::Ref<Node> currentNode2_;
    engine::Vector3 firstPosition_;
    engine::Vector3 secondPosition_;
};

}  // namespace Gameplay
