#pragma once
// The hint's guide lines (a scene component): a dashed line over every free peg pair, hidden while a band is
// matched to its pair and shown again when that band is undone.
//
//   CreateLines(level)     with a player level index of 0 nothing happens. Otherwise, for every free peg
//                          (NodeController::UnusedNodes) whose NodeType is not 1, with T its twin: a line
//                          from the `line` template under the mask, at the midpoint of the two pegs at
//                          height 1.001, its local +x from the peg towards T, then Euler x -90; node1 = the
//                          peg, node2 = T; DashedLine::Enable with the level's DashedLineColor. A peg that
//                          already has its line (a second hint in the same level) keeps it: a shown line
//                          stays, a hidden one is shown again, none is drawn twice. Then the mask (and the
//                          sprite renderer on its object) takes spongeBlacks[SpongeIndex].
//   OnNodeDestroyed(node)  a pair was matched (NodeController::OnTwoNodesSettled, while enabled): the first
//                          shown line joining `node` is hidden and pushed onto the hidden lines; none:
//                          nothing
//   OnUndo()               after the cut of an undo: the most recently hidden line is shown again, when its
//                          pair is free again (an undone band that had matched no pair restores nothing)
//   Reset()                level reset and success: every line, shown or hidden, is destroyed
//   Lines() / OldLines()   shown lines in order; hidden lines, oldest first
//
// Scene data: spongeBlacks (silhouettes by sponge index), nodeController, mask (a sprite mask with a sprite
// renderer on its object), line (the guide-line template's name). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "game/mechanics/DashedLine.h"
#include "game/mechanics/Node.h"
#include "game/mechanics/NodeController.h"

namespace Gameplay {

class Level;

class DashedLineController : public engine::Component {
public:
    static constexpr float kLineHeight = 1.001f;

    std::vector<std::shared_ptr<engine::Sprite>> spongeBlacks;
    engine::Ref<NodeController> nodeController;
    engine::Ref<engine::SpriteMask> mask;
    std::string line;

    void CreateLines(const Level& level);
    void OnNodeDestroyed(Node* node);
    void OnUndo();
    void Reset();

    std::vector<DashedLine*> Lines() const;
    std::vector<DashedLine*> OldLines() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawLine(Node& node, Node& twin, const Level& level);
    bool IsFree(const Node* node) const;

    std::vector<engine::Ref<DashedLine>> lines_;
    std::vector<engine::Ref<DashedLine>> oldLines_;  // a stack: the back was hidden last
    engine::EventToken settled_;
};

}  // namespace Gameplay
