// The hint's guide lines: none on the first level, one per free pair drawn from its end whose NodeType is
// not 1 (placed, turned, faded in, clipped by the sponge's silhouette), hidden by a match and shown again
// by its undo, never drawn twice by a second hint, an undone band that matched no pair, and the reset.

#include <stdexcept>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/level/LevelsManager.h"
#include "game/mechanics/DashedLineController.h"
#include "game/mechanics/NodeController.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector3;
using Gameplay::DashedLine;
using Gameplay::Node;

class DashedLineControllerTest : public gametest::MechanicsTest {
protected:
    DashedLineControllerTest() {
        engine::Prefs::SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, 1);
        nodes = engine::GameObject::Create("Nodes")->AddComponent<Gameplay::NodeController>();
        lines = engine::Object::Instantiate<Gameplay::DashedLineController>(catalogue.guideLinesTemplate);
        if (lines == nullptr)
            throw std::runtime_error("no guide lines");
        lines->nodeController = nodes;
        // A along x at z = -1 (pegs 0, 1), B along x at z = 1 (2, 3), C along z at x = -1.5 (4, 5).
        level = NewLevel({{-2, -1, 2, -1}, {-2, 1, 2, 1}, {-1.5f, -1.5f, -1.5f, 1.5f}});
        nodes->Initialize(*level);
    }

    Node* Peg(int index) const { return &*level->nodes[static_cast<std::size_t>(index)]; }
    // A release as the level flow hands it to the matching, and its undo (the cut's half).
    void Match(Vector3 from, Vector3 to) {
        nodes->OnStretchModeDown(from);
        nodes->OnStretchModeUp(to);
    }
    void Undo() {
        nodes->OnUndo();
        lines->OnUndo();
    }
    std::vector<Node*> ShownFrom() const {
        std::vector<Node*> from;
        for (DashedLine* line : lines->Lines()) {
            EXPECT_TRUE(line->GetGameObject().ActiveSelf());
            from.push_back(line->node1.Get());
        }
        return from;
    }
    std::size_t AllLines() const { return engine::Object::CountObjectsOfType<DashedLine>(true); }

    Gameplay::NodeController* nodes = nullptr;
    Gameplay::DashedLineController* lines = nullptr;
    Gameplay::Level* level = nullptr;
};

TEST_F(DashedLineControllerTest, FirstLevelShowsNoGuideLines) {
    engine::Prefs::SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, 0);
    lines->CreateLines(*level);
    EXPECT_TRUE(lines->Lines().empty());
    EXPECT_EQ(lines->mask->Sprite(), nullptr);
}

TEST_F(DashedLineControllerTest, OneLinePerFreeEndNotOfType1LaidAlongItsPairOnTheSilhouette) {
    Peg(3)->NodeType = 0;  // B: both ends 0, two lines
    Peg(4)->NodeType = 1;  // C: both ends 1, none
    lines->CreateLines(*level);
    EXPECT_EQ(ShownFrom(), (std::vector<Node*>{Peg(0), Peg(2), Peg(3)}));
    EXPECT_EQ(lines->mask->Sprite(), catalogue.sponges[0].silhouette);
    const auto renderers = lines->mask->GetGameObject().GetComponents<engine::SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->Sprite(), catalogue.sponges[0].silhouette);

    DashedLine* a = lines->Lines().front();
    EXPECT_EQ(a->node2.Get(), Peg(1));
    const engine::Transform& t = a->GetTransform();
    EXPECT_TRUE(t.IsChildOf(lines->mask->GetTransform())) << "clipped by the silhouette";
    EXPECT_NEAR(t.Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(t.Position().y, 1.001f, 1e-5f);
    EXPECT_NEAR(t.Position().z, -1.0f, 1e-5f);
    EXPECT_NEAR(t.Right().x, 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(t.Forward().y), 1.0f, 1e-5f) << "lying flat on the top";
    const engine::SpriteRenderer* sprite = &*a->spriteRenderer;
    EXPECT_EQ(sprite->Color().r, level->DashedLineColor.r);
    EXPECT_EQ(sprite->Color().a, 0.0f);
    Step(0.5);
    EXPECT_EQ(sprite->Color().a, 0.0f) << "the fade-in waits 0.5 s";
    Step(0.55);
    EXPECT_NEAR(sprite->Color().a, 0.5f, 0.03f);
    Step(1.1);
    EXPECT_NEAR(sprite->Color().a, 1.0f, 0.03f) << "then pulses up to 1";
}

TEST_F(DashedLineControllerTest, MatchHidesItsLineAndItsUndoShowsItAgain) {
    Match({-2, 1, -1}, {2, 1, -1});  // A, before the hint
    lines->CreateLines(*level);
    EXPECT_EQ(ShownFrom(), (std::vector<Node*>{Peg(2), Peg(4)}));

    Match({-2, 1, 1}, {2, 1, 1});  // B
    EXPECT_EQ(ShownFrom(), std::vector<Node*>{Peg(4)});
    ASSERT_EQ(lines->OldLines().size(), 1u);
    EXPECT_FALSE(lines->OldLines().front()->GetGameObject().ActiveSelf());

    Undo();  // B again
    EXPECT_EQ(ShownFrom(), (std::vector<Node*>{Peg(4), Peg(2)}));
    Undo();  // A, placed before the hint: no line of its own to show
    EXPECT_EQ(ShownFrom(), (std::vector<Node*>{Peg(4), Peg(2)}));
    EXPECT_EQ(AllLines(), 2u);
}

TEST_F(DashedLineControllerTest, SecondHintDrawsNoLineTwice) {
    lines->CreateLines(*level);
    ASSERT_EQ(AllLines(), 3u);
    Match({-2, 1, 2.1f}, {2, 1, 2.1f});  // B, off by 1.1 at each end: not perfect
    EXPECT_EQ(lines->OldLines().size(), 1u);

    // The second hint frees B again; its hidden line is shown, none is added.
    nodes->AddNonPerfectNodesToNodes();
    lines->CreateLines(*level);
    EXPECT_EQ(AllLines(), 3u);
    EXPECT_TRUE(lines->OldLines().empty());
    EXPECT_EQ(ShownFrom(), (std::vector<Node*>{Peg(0), Peg(4), Peg(2)}));
    lines->CreateLines(*level);
    EXPECT_EQ(AllLines(), 3u);
}

TEST_F(DashedLineControllerTest, UndoOfABandThatMatchedNoPairShowsNothing) {
    lines->CreateLines(*level);
    Match({-2, 1, -1}, {2, 1, -1});
    Match({-2, 1, 1}, {2, 1, 1});
    Match({-1.5f, 1, -1.5f}, {-1.5f, 1, 1.5f});
    Match({-2, 1, 0}, {2, 1, 0});  // beyond the pairs: matches nothing
    ASSERT_TRUE(lines->Lines().empty());
    Undo();
    EXPECT_TRUE(lines->Lines().empty()) << "every pair is still matched";
    Undo();
    EXPECT_EQ(ShownFrom(), std::vector<Node*>{Peg(4)});
}

TEST_F(DashedLineControllerTest, ResetDestroysShownAndHiddenLines) {
    lines->CreateLines(*level);
    Match({-2, 1, 1}, {2, 1, 1});
    InFrame([&] { lines->Reset(); });
    EXPECT_TRUE(lines->Lines().empty());
    EXPECT_TRUE(lines->OldLines().empty());
    EXPECT_EQ(AllLines(), 0u);
}

}  // namespace
