#pragma once
// Shared by the core tests: a world on a manual clock, and a probe component that writes every
// callback it gets into a journal ("label:Callback"), with optional actions to run inside them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Logger.h"

namespace coretest {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Returns what was written since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Probe : public engine::Component {
public:
    explicit Probe(Journal& journal, std::string label = {})
        : journal_(journal), label_(label.empty() ? GetGameObject().Name() : std::move(label)) {}

    std::function<void()> onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisable,
        onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { journal_.Add(label_ + (paused ? ":Pause" : ":Resume")); }
    void OnApplicationQuit() override { journal_.Add(label_ + ":Quit"); }

    const std::string& Label() const { return label_; }
    // Routine hosting and message tables are protected in Component; tests reach them through these.
    using engine::Component::AcceptMessage;
    using engine::Component::RegisterRoutine;

private:
    void Note(const char* callback, const std::function<void()>& action) {
        journal_.Add(label_ + ":" + callback);
        if (action) {
            const auto run = action;  // the action may replace itself
            run();
        }
    }

    Journal& journal_;
    std::string label_;
};

// Only Update is overridden: FixedUpdate and LateUpdate lists stay empty for it.
class UpdateCounter : public engine::Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class CoreTest : public ::testing::Test {
protected:
    Journal journal;  // before the world: the world's teardown still writes to it
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return world.CreateGameObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }
    Probe* MakeProbe(const std::string& name, engine::GameObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<Probe>(journal);
    }
};

using Lines = std::vector<std::string>;

}  // namespace coretest
