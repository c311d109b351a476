/*
 * Keeps the hint's guide lines in two lists, shown and hidden, and moves each line between them as
 * its pair is matched or freed. CreateLines fills the shown list, the settled event moves a line
 * to the hidden stack, and OnUndo takes the newest one back. Lines are held by weak reference, so
 * each use checks that the object still exists. OnUndo relies on the node controller already
 * listing the undone pegs as unused.
 */
#include "game/mechanics/DashedLineController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/mechanics/TransformAxes.h"

namespace Gameplay {

namespace {

// Leaves out lines whose object is gone and keeps the order of the rest.
std::vector<DashedLine*> Live(const std::vector<engine::Ref<DashedLine>>& refs) {
    std::vector<DashedLine*> live;
    for (const auto& ref : refs) {
        if (DashedLine* line = ref.Get())
            live.push_back(line);
    }
    return live;
}

}  // namespace

void DashedLineController::OnEnable() {
    settled_ = NodeController::OnTwoNodesSettled.Subscribe([this](Node* node) { OnNodeDestroyed(node); });
}

void DashedLineController::OnDisable() {
    NodeController::OnTwoNodesSettled.Unsubscribe(settled_);
}

void DashedLineController::CreateLines(const Level& level) {
    if (LevelsManager::PlayerLevelIndex() == 0)
        return;
    if (const NodeController* nodes = nodeController.Get()) {
        // A copy: drawing does not change the free pegs, but the list is someone else's.
        const std::vector<engine::Ref<Node>> unused = nodes->UnusedNodes();
        for (const engine::Ref<Node>& ref : unused) {
            Node* node = ref.Get();
            Node* twin = node != nullptr ? node->TwinNode.Get() : nullptr;
            // A peg of type 1 gets no line of its own but can still be the twin end of one, so a
            // pair with one such peg is drawn once.
            if (node == nullptr || twin == nullptr || node->NodeType == 1)
                continue;
            DrawLine(*node, *twin, level);
        }
    }
    const auto index = static_cast<std::size_t>(level.SpongeIndex);
    // The sign is tested as well as the size, since a negative index turns into a huge unsigned
    // value in the cast. Out of range, the mask keeps its sprite while the lines above stay drawn.
    if (level.SpongeIndex < 0 || index >= spongeBlacks.size())
        return;
    if (engine::SpriteMask* m = mask.Get()) {
        m->SetSprite(spongeBlacks[index]);
        if (auto* renderer = m->GetGameObject().GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(spongeBlacks[index]);
    }
}

void DashedLineController::DrawLine(Node& node, Node& twin, const Level& level) {
    // Matches on node1 alone, the peg a line was drawn from, so the same pair asked for from its
    // other end would not be found.
    const auto drawnFrom = [&node](const engine::Ref<DashedLine>& ref) {
        const DashedLine* l = ref.Get();
        return l != nullptr && l->node1.Get() == &node;
    };
    if (std::any_of(lines_.begin(), lines_.end(), drawnFrom))
        return;
    // Searched from the back, so the line hidden last is the one found.
    const auto hidden = std::find_if(oldLines_.rbegin(), oldLines_.rend(), drawnFrom);
    if (hidden != oldLines_.rend()) {
        const engine::Ref<DashedLine> shown = *hidden;
        // A reverse iterator's base() is one element further on, hence the step first: for a match
        // at index 1 of 3, base() is index 2 and next(...).base() is index 1. The reference is
        // copied above because erase removes the element it came from.
        oldLines_.erase(std::next(hidden).base());
        shown->GetGameObject().SetActive(true);
        lines_.push_back(shown);
        return;
    }

    engine::SpriteMask* m = mask.Get();
    auto* made = engine::Object::Instantiate<DashedLine>(line, m != nullptr ? &m->GetTransform() : nullptr);
    if (made == nullptr)
        return;
    engine::Transform& t = made->GetTransform();
    engine::Vector3 middle = (node.Position() + twin.Position()) * 0.5f;
    // Only x and z come from the pegs: pegs at x 0 and 4 give a middle at x 2, always at height
    // 1.001.
    middle.y = kLineHeight;
    t.SetPosition(middle);
    TransformAxes::SetRightAxis(t, twin.Position() - node.Position());
    // Comes after the right axis is set, as that call turns the transform too.
    TransformAxes::SetEulerX(t, -90.0f);
    made->node1 = &node;
    made->node2 = &twin;
    lines_.emplace_back(made);
    made->Enable(level.DashedLineColor);
}

void DashedLineController::OnNodeDestroyed(Node* node) {
    if (node == nullptr)
        return;
    const auto joins = std::find_if(lines_.begin(), lines_.end(), [node](const engine::Ref<DashedLine>& ref) {
        const DashedLine* l = ref.Get();
        return l != nullptr && (l->node1.Get() == node || l->node2.Get() == node);
    });
    if (joins == lines_.end())
        return;
    // Copied before the erase, which invalidates the iterator. The search accepts only live lines,
    // so the dereference below needs no check.
    const engine::Ref<DashedLine> hidden = *joins;
    lines_.erase(joins);
    hidden->GetGameObject().SetActive(false);
    oldLines_.push_back(hidden);
}

void DashedLineController::OnUndo() {
    if (oldLines_.empty())
        return;
    const engine::Ref<DashedLine> last = oldLines_.back();
    DashedLine* hidden = last.Get();
    // A pair that is still matched means the undone band had not hidden this line, so it stays on
    // top of the stack for a later undo.
    if (hidden != nullptr && !IsFree(hidden->node1.Get()))
        return;
    // A line already destroyed is dropped too, and uses up this call without showing anything.
    oldLines_.pop_back();
    if (hidden == nullptr)
        return;
    hidden->GetGameObject().SetActive(true);
    lines_.push_back(last);
}

bool DashedLineController::IsFree(const Node* node) const {
    const NodeController* nodes = nodeController.Get();
    // Without a node controller every peg counts as free, so OnUndo restores lines
    // unconditionally.
    if (nodes == nullptr)
        return true;
    const auto& unused = nodes->UnusedNodes();
    return std::any_of(unused.begin(), unused.end(),
                       [node](const engine::Ref<Node>& ref) { return ref.Get() == node; });
}

void DashedLineController::Reset() {
    for (const auto* list : {&lines_, &oldLines_}) {
        for (const engine::Ref<DashedLine>& ref : *list) {
            if (DashedLine* l = ref.Get())
                Destroy(&l->GetGameObject());
        }
    }
    lines_.clear();
    oldLines_.clear();
}

std::vector<DashedLine*> DashedLineController::Lines() const {
    return Live(lines_);
}

std::vector<DashedLine*> DashedLineController::OldLines() const {
    return Live(oldLines_);
}

}  // namespace Gameplay
