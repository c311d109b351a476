#pragma once
// A world on a manual clock with the log captured and a journal, for tests of scene components and timing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Logger.h"

namespace foundationtest {

class ManualWorldTest : public ::testing::Test {
protected:
    engine::ScopedLogCapture log;      // before the world, so its teardown is captured too
    std::vector<std::string> journal;  // before the world: routines still pending at teardown may write to it
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return world.CreateGameObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i)
            world.Step(seconds);
    }
    // Root objects of the loaded scenes with this name, inactive ones included.
    std::vector<engine::GameObject*> RootsNamed(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::Scene* scene : world.Scenes().LoadedScenes()) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                if (root->Name() == name)
                    found.push_back(root);
            }
        }
        return found;
    }
};

}  // namespace foundationtest
