#pragma once
// Shared by the tests of the bands, sponge, stamp and camera: the mechanics' templates registered for two
// sponge shapes, a scene with the sponge controller and squeezer, the band controller, a main camera and the
// touch area, and a recorder of the haptic and sound cues.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/content/MechanicsContent.h"
#include "game/level/LevelData.h"
#include "game/mechanics/BandController.h"
#include "game/mechanics/MechanicsFeedback.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/Squeezer.h"
#include "game/tests/GameTestSupport.h"

namespace gametest {

// Every cue, in order, as "Name" or "Name(argument)".
class FeedbackRecorder : public Gameplay::MechanicsFeedback {
public:
    std::vector<std::string> cues;
    float lastStretch = -1.0f;

    void StretchVibrate(int id) override { cues.push_back("StretchVibrate(" + std::to_string(id) + ")"); }
    void UpdateStretchVibrate(float distance) override { lastStretch = distance; }
    void StopContinuousVibrations(int id) override {
        cues.push_back("StopContinuousVibrations(" + std::to_string(id) + ")");
    }
    void StopAllHaptics() override { cues.push_back("StopAllHaptics"); }
    void SuccessVibrate() override { cues.push_back("SuccessVibrate"); }
    void LightVibrate() override { cues.push_back("LightVibrate"); }
    void StampVibrate() override { cues.push_back("StampVibrate"); }
    void PlayBandReleaseSound() override { cues.push_back("PlayBandReleaseSound"); }
    void PlaySpongeDropSound() override { cues.push_back("PlaySpongeDropSound"); }
    void PlaySpongeJumpSound() override { cues.push_back("PlaySpongeJumpSound"); }
    void PlayStampSound() override { cues.push_back("PlayStampSound"); }
};

// Runs queued actions in its Update, so a test can call what the level flow calls from inside a frame (a
// destruction asked for there happens at that frame's end, as it does in the game).
class FrameActions : public engine::Component {
public:
    std::vector<std::function<void()>> pending;
    void Update() override {
        auto now = std::move(pending);
        pending.clear();
        for (auto& action : now)
            action();
    }
};

inline Gameplay::LevelContent TwoSpongeShapes() {
    Gameplay::LevelContent content;
    content.format = 1;
    content.sponges.push_back({0, "Wide", {6.0f, 2.0f, 4.0f}, 0.25f});
    content.sponges.push_back({1, "Square", {4.6f, 2.0f, 4.6f}, 0.25f});
    return content;
}

class MechanicsTest : public GameWorldTest {
protected:
    static constexpr double kFrame = 0.05;

    MechanicsTest() {
        engine::Input::Reset();
        catalogue = Gameplay::MechanicsContent::Register(world.Templates(), TwoSpongeShapes());

        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Tags::MainCamera);
        cameraObject->GetTransform().SetPosition(catalogue.sponges[0].gameplayCameraNearPosition);
        cameraObject->GetTransform().SetEulerAngles(catalogue.cameraEuler);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(catalogue.cameraFieldOfView);

        engine::Object::Instantiate(catalogue.touchAreaTemplate);

        auto* spongeObject = engine::GameObject::Create("Sponge Controller");
        sponges = spongeObject->AddComponent<Gameplay::SpongeController>();
        sponges->spongeTemplates = catalogue.SpongeTemplates();
        squeezer = spongeObject->AddComponent<Gameplay::Squeezer>();

        bands = engine::GameObject::Create("Band Controller")->AddComponent<Gameplay::BandController>();
        bands->bandTemplate = catalogue.bandTemplate;
        bands->bandCuttingTemplate = catalogue.bandCuttingTemplate;

        frameActions = engine::GameObject::Create("Frame Actions")->AddComponent<FrameActions>();
    }
    ~MechanicsTest() override { engine::Input::Reset(); }

    // A level of peg pairs on the given sponge, with its own materials and pictures.
    Gameplay::Level* NewLevel(const std::vector<Segment>& segments, int spongeIndex = 0,
                              std::shared_ptr<engine::Sprite> target = nullptr) {
        Gameplay::Level* level = MakeLevel(segments, "Level " + std::to_string(++levels));
        level->SpongeIndex = spongeIndex;
        level->spongeTop = std::make_shared<engine::Material>("Standard");
        level->spongeTop->SetColor({1.0f, 0.85f, 0.4f});
        level->BandMaterial = std::make_shared<engine::Material>("Standard");
        level->BandMaterial->SetColor({0.9f, 0.2f, 0.3f});
        level->finalShadowColor = {0.6f, 0.5f, 0.3f};
        level->DashedLineColor = {0.3f, 0.3f, 0.3f};
        level->target = target ? std::move(target) : Picture("Target " + std::to_string(levels));
        level->stamp = Picture("Stamp " + std::to_string(levels));
        return level;
    }
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
        auto texture = std::make_shared<engine::Texture2D>(16, 16, engine::Color::Black());
        texture->SetName(name);
        return engine::Sprite::Create(texture, {0.0f, 0.0f, 16.0f, 16.0f});
    }

    // The level set-up's part for the sponge: a new sponge, then the squeezer on it; PlaceBand uses it.
    // A new target makes the sponge fall in first: `settle` waits until it lies still.
    void SetUpSponge(Gameplay::Level& level, bool settle = true) {
        level_ = &level;
        sponges->GenerateSponge(level);
        squeezer->Initialize(level);
        bands->Initialize();
        if (settle)
            Step(1.0);
    }
    // A touch-down and a valid release as the level flow makes them, without matching.
    void PlaceBand(engine::Vector3 first, engine::Vector3 second, bool perfect) {
        squeezer->AddNewBulge();
        bands->OnStretchModeDown(first, level_->BandMaterial);
        squeezer->Squeeze(first, second, perfect);
        bands->OnStretchModeUp(first, second, perfect);
    }
    // One frame in whose Update `action` runs.
    void InFrame(std::function<void()> action) {
        frameActions->pending.push_back(std::move(action));
        world.Step(kFrame);
    }
    void Step(double seconds) {
        const auto frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Where a ray straight down at (x, z) meets the sponge's collider (which follows its deformation);
    // -100 when it misses.
    static float TopHeightAt(float x, float z) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({x, 5.0f, z}, engine::Vector3::Down(), engine::Mathf::Infinity,
                                      engine::LayerMask::GetMask("Sponge"), &hit))
            return -100.0f;
        return hit.point.y;
    }

    FeedbackRecorder feedback;
    Gameplay::MechanicsFeedback::ScopedInstall installFeedback{feedback};
    Gameplay::MechanicsCatalogue catalogue;
    engine::Camera* camera = nullptr;
    Gameplay::SpongeController* sponges = nullptr;
    Gameplay::Squeezer* squeezer = nullptr;
    Gameplay::BandController* bands = nullptr;
    FrameActions* frameActions = nullptr;
    Gameplay::Level* level_ = nullptr;
    int levels = 0;
};

}  // namespace gametest
