// Matching released bands to peg pairs: the chosen pair, its orientation, the error and the snap threshold,
// ties, undo and hint bookkeeping, releases without a free pair, averages and accuracy.

#include <cmath>
#include <limits>
#include <vector>

#include "game/mechanics/NodeController.h"
#include "game/tests/GameTestSupport.h"

namespace {

using engine::Vector3;
using Gameplay::GameSettings;
using Gameplay::Node;
using Gameplay::NodeController;

// Points on the sponge's top, where the pegs are.
Vector3 Top(float x, float z) {
    return {x, 1.0f, z};
}

class NodeControllerTest : public gametest::GameWorldTest {
protected:
    NodeControllerTest() {
        controller = engine::GameObject::Create("Nodes")->AddComponent<NodeController>();
        settled =
            NodeController::OnTwoNodesSettled.Subscribe([this](Node* node) { settledNodes.push_back(node); });
    }
    ~NodeControllerTest() override { NodeController::OnTwoNodesSettled.Unsubscribe(settled); }

    // A at z = -1 (pegs 0, 1), B at z = 1 (pegs 2, 3), both along x; C along z at x = -1.5 (pegs 4, 5).
    void UseThreePairs() {
        level = gametest::MakeLevel({{-2, -1, 2, -1}, {-2, 1, 2, 1}, {-1.5f, -1.5f, -1.5f, 1.5f}});
        controller->Initialize(*level);
    }
    Node* Peg(int index) const { return &*level->nodes[static_cast<std::size_t>(index)]; }
    void Band(Vector3 from, Vector3 to) {
        controller->OnStretchModeDown(from);
        controller->OnStretchModeUp(to);
    }
    std::vector<Node*> Unused() const {
        std::vector<Node*> nodes;
        for (const auto& node : controller->UnusedNodes())
            nodes.push_back(node.Get());
        return nodes;
    }

    NodeController* controller = nullptr;
    Gameplay::Level* level = nullptr;
    engine::EventToken settled;
    std::vector<Node*> settledNodes;
};

TEST_F(NodeControllerTest, MatchesTheNearestFreePairAndOrientsItByTheRelease) {
    struct Case {
        const char* name;
        Vector3 down, up;
        float threshold;
        int node1, node2;  // expected pegs: the end at the touch-down side, the end at the release
        float rawError;
        bool perfect;
    };
    const Case cases[] = {
        {"on A, shifted along it", Top(-1, -1), Top(1.5f, -1), 2.0f, 0, 1, 0.0f, true},
        {"on A, the other way", Top(1, -1), Top(-1, -1), 2.0f, 1, 0, 0.0f, true},
        {"on C, shorter than the pegs", Top(-1.5f, -1), Top(-1.5f, 0.5f), 2.0f, 4, 5, 0.0f, true},
        {"released halfway between A's pegs: the listed end's twin", Top(1.5f, -1), Top(0, -1), 2.0f, 0, 1,
         0.0f, true},
        {"off A by 0.5 at each end, under the threshold", Top(-1, -0.5f), Top(1, -0.5f), 2.0f, 0, 1, 1.0f,
         true},
        {"off A by 0.5 at each end, exactly the threshold", Top(-1, -0.5f), Top(1, -0.5f), 1.0f, 0, 1, 1.0f,
         false},
        {"exactly on A with threshold 0", Top(-1, -1), Top(1, -1), 0.0f, 0, 1, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSettings::TotalSnapThreshold = c.threshold;
        UseThreePairs();
        settledNodes.clear();

        Band(c.down, c.up);

        EXPECT_EQ(controller->CurrentNode1(), Peg(c.node1));
        EXPECT_EQ(controller->CurrentNode2(), Peg(c.node2));
        EXPECT_EQ(controller->IsErrorZero(), c.perfect);
        EXPECT_FLOAT_EQ(controller->NoSnapErrors().at(0), c.rawError);
        EXPECT_FLOAT_EQ(controller->Errors().at(0), c.perfect ? 0.0f : c.rawError);
        EXPECT_EQ(controller->NonperfectUsedNodes().size(), c.perfect ? 0u : 2u);
        EXPECT_EQ(settledNodes, std::vector<Node*>{Peg(c.node2)});
        EXPECT_EQ(controller->UnusedNodes().size(), 4u) << "the matched pair is no longer free";
        controller->Reset();
    }
}

TEST_F(NodeControllerTest, TiesGoToThePairListedFirstWhichAnUndoMovesToTheBack) {
    UseThreePairs();
    // z = 0 is 1 off A and 1 off B at both ends: a tie, and A is listed first.
    Band(Top(0.5f, 0), Top(1.5f, 0));
    EXPECT_EQ(controller->CurrentNode2(), Peg(1));

    controller->OnUndo();
    EXPECT_EQ(Unused(), (std::vector<Node*>{Peg(2), Peg(3), Peg(4), Peg(5), Peg(1), Peg(0)}))
        << "the release end comes back first, then the touch-down end";

    Band(Top(0.5f, 0), Top(1.5f, 0));
    EXPECT_EQ(controller->CurrentNode2(), Peg(3)) << "B is listed before A now";
}

TEST_F(NodeControllerTest, PicksTheTwinWhenBothEndsAreEquallyNearTheTouch) {
    UseThreePairs();
    controller->OnStretchModeDown(Top(0, -1));  // on A, halfway between its pegs
    EXPECT_EQ(controller->CurrentNode1(), Peg(1));
    controller->OnStretchModeDown(Top(-1.9f, -1));
    EXPECT_EQ(controller->CurrentNode1(), Peg(0));
    EXPECT_EQ(controller->FindMostPossibleNode(Top(-1.5f, 1.2f)), Peg(5)) << "nearest line is C, z = 1.5 end";
}

TEST_F(NodeControllerTest, UndoTakesBackTheNewestMatchOnly) {
    GameSettings::TotalSnapThreshold = 1.0f;
    UseThreePairs();
    Band(Top(-1, -1), Top(1, -1));      // A, perfect
    Band(Top(-1, 1.5f), Top(1, 1.5f));  // B, raw error 1.0: not perfect

    controller->OnUndo();
    EXPECT_EQ(controller->Errors(), std::vector<float>{0.0f});
    EXPECT_EQ(controller->NoSnapErrors(), std::vector<float>{0.0f});
    EXPECT_TRUE(controller->NonperfectUsedNodes().empty());
    EXPECT_EQ(Unused(), (std::vector<Node*>{Peg(4), Peg(5), Peg(3), Peg(2)}));

    controller->OnUndo();
    controller->OnUndo();  // nothing left to take back
    EXPECT_EQ(controller->MatchCount(), 0u);
    EXPECT_EQ(Unused().size(), 6u);
}

TEST_F(NodeControllerTest, HintFreesTheImperfectMatchesAndKeepsThePerfectOnes) {
    GameSettings::TotalSnapThreshold = 0.5f;
    UseThreePairs();
    Band(Top(-1, -1.4f), Top(1, -1.4f));  // A, raw 0.8
    Band(Top(-1.5f, -1), Top(-1.5f, 1));  // C, perfect
    Band(Top(-1, 1.3f), Top(1, 1.3f));    // B, raw 0.6

    controller->AddNonPerfectNodesToNodes();
    EXPECT_EQ(controller->Errors(), std::vector<float>{0.0f});
    EXPECT_EQ(controller->NoSnapErrors(), std::vector<float>{0.0f});
    EXPECT_TRUE(controller->NonperfectUsedNodes().empty());
    EXPECT_EQ(Unused(), (std::vector<Node*>{Peg(0), Peg(1), Peg(2), Peg(3)}))
        << "in match order, end 1 first";

    Band(Top(-1, -1), Top(1, -1));
    Band(Top(-1, 1), Top(1, 1));
    EXPECT_EQ(controller->GetAverageError(), 0.0f);
    EXPECT_EQ(controller->GetAccuracy(), 100);

    // Undo follows the matches in place, newest first: B, then A; C, made before the hint, comes last.
    controller->OnUndo();
    EXPECT_EQ(Unused(), (std::vector<Node*>{Peg(3), Peg(2)}));
    controller->OnUndo();
    EXPECT_EQ(Unused(), (std::vector<Node*>{Peg(3), Peg(2), Peg(1), Peg(0)}));
}

TEST_F(NodeControllerTest, AReleaseWithoutAFreePairIsRecordedButMatchesNothing) {
    level = gametest::MakeLevel({{-2, 0, 2, 0}});
    controller->Initialize(*level);
    Band(Top(-1, 0), Top(1, 0));  // the only pair, perfect
    ASSERT_TRUE(controller->IsErrorZero());
    settledNodes.clear();

    Band(Top(-1, 0.5f), Top(1, 0.5f));
    EXPECT_FALSE(controller->IsErrorZero()) << "no pair to snap to";
    EXPECT_EQ(controller->CurrentNode1(), nullptr);
    EXPECT_EQ(controller->CurrentNode2(), nullptr);
    EXPECT_TRUE(settledNodes.empty());
    EXPECT_EQ(controller->Errors(), (std::vector<float>{0.0f, 0.0f})) << "it adds no error";
    EXPECT_EQ(controller->GetAccuracy(), 100);

    // Undo cuts the newest band, the pairless one: the real match stays.
    controller->OnUndo();
    EXPECT_EQ(controller->MatchCount(), 1u);
    EXPECT_TRUE(controller->UnusedNodes().empty());

    // The hint removes a pairless band's record along with the imperfect ones.
    Band(Top(-1, 0.5f), Top(1, 0.5f));
    controller->AddNonPerfectNodesToNodes();
    EXPECT_EQ(controller->MatchCount(), 1u);

    // A touch-down while nothing is free, then an undo frees the pair before the release: the band matches.
    controller->OnStretchModeDown(Top(-1, 0));
    EXPECT_EQ(controller->CurrentNode1(), nullptr);
    controller->OnUndo();
    controller->OnStretchModeUp(Top(1, 0));
    EXPECT_TRUE(controller->IsErrorZero());
    EXPECT_EQ(controller->CurrentNode1(), Peg(0));
    EXPECT_EQ(controller->CurrentNode2(), Peg(1));
}

TEST_F(NodeControllerTest, AveragesDivideByEveryPegOfTheLevel) {
    GameSettings::TotalSnapThreshold = 1.0f;
    UseThreePairs();
    Band(Top(0, -2.5f), Top(1, -2.5f));   // A, raw 1.5 + 1.5 = 3.0 (C's is 4.0)
    Band(Top(-1.4f, -1), Top(-1.4f, 1));  // C, raw 0.2: perfect
    // B stays unmatched and adds nothing; six pegs divide.
    EXPECT_FLOAT_EQ(controller->GetAverageError(), 0.5f);
    EXPECT_FLOAT_EQ(controller->GetNoSnapAverageError(), 3.2f / 6.0f);
    EXPECT_EQ(controller->GetAccuracy(), 80);  // 100 / 1.25
}

TEST(NodeControllerAccuracy, FollowsTheFormulaInSinglePrecision) {
    const struct {
        float averageError;
        int accuracy;
    } cases[] = {
        {0.0f, 100},
        {0.5f, 80},
        {0.639101505f, 71},  // the last average that passes the default 70
        {0.639101565f, 70},
        {3.0f, 10},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NodeController::Accuracy(c.averageError), c.accuracy) << c.averageError;
}

TEST_F(NodeControllerTest, ALevelWithoutPegsHasAccuracyZero) {
    level = gametest::MakeLevel({});
    controller->Initialize(*level);
    Band(Top(-1, 0), Top(1, 0));
    EXPECT_FALSE(std::isnan(controller->GetAverageError()));
    EXPECT_FALSE(std::isnan(controller->GetNoSnapAverageError()));
    EXPECT_EQ(controller->GetAccuracy(), 0);
    EXPECT_EQ(controller->GetNoSnapAccuracy(), 0);
}

TEST_F(NodeControllerTest, InitializeHidesThePegsAndResetDestroysThem) {
    UseThreePairs();
    EXPECT_FALSE(Peg(0)->GetGameObject().ActiveSelf());
    Band(Top(-1, -1), Top(1, -1));

    const auto pegs = level->nodes;
    controller->Reset();
    EXPECT_EQ(controller->MatchCount(), 0u);
    EXPECT_TRUE(controller->UnusedNodes().empty());
    EXPECT_TRUE(controller->AllNodes().empty());
    EXPECT_EQ(controller->CurrentNode1(), nullptr);
    world.Step(0.02);
    for (const auto& peg : pegs)
        EXPECT_FALSE(peg) << "destroyed at the end of the frame";
}

}  // namespace
