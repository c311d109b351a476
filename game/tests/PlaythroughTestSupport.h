#pragma once
// The whole game scene on the manual clock, played through injected touches: the level flow's and the
// HUD's tests use it. A fixture loads "Game" from the committed level content (with the level order the
// test sets first), and drags run as scripted pointer events at screen positions seen through the gameplay
// camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Core.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/StandardServices.h"
#include "game/core/GameplayController.h"
#include "game/debug/DebugOptions.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/mechanics/BandController.h"
#include "game/mechanics/NodeController.h"
#include "game/scene/GameScene.h"
#include "game/tests/GameTestSupport.h"
#include "game/ui/UIController.h"

namespace gametest {

// Both ends of one target line, read from the running level.
struct Pair {
    engine::Vector3 a;
    engine::Vector3 b;
};

class PlaythroughTest : public GameWorldTest {
protected:
    static constexpr double kFrame = 0.05;
    static constexpr int kDragFrames = 6;

    PlaythroughTest() {
        engine::Input::Reset();
        engine::Haptics::Reset();
        DebugOptions::DontEnd = false;
        UI::UIController::SetFirstSessionSource({});
    }
    ~PlaythroughTest() override {
        StopRecording();
        services_.reset();
        engine::Input::Reset();
        DebugOptions::DontEnd = false;
        UI::UIController::SetFirstSessionSource({});
        Gameplay::GameplayEvents::SetIsInputOn(false);
        Gameplay::GameplayEvents::SetNoSnapAccuracy(0.0f);
        engine::console::DebugConsole::Shutdown();
    }

    // Loads the scene with the player at `playerLevelIndex` and waits until the first sponge has landed.
    void Start(int playerLevelIndex = 0) {
        engine::Prefs::SetInt(Gameplay::LevelsManager::kPlayerLevelIndexKey, playerLevelIndex);
        services_ = std::make_unique<engine::StandardServices>(world);
        Gameplay::RegisterGameScene(world);
        world.Scenes().LoadScene(Gameplay::kGameSceneName);
        world.Step(kFrame);
        flow = engine::Object::FindObjectOfType<Gameplay::GameplayController>();
        ASSERT_NE(flow, nullptr);
        bands = flow->bandController.Get();
        nodes = flow->nodeController.Get();
        hub = flow->uiController.Get();
        ASSERT_NE(hub, nullptr);
        Settle();
    }

    // Until the sponge's fall is over and input is on again.
    void Settle() {
        for (int i = 0; i < 40 && !Gameplay::GameplayEvents::IsInputOn(); ++i)
            world.Step(kFrame);
        ASSERT_TRUE(Gameplay::GameplayEvents::IsInputOn());
    }

    void Step(double seconds) {
        const auto frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    double Now() const { return engine::Time::ScaledTime(); }

    // The level's target lines, in authored order (the end whose NodeType is not 1 first).
    std::vector<Pair> Pairs() const {
        std::vector<Pair> pairs;
        for (const engine::Ref<Gameplay::Node>& ref : flow->CurrentLevel()->nodes) {
            const Gameplay::Node* node = ref.Get();
            if (node != nullptr && node->NodeType != 1 && node->TwinNode.Get() != nullptr)
                pairs.push_back({node->Position(), node->TwinNode->Position()});
        }
        return pairs;
    }

    // Where a world point on the touch area shows on screen.
    static engine::Vector2 Screen(engine::Vector3 point) {
        point.y = Gameplay::GameplayController::kTouchAreaHeight;
        const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(point);
        return {s.x, s.y};
    }

    // A touch-down at `from`, a straight drag and the release at `to`, all scripted from the next frame;
    // returns once the release has been handled.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        engine::InputScript script;
        script.Drag(world.GetTime().FrameCount() + 1, Screen(from), Screen(to), kDragFrames);
        engine::Input::SetScript(std::move(script));
        for (int i = 0; i <= kDragFrames; ++i)
            world.Step(kFrame);
    }
    // The same between two screen points.
    void DragScreen(engine::Vector2 from, engine::Vector2 to) {
        engine::InputScript script;
        script.Drag(world.GetTime().FrameCount() + 1, from, to, kDragFrames);
        engine::Input::SetScript(std::move(script));
        for (int i = 0; i <= kDragFrames; ++i)
            world.Step(kFrame);
    }
    void DragAlong(const Pair& pair) { Drag(pair.a, pair.b); }
    void PlayPerfectly() {
        for (const Pair& pair : Pairs())
            DragAlong(pair);
    }
    // A click on a HUD element (an overlay canvas: its world position is its screen position), down in the
    // next frame and up in the one after.
    void Tap(const engine::Component& element) {
        const engine::Vector3 at = element.GetTransform().Position();
        engine::InputScript script;
        script.Tap(world.GetTime().FrameCount() + 1, {at.x, at.y});
        engine::Input::SetScript(std::move(script));
        world.Step(kFrame);
        world.Step(kFrame);
    }
    // A band parallel to the pair's line, each end `offset` from it (raw error 2 x offset).
    void DragBeside(const Pair& pair, float offset) {
        const engine::Vector3 along = (pair.b - pair.a).Normalized();
        const engine::Vector3 side = engine::Vector3{-along.z, 0.0f, along.x} * offset;
        Drag(pair.a + side, pair.b + side);
    }
    // A key pressed and let go within the next frame (it reads as down in that frame).
    void PressKey(engine::KeyCode key) {
        engine::InputScript script;
        const std::int64_t next = world.GetTime().FrameCount() + 1;
        script.AtFrame(next, engine::InputEvent::KeyDown(key)).AtFrame(next, engine::InputEvent::KeyUp(key));
        engine::Input::SetScript(std::move(script));
        world.Step(kFrame);
    }

    // The level events raised since Record(), with their times (scaled seconds).
    struct EventLog {
        std::vector<std::string> names;
        std::vector<double> times;
        // When the nth event of that name was raised; -1 when it was not.
        double TimeOf(const std::string& name, int nth = 0) const {
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == name && nth-- == 0)
                    return times[i];
            return -1.0;
        }
        int Count(const std::string& name) const {
            return static_cast<int>(std::count(names.begin(), names.end(), name));
        }
    };
    void Record() {
        for (std::size_t i = 0; i < std::size(kEvents); ++i) {
            const char* name = kEvents[i].name;
            tokens_.push_back(kEvents[i].event->Subscribe([this, name] {
                events.names.push_back(name);
                events.times.push_back(engine::Time::ScaledTime());
            }));
        }
    }
    void StopRecording() {
        for (std::size_t i = 0; i < tokens_.size(); ++i)
            kEvents[i % std::size(kEvents)].event->Unsubscribe(tokens_[i]);
        tokens_.clear();
    }

    EventLog events;
    Gameplay::GameplayController* flow = nullptr;
    Gameplay::BandController* bands = nullptr;
    Gameplay::NodeController* nodes = nullptr;
    UI::UIController* hub = nullptr;

private:
    struct Named {
        engine::Event<>* event;
        const char* name;
    };
    static inline const Named kEvents[] = {
        {&Gameplay::GameplayEvents::OnLevelStarted, "started"},
        {&Gameplay::GameplayEvents::OnLevelSuccessful, "successful"},
        {&Gameplay::GameplayEvents::OnLevelEndAnimationsCompleted, "endAnimations"},
        {&Gameplay::GameplayEvents::OnLevelFailed, "failed"},
        {&Gameplay::GameplayEvents::OnFirstTouch, "firstTouch"},
        {&Gameplay::GameplayEvents::OnButtonUp, "buttonUp"},
        {&Gameplay::GameplayEvents::OnGiveUp, "giveUp"},
        {&Gameplay::GameplayEvents::OnUndo, "undo"},
    };

    std::unique_ptr<engine::StandardServices> services_;
    std::vector<engine::EventToken> tokens_;
};

}  // namespace gametest
