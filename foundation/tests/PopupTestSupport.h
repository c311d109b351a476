/*
 * Records popup lifecycles as one ordered list of strings, so a test can assert how popup hooks
 * and manager events interleave. The fixture builds a container and a manager, subscribes to the
 * manager's four events and points the global journal pointer at its own journal. Popup hooks
 * write through that pointer, because popups built from templates know nothing of the fixture. A
 * test adds templates, drives the manager, steps the world and then takes the journal.
 */
#pragma once
// Shared by the popup tests: a manager over a container, popup types that journal their hooks, and
// templates for them and for a fading background.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/Popups.h"
#include "foundation/tests/ManualWorldTest.h"

namespace popuptest {

namespace Scripts = HolmGames::PopupSystem::Scripts;
using Scripts::PopupManager;
using Scripts::PopupSettings;
using Scripts::PriorityLevel;
using DefaultBackground = Scripts::Background::DefaultBackground;

// Where the popups below write; the fixture points it at its journal.
inline std::vector<std::string>* hookJournal = nullptr;

// Self must supply kName. It is looked up only inside Note, so Self may still be incomplete when
// it names this class as its base.
template <typename Self>
class JournalPopup : public Scripts::Popup<Self> {
public:
    void OnOpenBegan() override { Note("OnOpenBegan"); }
    void OnOpened() override { Note("OnOpened"); }
    void OnCloseBegan() override { Note("OnCloseBegan"); }
    void OnClosed() override {
        Scripts::Popup<Self>::OnClosed();  // the one-shot listeners first
        Note("OnClosed");
    }

private:
    // Writes "A.OnOpened" with a dot, whereas manager events read "OnOpened A", so the two sources
    // stay distinct in one journal. With no fixture alive the pointer is null and the hook is
    // dropped.
    static void Note(const char* hook) {
        if (hookJournal != nullptr)
            hookJournal->push_back(std::string(Self::kName) + "." + hook);
    }
};

// Not final, because DerivedAlpha inherits from it. DerivedAlpha also inherits kName, so its hooks
// journal as "A" and AddTemplate would give it the same template name, "Popups/A".
class AlphaPopup : public JournalPopup<AlphaPopup> {
public:
    static constexpr const char* kName = "A";
};
// A popup of a type derived from AlphaPopup: exact-type lookups for AlphaPopup must not find it.
class DerivedAlpha final : public AlphaPopup {};
class BetaPopup final : public JournalPopup<BetaPopup> {
public:
    static constexpr const char* kName = "B";
};
class GammaPopup final : public JournalPopup<GammaPopup> {
public:
    static constexpr const char* kName = "C";
};
class AlphaChild final : public JournalPopup<AlphaChild> {
public:
    static constexpr const char* kName = "A2";
};

// Compares exact types, so DerivedAlpha yields "?" and not "A". The strings must match each type's
// kName for events and hooks to line up.
inline std::string ShortName(std::type_index type) {
    if (type == typeid(AlphaPopup))
        return "A";
    if (type == typeid(BetaPopup))
        return "B";
    if (type == typeid(GammaPopup))
        return "C";
    if (type == typeid(AlphaChild))
        return "A2";
    return "?";
}

inline constexpr const char* kDim = "Popups/Dim";

class PopupTest : public foundationtest::ManualWorldTest {
protected:
    PopupTest() {
        hookJournal = &journal;
        container = engine::CreateUiObject("Popups");
        manager = Make("PopupManager")->AddComponent<PopupManager>();
        manager->SetContainer(container);
        // The handlers capture this and append to the same journal as the hooks, which keeps the
        // relative order of both.
        manager->OnOpening.Subscribe(
            [this](std::type_index t) { journal.push_back("OnOpening " + ShortName(t)); });
        manager->OnOpened.Subscribe(
            [this](std::type_index t) { journal.push_back("OnOpened " + ShortName(t)); });
        manager->OnClosing.Subscribe(
            [this](std::type_index t) { journal.push_back("OnClosing " + ShortName(t)); });
        manager->OnClosed.Subscribe(
            [this](std::type_index t) { journal.push_back("OnClosed " + ShortName(t)); });
        world.Templates().Register(kDim, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* image = root.AddComponent<engine::Image>();
            image->SetColor(engine::Color::Black());
            // The background and its image sit on the same root object, which is where DimAlpha
            // looks for the image.
            root.AddComponent<DefaultBackground>()->SetBackgroundImage(image);
        });
    }
    // Runs before the inherited members are destroyed, so a hook fired during the rest of teardown
    // finds null and writes nothing.
    ~PopupTest() override { hookJournal = nullptr; }

    // Registers a template for T with these settings and hands it to the manager.
    template <typename T>
    void AddTemplate(PopupSettings settings = {}) {
        const std::string name = std::string("Popups/") + T::kName;
        // Settings are captured by value because the builder outlives this call's parameter.
        world.Templates().Register(name, [settings](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<T>()->SetBaseSettings(settings);
        });
        manager->AddPopup<T>(name);
    }

    // Changes just the two background fields; the others keep what the caller passed.
    static PopupSettings WithBackground(PopupSettings settings = {}) {
        settings.HasBackground = true;
        settings.BackgroundTemplate = kDim;
        return settings;
    }

    // Leaves the journal empty, so the next call returns only what happened since this one.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    void Step(double seconds) { world.Step(seconds); }

    // What the tests read must be there; a missing part fails the test instead of crashing it.
    template <typename T>
    static T& Present(T* part) {
        if (part == nullptr)
            throw std::logic_error("expected part missing");
        return *part;
    }
    Scripts::Popup<>& Current() const { return Present(manager->CurrentPopup()); }
    static Scripts::BackgroundItem& Dim(const Scripts::Popup<>& popup) { return Present(popup.Background()); }
    static float Scale(const Scripts::Popup<>& popup) { return popup.GetTransform().LocalScale().x; }
    static bool Interactable(Scripts::Popup<>& popup) { return Present(popup.CanvasGroup()).Interactable(); }
    static float DimAlpha(const Scripts::Popup<>& popup) {
        return Present(Dim(popup).GetComponent<engine::Image>()).Color().a;
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (Scripts::Popup<>* popup : manager->ActivePopupStack())
            names.push_back(ShortName(Scripts::Utility::TypeOf(*popup)));
        return names;
    }

    engine::RectTransform* container = nullptr;
    PopupManager* manager = nullptr;
};

}  // namespace popuptest
