// The game scene as the player sees it: drawn offscreen by the OpenGL renderer (EGL) while a level is
// played through injected touches. A level in play shows the sponge in its level's colour under the HUD;
// after a win the stamp's ink is on the sponge and the results card shows the level passed. Set
// BANDSPONGE_FRAMES_DIR to keep the frames as PNG files for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Core.h"
#include "engine/gfx/EglOffscreenSurface.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/Picture.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/StandardServices.h"
#include "game/core/GameSettings.h"
#include "game/core/GameplayController.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/mechanics/Node.h"
#include "game/scene/GameScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::gfx::Picture;
using engine::gfx::Rgba8;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 30.0;

class GameFrame : public ::testing::Test {
protected:
    GameFrame() {
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        Gameplay::GameSettings::ResetToDefaults();
        Gameplay::GameSettings::LevelOrder = {3, 0};
        engine::Input::Reset();
    }
    ~GameFrame() override {
        engine::Input::Reset();
        Gameplay::GameSettings::ResetToDefaults();
        Gameplay::GameplayEvents::SetIsInputOn(false);
        engine::console::DebugConsole::Shutdown();
    }

    void SetUp() override {
        std::string whyNot;
        surface_ = engine::gfx::EglOffscreenSurface::Create({kWidth, kHeight}, &whyNot);
        if (surface_ != nullptr)
            renderer_ = engine::gfx::GlRenderer::Create(*surface_, {}, &whyNot);
        if (renderer_ == nullptr) {
            if (std::getenv("CI") != nullptr)
                FAIL() << "OpenGL 3.3 through EGL is needed on CI: " << whyNot;
            GTEST_SKIP() << "no OpenGL 3.3 through EGL here: " << whyNot;
        }
        Gameplay::RegisterGameScene(world_);
        world_.Scenes().LoadScene(Gameplay::kGameSceneName);
        Step(1.5);  // the first sponge falls in
    }

    void Step(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            world_.Step(kFrame);
    }
    Picture Frame(const char* name) {
        Picture picture = renderer_->RenderFrameToPicture();
        if (const char* dir = std::getenv("BANDSPONGE_FRAMES_DIR")) {
            std::string whyNot;
            EXPECT_TRUE(engine::gfx::WritePng(std::filesystem::path(dir) / name, picture, &whyNot)) << whyNot;
        }
        return picture;
    }
    // Where a world point shows in a picture (rows from the top).
    static Rgba8 At(const Picture& picture, Vector3 point) {
        const Vector3 s = engine::Camera::Main()->WorldToScreenPoint(point);
        return picture.Pixel(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }
    static Vector2 Screen(Vector3 point) {
        point.y = Gameplay::GameplayController::kTouchAreaHeight;
        const Vector3 s = engine::Camera::Main()->WorldToScreenPoint(point);
        return {s.x, s.y};
    }
    void PlayPerfectly() {
        auto* flow = engine::Object::FindObjectOfType<Gameplay::GameplayController>();
        for (const engine::Ref<Gameplay::Node>& ref : flow->CurrentLevel()->nodes) {
            const Gameplay::Node* node = ref.Get();
            if (node == nullptr || node->NodeType == 1)
                continue;
            engine::InputScript script;
            script.Drag(world_.GetTime().FrameCount() + 1, Screen(node->Position()),
                        Screen(node->TwinNode->Position()), 8);
            engine::Input::SetScript(std::move(script));
            Step(0.4);
        }
    }

    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    engine::World world_{clock_};
    engine::StandardServices services_{world_};
    std::unique_ptr<engine::gfx::EglOffscreenSurface> surface_;
    std::unique_ptr<engine::gfx::GlRenderer> renderer_;
};

TEST_F(GameFrame, ALevelInPlayAndItsStampedWin) {
    const Picture play = Frame("level-in-play.png");
    ASSERT_EQ(play.Width(), kWidth);
    // Level 0's sponge top is a warm yellow (#FFE27A): the centre of its top shows it, lit.
    const Rgba8 top = At(play, {0.0f, 1.0f, -1.0f});
    EXPECT_GT(top.r, 200);
    EXPECT_GT(top.g, 170);
    EXPECT_LT(top.b, 170);
    EXPECT_GT(top.r, top.b + 60) << "yellow, not the table's or the wall's colour";
    // The target-shape card (top right) is near white, over the table.
    const Rgba8 card = play.Pixel(kWidth - 40, 150);
    EXPECT_GT(card.r, 235);
    EXPECT_GT(card.g, 235);
    EXPECT_GT(card.b, 235);

    PlayPerfectly();
    ASSERT_EQ(Gameplay::LevelsManager::PlayerLevelIndex(), 1) << "the only band won the level";
    Step(2.6);  // the stamp has painted, the camera has pulled away, the results are showing
    const Picture win = Frame("stamped-win.png");
    // Level 0's stamp is a straight line through the top's centre, in a dark plum ink.
    const Rgba8 ink = At(win, {0.0f, 1.0f, 0.0f});
    EXPECT_LT(static_cast<int>(ink.r) + ink.g + ink.b, static_cast<int>(top.r) + top.g + top.b - 150)
        << "the stamp's ink is on the sponge";
    const Rgba8 beside = At(win, {0.0f, 1.0f, -1.2f});
    EXPECT_GT(static_cast<int>(beside.r) + beside.g + beside.b, static_cast<int>(ink.r) + ink.g + ink.b + 150)
        << "and only where the picture is";
}

}  // namespace
