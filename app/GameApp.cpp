/*
 * Carries a run from parsed options to an exit code. Run works through steps that build on one
 * another: find the data and change directory, load the launch files, create the world, open the
 * display, register services and scenes, then loop in RunFrames. A setup step returns 0 to go on
 * or an exit code that Run passes straight back. DrawFrame is hooked into the world's Render stage
 * and leaves two screenshot flags that Run reads at the end. Closing the window, a frame limit, a
 * finished screenshot and RequestStop all end the same loop.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AssetDirectory.h"
#include "app/InputScriptFile.h"
#include "engine/audio/AudioOutput.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/console/DebugConsole.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/gfx/EglOffscreenSurface.h"
#include "engine/gfx/GlRenderer.h"
#include "engine/gfx/NullRenderer.h"
#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/StandardServices.h"
#include "engine/window/Window.h"
#include "game/boot/BootScene.h"
#include "game/scene/GameScene.h"
#include "game/ui/UIController.h"
#include "platform/appservices/AppServices.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/core/AutoInitialize.h"
#include "sdk/core/Settings.h"
#include "sdk/ui/consent/GDPRUI.h"
#include "sdk/ui/rateus/VekoReview.h"

namespace app {

namespace {

// Shared by the whole process and atomic, because it is set from outside the loop. RunFrames reads
// it at the top of each pass.
std::atomic<bool> g_stopRequested{false};

constexpr int kExitCannotStart = 1;
constexpr int kExitBadFile = 2;
constexpr double kFixedStepSeconds = 1.0 / 60.0;

void Complain(const std::string& message) {
    engine::Logger::Error("bandsponge: " + message);
}

// Paths given on the command line keep meaning what they meant where the run was started.
void MakeAbsolute(std::string& path) {
    // Empty means the option was not given, and later code tests for that, so it has to stay
    // empty.
    if (!path.empty())
        path = std::filesystem::absolute(path).string();
}

}  // namespace

// What the Render stage draws with, and where it shows.
struct GameApp::Display {
    // Null is how DrawFrame and RunFrames recognise a headless run. Members are destroyed from
    // last to first, so the overlay and renderer go before the window or offscreen surface they
    // draw on; keep this order.
    std::unique_ptr<engine::Window> window;  // none headless
    std::unique_ptr<engine::gfx::EglOffscreenSurface> offscreen;
    std::unique_ptr<engine::gfx::SceneRenderer> renderer;
    std::unique_ptr<engine::console::ConsoleOverlay> overlay;
};

GameApp::GameApp(CommandLine line) : line_(std::move(line)) {}

// Defined here because destroying a Display needs its full type, which is known from this point
// on.
GameApp::~GameApp() = default;

void GameApp::RequestStop() {
    g_stopRequested = true;
}

int GameApp::FindAssets() {
    // A failed lookup of either path gives an empty one, which FindAssetRoot passes over, so the
    // error itself is not looked at before the directory change.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    const std::optional<std::filesystem::path> root =
        FindAssetRoot(here, std::filesystem::read_symlink("/proc/self/exe", ec), BuiltFromSourceTree());
    if (!root) {
        Complain("the game's data (" + std::string(kAssetMarker) +
                 ") is neither in the working directory nor beside the executable, above it, in its ../" +
                 std::string(kInstalledDataDir) + " or in the source tree it was built from");
        return kExitCannotStart;
    }
    if (*root == here)
        return 0;
    // Has to come before the directory change, since absolute() works from the current directory:
    // "my.json" given in /tmp must become /tmp/my.json.
    for (std::string* path : {&line_.dataDir, &line_.settingsFile, &line_.remoteConfigFile,
                              &line_.inputScriptFile, &line_.screenshotFile})
        MakeAbsolute(*path);
    std::filesystem::current_path(*root, ec);
    if (ec) {
        Complain("cannot change to the game's directory " + root->string() + ": " + ec.message());
        return kExitCannotStart;
    }
    engine::Logger::Log("bandsponge: game data from " + root->string());
    return 0;
}

int GameApp::UseLaunchFiles() {
    const std::filesystem::path prefsFile =
        line_.dataDir.empty() ? engine::DefaultPrefsPath(engine::Device::Facts().productName)
                              : std::filesystem::path(line_.dataDir) / "prefs.sqlite";
    std::error_code ec;
    // The folder has to be there before the store can create its file in it.
    std::filesystem::create_directories(prefsFile.parent_path(), ec);
    engine::Prefs::Use(engine::PreferenceStore::OpenFile(prefsFile));

    if (!line_.settingsFile.empty()) {
        // Checked here so that a mistyped path ends the run at once with its own exit code.
        if (!std::filesystem::is_regular_file(line_.settingsFile, ec)) {
            Complain("--settings: no settings file at " + line_.settingsFile);
            return kExitBadFile;
        }
        veko::Settings::SetAssetPath(line_.settingsFile);
    }
    std::string whyNot;
    if (!line_.remoteConfigFile.empty() &&
        !platform::appservices::AppServices::LoadRemoteValuesFile(line_.remoteConfigFile, &whyNot)) {
        Complain("--remote-config: " + whyNot);
        return kExitBadFile;
    }
    if (!line_.inputScriptFile.empty()) {
        std::optional<engine::InputScript> script = LoadInputScriptFile(line_.inputScriptFile, &whyNot);
        if (!script) {
            Complain("--input-script: " + whyNot);
            return kExitBadFile;
        }
        engine::Input::SetScript(std::move(*script));
    }
    return 0;
}

int GameApp::OpenDisplay() {
    const WindowSize size = line_.window.value_or(WindowSize{});
    display_ = std::make_unique<Display>();
    std::string whyNot;
    if (line_.headless) {
        // Without a window the screen is what the command line says.
        engine::DeviceFacts facts = engine::Device::Facts();
        // Starts from a copy of the current facts, so everything except the screen size and safe
        // area keeps its value.
        facts.screenWidth = size.width;
        facts.screenHeight = size.height;
        facts.safeArea = {0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)};
        engine::Device::SetFacts(std::move(facts));
        // With no picture wanted, nothing has to be drawn, and the run needs no OpenGL at all.
        if (line_.screenshotFile.empty()) {
            display_->renderer = std::make_unique<engine::gfx::NullRenderer>();
            return 0;
        }
        display_->offscreen = engine::gfx::EglOffscreenSurface::Create({size.width, size.height}, &whyNot);
        // If the surface fails, the renderer stays null, so the single check below reports either
        // failure with the reason left in whyNot.
        if (display_->offscreen != nullptr)
            display_->renderer = engine::gfx::GlRenderer::Create(*display_->offscreen, {}, &whyNot);
        if (display_->renderer == nullptr) {
            Complain("a headless screenshot needs OpenGL 3.3 through EGL: " + whyNot);
            return kExitCannotStart;
        }
        return 0;
    }

    if (engine::Window::NoDisplay()) {
        Complain(
            "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set). "
            "Run it with --headless, or under a virtual display: xvfb-run -a bandsponge");
        return kExitCannotStart;
    }
    engine::WindowOptions options;
    options.width = size.width;
    options.height = size.height;
    display_->window = engine::Window::Open(options, &whyNot);
    if (display_->window != nullptr)
        display_->renderer = engine::gfx::GlRenderer::Create(*display_->window, {}, &whyNot);
    if (display_->renderer == nullptr) {
        Complain("the window cannot be opened: " + whyNot + ". Run it with --headless to go without one");
        return kExitCannotStart;
    }
    engine::Window& window = *display_->window;
    // Built after the window because it takes the window's handle and GL context.
    display_->overlay = std::make_unique<engine::console::ConsoleOverlay>(
        engine::console::DebugConsole::Init(), window.Handle(), window.GlContext(), window.PixelRatio());
    window.SetEventFilter(
        [overlay = display_->overlay.get()](const SDL_Event& event) { return overlay->HandleEvent(event); });
    // The callbacks hold a reference to the world, which is why Run creates it before calling
    // OpenDisplay.
    engine::World& world = *world_;
    window.CloseRequested.Subscribe([&world] { world.RequestQuit(); });
    // Losing focus pauses the world; RunFrames then waits for events instead of stepping, unless
    // running in the background is on.
    window.FocusChanged.Subscribe([&world](bool focused) { world.SetPaused(!focused); });
    return 0;
}

void GameApp::DrawFrame() {
    const std::int64_t frame = world_->GetTime().FrameCount();
    const bool capture = !line_.screenshotFile.empty() && frame == line_.screenshotFrame;
    engine::gfx::Picture picture;
    if (display_->window == nullptr) {
        if (!capture) {
            display_->renderer->RenderFrame();
            return;
        }
        // Reached only with a screenshot file set, the case for which OpenDisplay made an OpenGL
        // renderer on the offscreen surface.
        picture = display_->renderer->RenderFrameToPicture();
    } else {
        // The order counts: the overlay goes over the finished scene, and the capture comes before
        // Present, since swapping buffers may leave the drawn one undefined.
        display_->renderer->RenderFrame();
        display_->overlay->Draw();
        // A window's screenshot is what the window shows, the debug panel included.
        if (capture)
            picture = static_cast<engine::gfx::GlRenderer&>(*display_->renderer).CaptureScreen();
        display_->window->Present();
        if (!capture)
            return;
    }
    std::string whyNot;
    if (engine::gfx::WritePng(line_.screenshotFile, picture, &whyNot)) {
        screenshotWritten_ = true;
        engine::Logger::Log("bandsponge: frame " + std::to_string(frame) + " written to " +
                            line_.screenshotFile);
    } else {
        screenshotFailed_ = true;
        Complain("--screenshot: " + whyNot);
    }
    // Also reached when writing failed, so a run without --frames ends either way. With --frames
    // it goes on to its limit.
    if (!line_.frames)
        world_->RequestQuit();
}

void GameApp::RunFrames() {
    engine::World& world = *world_;
    engine::Window* window = display_->window.get();
    while (!world.QuitRequested()) {
        if (g_stopRequested) {
            engine::Logger::Log("bandsponge: stopping on a signal");
            break;
        }
        if (window != nullptr) {
            window->PumpEvents();
            // PumpEvents may have delivered a close request; testing again avoids running one more
            // frame after it.
            if (world.QuitRequested())
                break;
            if (world.IsPaused() && !world.GetTime().RunInBackground()) {
                // The wait has a limit so that a stop request is noticed even when no events
                // arrive. A paused pass runs no frame and does not count towards --frames.
                window->WaitEvents(100);
                continue;
            }
        }
        if (line_.fixedStep)
            world.Step(kFixedStepSeconds);
        else
            world.RunFrame();
        if (line_.frames && world.GetTime().FrameCount() >= *line_.frames)
            world.RequestQuit();
        // Measured from the frame's start, so time spent working is part of the interval: at 60 a
        // second that is 16,666,666 ns. A rate of zero or less, or a fixed step, runs without
        // waiting.
        if (const int framesPerSecond = world.GetTime().TargetFrameRate();
            framesPerSecond > 0 && !line_.fixedStep)
            world.GetClock().SleepUntil(world.GetTime().FrameStartNanoseconds() +
                                        1'000'000'000 / framesPerSecond);
    }
}

int GameApp::Run() {
    if (const int exitCode = FindAssets(); exitCode != 0)
        return exitCode;
    if (const int exitCode = UseLaunchFiles(); exitCode != 0)
        return exitCode;
    // A fixed step needs a clock that moves when told to, so game time does not depend on how long
    // frames take.
    world_ = line_.fixedStep ? std::make_unique<engine::World>(std::make_shared<engine::ManualClock>())
                             : std::make_unique<engine::World>();
    if (const int exitCode = OpenDisplay(); exitCode != 0)
        return exitCode;
    // The cast gives null for the renderer that draws nothing, and then no line is logged.
    if (const auto* gl = dynamic_cast<const engine::gfx::GlRenderer*>(display_->renderer.get()))
        engine::Logger::Log("bandsponge: drawing with OpenGL on " + gl->RendererString());

    engine::World& world = *world_;
    const engine::StandardServices services(world);  // first: the frame's input begins here
    engine::console::DebugConsole& console = engine::console::DebugConsole::Init();
    const engine::console::ConsoleInputHook consoleHook(console, world);  // the game's root enables it
    world.GetTime().SetTargetFrameRate(60);
    world.Loop().AddHook(engine::Stage::Render, [this] { DrawFrame(); });
    // A new scene's first frame is shown without uploads: they are made when it has loaded.
    world.Scenes().SceneLoaded.Subscribe([this](engine::Scene&) { display_->renderer->Prepare(); });
    // Sound only where someone listens; without a device the game plays silently (the log says why).
    if (display_->window != nullptr)
        engine::AudioOutput::Open();

    // The SDK starts before the first scene, as on a phone; its screens come as templates.
    veko::VekoReview::RegisterTemplate(world.Templates());
    veko::GDPRUI::RegisterTemplate(world.Templates());
    veko::AutoInitialize::OnLoadBeforeScene();
    Gameplay::RegisterBootScene(world);
    Gameplay::RegisterGameScene(world);
    // The first session's tutorial follows the SDK's player record.
    UI::UIController::SetFirstSessionSource([] {
        const veko::VekoAnalytics* analytics = veko::VekoAnalytics::Instance();
        // Looked up whenever the source is asked, not at this point. Without an analytics instance
        // the answer is no.
        return analytics != nullptr && analytics->IsFirstSession();
    });
    // Comes after the registrations and the SceneLoaded subscription, so the scene is known by
    // name and its load reaches Prepare.
    world.Scenes().LoadScene(Gameplay::kBootSceneName);
    engine::Logger::Log(
        "bandsponge: " + std::string(line_.headless ? "headless" : "windowed") + ", " +
        (line_.frames ? std::to_string(*line_.frames) + " frames" : std::string("until closed")));
    RunFrames();
    world.Quit();
    engine::AudioOutput::Close();

    // A requested picture that was not written makes the run fail, even after an orderly quit. If
    // writing failed, DrawFrame has already complained, so the message here is for runs that ended
    // too early.
    if (!line_.screenshotFile.empty() && !screenshotWritten_) {
        if (!screenshotFailed_)
            Complain("--screenshot: the run ended before frame " + std::to_string(line_.screenshotFrame));
        return kExitCannotStart;
    }
    return 0;
}

}  // namespace app
