/*
 * Opens an SDL window with an OpenGL 3.3 core context and translates SDL's events for the engine.
 * PumpEvents and WaitEvents hand each event to Dispatch, which offers it to the filter, then
 * queues it as engine input or raises a signal such as Resized. Presses and releases pass through
 * Emit, so that those still held can be released when the focus goes. The drawable size is
 * published as device facts on opening and on each size change.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

void Fail(std::string* whyNot, const std::string& reason) {
    if (whyNot != nullptr)
        *whyNot = reason;
}

// Names the events a filter may swallow. Window and quit events are left out, so a filter cannot
// suppress them.
bool IsInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

}  // namespace

// A variable that is set but empty counts as missing.
bool Window::NoDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
}

// Returns null on failure, with the reason in whyNot if the caller passed one. The Window is made
// only after SDL's video has started, so its destructor's quit is matched by an init on every
// path, and early returns clean up through it.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(whyNot, std::string("no video device: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn offscreen and copied in: the window needs colour only.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    // Width and height are in window units; on a high-density display the drawable can have more
    // pixels.
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (window->window_ == nullptr) {
        Fail(whyNot, std::string("the window cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr) {
        Fail(whyNot, std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    window->SyncDeviceFacts();
    return window;
}

// Also runs for a window that Open gave up on halfway, hence the null checks. The context goes
// before the window it draws to, and video last.
Window::~Window() {
    if (context_ != nullptr)
        SDL_GL_DeleteContext(context_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::MakeCurrent() {
    return SDL_GL_MakeCurrent(window_, context_) == 0;
}

gfx::SurfaceSize Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

// Pixels per window unit: a drawable 1080 wide in a window 540 wide gives 2. A width of 0 gives 1
// instead of a division by zero.
float Window::PixelRatio() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const gfx::SurfaceSize drawable = DrawableSize();
    return width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(width) : 1.0f;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Dispatch(event);
}

// The wait takes the first event off SDL's queue, so it has to be dispatched here; PumpEvents then
// handles the rest without waiting.
void Window::WaitEvents(int milliseconds) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds) != 0)
        Dispatch(event);
    PumpEvents();
}

// New kinds of press or release should go through here too: one queued directly would be unknown
// to held_ and could not be released on focus loss.
void Window::Emit(const InputEvent& event) {
    held_.Track(event);
    Input::Queue(event);
}

void Window::ReleaseHeld() {
    for (const InputEvent& release : held_.ReleaseAll())
        Input::Queue(release);
}

void Window::Dispatch(const SDL_Event& event) {
    // The filter sees every event, but its answer counts only for input, so IsInput is tested
    // after it.
    if (filter_ && filter_(event) && IsInput(event))
        return;
    int windowWidth = 0;
    int windowHeight = 0;
    // Mouse events come in window units, so the conversion needs both the window's size and the
    // drawable's.
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const auto screenPoint = [&](int x, int y) {
        return WindowToScreenPoint({static_cast<float>(x), static_cast<float>(y)},
                                   {windowWidth, windowHeight}, DrawableSize());
    };
    switch (event.type) {
        case SDL_QUIT:
            // Only raises the signal; the window stays until its owner destroys it. For the last
            // window SDL sends both a close and a quit, so listeners should cope with two calls.
            CloseRequested.Raise();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    CloseRequested.Raise();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The releases are queued before listeners hear of the loss. The flag keeps a
                    // repeated event from raising the signal twice.
                    if (focused_) {
                        ReleaseHeld();
                        focused_ = false;
                        FocusChanged.Raise(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!focused_) {
                        focused_ = true;
                        FocusChanged.Raise(true);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // Facts first, so that a Resized listener already reads the new screen size
                    // from Device.
                    SyncDeviceFacts();
                    const gfx::SurfaceSize size = DrawableSize();
                    Resized.Raise(size.width, size.height);
                    break;
                }
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Emit(InputEvent::PointerDown(screenPoint(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Emit(InputEvent::PointerUp(screenPoint(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            Emit(InputEvent::PointerMove(screenPoint(event.motion.x, event.motion.y)));
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped: a held key gives one KeyDown until it is released.
            if (event.key.repeat == 0) {
                if (const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym); key != KeyCode::None)
                    Emit(InputEvent::KeyDown(key));
            }
            break;
        case SDL_KEYUP:
            if (const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym); key != KeyCode::None)
                Emit(InputEvent::KeyUp(key));
            break;
        default:
            break;
    }
}

void Window::SyncDeviceFacts() {
    const gfx::SurfaceSize size = DrawableSize();
    // Starts from the current facts, so the fields not set here keep their values.
    DeviceFacts facts = Device::Facts();
    facts.screenWidth = size.width;
    facts.screenHeight = size.height;
    facts.safeArea = {0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)};
    float dpi = 0.0f;
    // If SDL has no usable figure, the previous dpi stays. Otherwise it is scaled to drawable
    // pixels: 96 at a ratio of 2 becomes 192.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        facts.dpi = dpi * PixelRatio();
    Device::SetFacts(std::move(facts));
}

}  // namespace engine
