#pragma once
// The debug console's panel, drawn with Dear ImGui over the frame in the game's window.
//
//   ConsoleOverlay(console, window, glContext, scale)   for an SDL window with a current GL 3.3 context;
//                        scale multiplies the panel's font and sizes (the window's pixel ratio)
//   HandleEvent(event)   while the panel shows, the event goes to it; true when the panel takes it (the
//                        pointer or keyboard is on the panel), so the game should not see it. False, and
//                        nothing done, while hidden
//   Draw()               draws the panel into the current framebuffer, before the frame is presented; while
//                        hidden it returns at once: no ImGui frame, no GL work
//
// The panel lists each option container as a section: switches as check boxes (read-only ones greyed
// out), actions as buttons, values read afresh every frame it shows. A close button hides the console.
// ImGui starts the first time the panel shows.

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace engine::console {

class DebugConsole;

class ConsoleOverlay {
public:
    ConsoleOverlay(DebugConsole& console, SDL_Window* window, void* glContext, float scale = 1.0f);
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    bool HandleEvent(const SDL_Event& event);
    void Draw();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::console
