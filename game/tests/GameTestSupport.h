#pragma once
// Shared by the game's tests: a world on a manual clock with the log captured, a fresh in-memory preference
// store and the built-in settings, and a way to lay out peg pairs without level content.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSettings.h"
#include "game/level/Level.h"
#include "game/mechanics/Node.h"

namespace gametest {

class GameWorldTest : public ::testing::Test {
protected:
    GameWorldTest() {
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        Gameplay::GameSettings::ResetToDefaults();
    }
    ~GameWorldTest() override { Gameplay::GameSettings::ResetToDefaults(); }

    engine::ScopedLogCapture log;  // before the world, so its teardown is captured too
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
};

// A level object with one pair of pegs per segment, in order: pegs 2k and 2k + 1 are twins, the second of
// each pair has NodeType 1. Pegs lie on the sponge's top (y = 1) at the given x and z.
struct Segment {
    float x1, z1, x2, z2;
};

inline Gameplay::Level* MakeLevel(const std::vector<Segment>& segments, std::string name = "Level") {
    auto* root = engine::GameObject::Create(std::move(name));
    auto* level = root->AddComponent<Gameplay::Level>();
    level->MoveCount = static_cast<int>(segments.size());
    for (const Segment& s : segments) {
        Gameplay::Node* ends[2] = {};
        const engine::Vector3 positions[2] = {{s.x1, 1.0f, s.z1}, {s.x2, 1.0f, s.z2}};
        for (int e = 0; e < 2; ++e) {
            const int index = static_cast<int>(level->nodes.size());
            auto* object = engine::GameObject::Create("Node " + std::to_string(index), &root->GetTransform());
            object->GetTransform().SetPosition(positions[e]);
            ends[e] = object->AddComponent<Gameplay::Node>();
            ends[e]->Index = index;
            ends[e]->TwinNodeIndex = e == 0 ? index + 1 : index - 1;
            ends[e]->NodeType = e;
            level->nodes.emplace_back(ends[e]);
        }
        ends[0]->TwinNode = ends[1];
        ends[1]->TwinNode = ends[0];
    }
    return level;
}

}  // namespace gametest
