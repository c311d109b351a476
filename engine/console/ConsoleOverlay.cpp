/*
 * Draws the debug console's panel with Dear ImGui and passes SDL events to it. Draw creates the
 * ImGui context the first time the console is visible, then builds and renders one ImGui frame per
 * call; HandleEvent does nothing until that context exists. The panel keeps no option values of
 * its own: it reads them from the console's containers while drawing and writes clicks straight
 * back.
 */
#include "engine/console/ConsoleOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::console {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

// Holds the ImGui side out of the header. The console is held by reference and the window and GL
// context by plain pointer, so all three must outlive the overlay.
struct ConsoleOverlay::Impl {
    DebugConsole& console;
    SDL_Window* window;
    void* glContext;
    float scale;
    ImGuiContext* imgui = nullptr;

    Impl(DebugConsole& c, SDL_Window* w, void* gl, float s)
        : console(c), window(w), glContext(gl), scale(s) {}

    ~Impl() {
        // A console that was never shown has no context and nothing to shut down.
        if (imgui == nullptr)
            return;
        // The backends keep their state in the current context, so ours is made current first, and
        // they shut down before it is destroyed. The GL context must still be current here, as the
        // renderer deletes its GL objects.
        ImGui::SetCurrentContext(imgui);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(imgui);
    }

    void Start() {
        IMGUI_CHECKVERSION();
        imgui = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // the panel's place is not worth a file in the working directory
        ImGui::StyleColorsDark();
        ImGuiStyle& style = ImGui::GetStyle();
        style.WindowRounding = 6.0f;
        style.FrameRounding = 4.0f;
        style.Colors[ImGuiCol_WindowBg].w = 0.94f;
        // Runs after the roundings are set so that they scale too: at scale 2 the window rounding
        // of 6 becomes 12.
        style.ScaleAllSizes(scale);
        // With the font file present, glyphs are rasterized at the final size, 32 pixels at scale
        // 2. Otherwise ImGui's built-in font is enlarged by the same factor.
        const float size = 16.0f * scale;
        if (std::filesystem::exists(kFontPath))
            io.Fonts->AddFontFromFileTTF(kFontPath, size, nullptr, io.Fonts->GetGlyphRangesDefault());
        else
            io.FontGlobalScale = scale;
        ImGui_ImplSDL2_InitForOpenGL(window, glContext);
        ImGui_ImplOpenGL3_Init("#version 330 core");
    }

    void DrawPanel() {
        const ImGuiViewport* viewport = ImGui::GetMainViewport();
        const ImVec2 margin{12.0f * scale, 12.0f * scale};
        const float width = viewport->WorkSize.x - 2.0f * margin.x;
        // Placed only once, so the user can drag the panel and it stays there. The width is fixed
        // by equal minimum and maximum constraints, and only the height follows the content.
        ImGui::SetNextWindowPos({viewport->WorkPos.x + margin.x, viewport->WorkPos.y + margin.y},
                                ImGuiCond_Once);
        // As tall as its entries, up to most of the screen.
        ImGui::SetNextWindowSizeConstraints({width, 0.0f}, {width, viewport->WorkSize.y * 0.8f});
        // ImGui clears this flag when the close button is clicked; the console is hidden after
        // End, once the window is complete.
        bool open = true;
        if (ImGui::Begin("Debug console", &open,
                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize)) {
            if (const World* world = World::TryCurrent()) {
                const float delta = world->GetTime().UnscaledDeltaTime();
                ImGui::TextDisabled("frame %lld, %.1f ms",
                                    static_cast<long long>(world->GetTime().FrameCount()),
                                    static_cast<double>(delta) * 1000.0);
            }
            const auto containers = console.Options().Containers();
            if (containers.empty())
                ImGui::TextDisabled("No options registered.");
            for (const auto& container : containers) {
                // The container's address scopes the widget ids, so options of the same name in
                // two containers do not clash.
                ImGui::PushID(container.get());
                if (ImGui::CollapsingHeader(container->Name().c_str(), ImGuiTreeNodeFlags_DefaultOpen))
                    DrawOptions(*container);
                ImGui::PopID();
            }
        }
        // ImGui requires End for each Begin, even when Begin returns false.
        ImGui::End();
        if (!open)
            console.Hide();
    }

    static void DrawOptions(OptionContainer& container) {
        // Entries by name: an action may add or replace entries while the list is walked.
        std::vector<std::string> names;
        for (const Option& option : container.Options())
            names.push_back(option.name);
        for (const std::string& name : names) {
            // Looked up afresh for each name, since an action run earlier in this loop may have
            // removed the entry or moved the storage.
            const Option* option = container.Find(name);
            if (option == nullptr)
                continue;
            if (option->kind == OptionKind::Switch) {
                // The check box edits a local copy; a click goes through SetSwitch, and the next
                // frame reads the value again.
                bool value = option->get();
                ImGui::BeginDisabled(option->IsReadOnly());
                if (ImGui::Checkbox(name.c_str(), &value))
                    container.SetSwitch(name, value);
                ImGui::EndDisabled();
            } else if (ImGui::Button(name.c_str(), {-1.0f, 0.0f})) {
                container.Invoke(name);
            }
        }
    }
};

// A scale of zero or less falls back to 1.
ConsoleOverlay::ConsoleOverlay(DebugConsole& console, SDL_Window* window, void* glContext, float scale)
    : impl_(std::make_unique<Impl>(console, window, glContext, scale > 0.0f ? scale : 1.0f)) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
ConsoleOverlay::~ConsoleOverlay() = default;

bool ConsoleOverlay::HandleEvent(const SDL_Event& event) {
    if (!impl_->console.IsVisible() || impl_->imgui == nullptr)
        return false;
    ImGui::SetCurrentContext(impl_->imgui);
    ImGui_ImplSDL2_ProcessEvent(&event);
    // ImGui updates the capture flags in NewFrame, so they reflect the last drawn frame.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        // Other events still reach ImGui above, but the game sees them as well.
        default:
            return false;
    }
}

void ConsoleOverlay::Draw() {
    if (!impl_->console.IsVisible())
        return;
    if (impl_->imgui == nullptr)
        impl_->Start();
    ImGui::SetCurrentContext(impl_->imgui);
    // Both backends begin their frame before ImGui::NewFrame, which uses the display size and
    // input that the SDL one supplies.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    impl_->DrawPanel();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::console
