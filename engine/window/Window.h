#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, whose events feed the engine.
//
//   Open(options, whyNot)   the window, shown, its context current; nullptr with the reason when there is no
//                           display or no GL 3.3 (NoDisplay() tells the first case)
//   PumpEvents()            drains SDL's queue once (call it before each frame):
//                             mouse button 1          pointer down / up (the primary touch), motion moves it
//                             keys                    key down / up of the keys KeyCode knows; repeats
//                             dropped close (SDL's quit)      CloseRequested focus lost / gained
//                             FocusChanged(false / true); held keys and the pointer
//                                                     are released first, so nothing stays pressed
//                             size change             the device facts' screen follows the drawable size
//   WaitEvents(ms)          sleeps until an event arrives or the time passes, then pumps (paused windows)
//   SetEventFilter(f)       f sees every event first; when it returns true the engine does not (the debug
//                           console's panel takes the mouse while it is under it)
//   GlSurface               DrawableSize in pixels, Present swaps buffers
//
// Sharp on high-dpi screens: the window asks for the full pixel resolution, the renderer draws at the
// drawable size, and pointer positions are converted from window points to drawable pixels (origin
// bottom-left, y up, as InputEvent expects). The device facts' screen size, safe area and dpi follow.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/gfx/GlSurface.h"
#include "engine/input/InputEvent.h"
#include "engine/window/WindowInput.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Band Sponge";
    int width = 540;  // in window points; the drawable may have more pixels on a high-dpi screen
    int height = 960;
    bool resizable = true;
    bool vsync = true;
};

class Window final : public gfx::GlSurface {
public:
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* whyNot = nullptr);
    // True when SDL finds no display to open a window on (DISPLAY and WAYLAND_DISPLAY unset or unusable).
    static bool NoDisplay();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool MakeCurrent() override;
    gfx::SurfaceSize DrawableSize() const override;
    bool HasDefaultFramebuffer() const override { return true; }
    void Present() override;

    void PumpEvents();
    void WaitEvents(int milliseconds);
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }

    bool IsFocused() const { return focused_; }
    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }
    float PixelRatio() const;  // drawable pixels per window point

    Event<> CloseRequested;
    Event<bool> FocusChanged;
    Event<int, int> Resized;  // drawable pixels

private:
    Window() = default;
    void Dispatch(const SDL_Event& event);
    void Emit(const InputEvent& event);
    void ReleaseHeld();
    void SyncDeviceFacts();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool focused_ = true;
    HeldInput held_;
    std::function<bool(const SDL_Event&)> filter_;
};

}  // namespace engine
