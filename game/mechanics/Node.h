#pragma once
// A peg of a level's target figure. Two pegs that name each other as twins are the ends of one target line;
// a band is matched to the line, not to the pegs (see NodeController.h).
//
//   NodeType        authored kind of the pair end; exactly one end of each pair has type 1, and the hint's
//                   guide lines are drawn from the ends whose type is not 1, so each line once
//   TwinNode        the other end of the same line; symmetric (a node's twin's twin is the node)
//   Index, TwinNodeIndex   authored indices (level-editing data; not read while playing)
//   Enable / Disable       show or hide the peg's object; pegs are hidden during play
//   Position        the peg's world position

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Gameplay {

class Node : public engine::Component {
public:
    int NodeType = 0;
    engine::Ref<Node> TwinNode;
    int Index = 0;
    int TwinNodeIndex = 0;

    void Enable();
    void Disable();
    engine::Vector3 Position() const;
};

}  // namespace Gameplay
