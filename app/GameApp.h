#pragma once
// The game executable's run: reads what the command line asks for, opens the window (or runs headless),
// drives the frame loop until a quit and returns the exit code.
//
// It shows the game's boot scene "Boot", which starts the SDK and goes on to the "Game" scene (the SDK's start
// hook runs before the first scene); the game's data is read relative to the
// working directory, which moves to where the data is when started elsewhere (AssetDirectory.h).
//
//   Run()   0 after a normal quit (window closed, SIGINT or SIGTERM, --frames reached, the screenshot
//           taken); 1 when it cannot start (no game data, no display, no OpenGL 3.3, a screenshot that
//           cannot be drawn or written); 2 for a settings, remote configuration or input script file that
//           cannot be used
//
// One frame: the window's events go into the input queue, then World::RunFrame; its Render stage draws
// with the GL renderer (windowed, or a headless screenshot through EGL) or the null renderer, the debug
// console's panel over it, and presents. When a scene has loaded, the renderer prepares its first frame
// (uploads) in that same frame, so the scene is first shown without them. While the window is in the background (focus lost: the world
// pauses) and the game does not run in the background, no frames run; events still do. With --fixed-step
// the world runs on a manual clock moved 1/60 s a frame, unpaced. Quitting runs the quit callbacks and
// saves the preference store.

#include <memory>

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

class GameApp {
public:
    explicit GameApp(CommandLine line);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    int Run();

    // Asks the running app to quit after the frame (safe from a signal handler).
    static void RequestStop();

private:
    struct Display;

    // Each returns 0, or the exit code to end with.
    int FindAssets();
    int UseLaunchFiles();
    int OpenDisplay();
    void DrawFrame();
    void RunFrames();

    CommandLine line_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<Display> display_;  // after the world: its window events reach the world
    bool screenshotWritten_ = false;
    bool screenshotFailed_ = false;
};

}  // namespace app
