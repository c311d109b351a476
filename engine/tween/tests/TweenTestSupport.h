#pragma once
// Shared by the tween tests: a world on a manual clock, objects to animate, and a journal of callbacks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Logger.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

using Lines = std::vector<std::string>;

struct Journal {
    Lines lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::function<void()> Note(std::string line) {
        return [this, line = std::move(line)] { Add(line); };
    }
    Lines Take() { return std::exchange(lines, {}); }
};

// A component with a value of its own, for the target form of Tweens::To.
class Gauge : public engine::Component {
public:
    float Level() const { return level_; }
    void SetLevel(float level) { level_ = level; }

private:
    float level_ = 0.0f;
};

// Runs an action in its Update, to make tweens from inside a frame.
class UpdateHook : public engine::Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }
};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { world.GetTime().SetMaximumDeltaTime(0); }  // the tests take long frames on purpose

    engine::Transform& Make(const std::string& name, engine::Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent)->GetTransform();
    }
    void Step(double seconds) { world.Step(seconds); }
    // One frame that ends `seconds` after the world began.
    void StepTo(double seconds) { Step(seconds - world.GetTime().UnscaledTime()); }

    Journal journal;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
};

}  // namespace tweentest
