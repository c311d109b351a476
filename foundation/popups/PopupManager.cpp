/*
 * Runs a stack of popup copies in which requests come in by runtime type and closes end in a
 * callback. An open request makes a copy and either parks it under the top or passes it through
 * Register and Show; the close callback that Show installs leads back to CloseType, whose
 * animation ends in FinishClose. When that leaves no current popup, BringBack sends the next one
 * through Register again. The stack, closing and waiting lists refer to popups by handle, so Prune
 * has to run before code that dereferences their entries.
 */
#include "foundation/popups/PopupManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "engine/ui/RectTransform.h"

namespace HolmGames::PopupSystem::Scripts {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

template <typename Handle>
bool Holds(const std::vector<Handle>& handles, const Handle& handle) {
    return std::find(handles.begin(), handles.end(), handle) != handles.end();
}

template <typename Handle>
void Remove(std::vector<Handle>& handles, const Handle& handle) {
    std::erase(handles, handle);
}

}  // namespace

// Walks the vector from its back, since the back is the top, and leaves out handles whose popup
// has died since the last Prune().
std::vector<Popup<>*> PopupManager::ActivePopupStack() const {
    std::vector<Popup<>*> popups;
    for (auto it = _activePopupStack.rbegin(); it != _activePopupStack.rend(); ++it) {
        if (Popup<>* popup = it->Get())
            popups.push_back(popup);
    }
    return popups;
}

void PopupManager::Prune() {
    std::erase_if(_backgrounds, [](const auto& entry) {
        if (entry.first.Get() != nullptr)
            return false;
        // The background may already be gone along with its popup; the entry is dropped either
        // way.
        if (BackgroundItem* orphan = entry.second.Get())
            engine::Object::Destroy(&orphan->GetGameObject());
        return true;
    });
    const auto dead = [](const Handle& handle) { return handle.Get() == nullptr; };
    std::erase_if(_activePopupStack, dead);
    std::erase_if(_closing, dead);
    std::erase_if(_waiting, dead);
}

bool PopupManager::AnyOfType(std::type_index type) const {
    return std::any_of(_activePopupStack.begin(), _activePopupStack.end(), [type](const Handle& handle) {
        const Popup<>* popup = handle.Get();
        return popup != nullptr && Utility::TypeOf(*popup) == type;
    });
}

void PopupManager::OpenType(std::type_index type) {
    engine::Logger::Log("typeof(T) " + Utility::FullTypeName(type));
    Prune();
    const bool any = AnyOfType(type);
    engine::Logger::Log(std::string("_activePopupStack.Any<T>() ") + TrueFalse(any));
    Popup<>* current = CurrentPopup();
    if ((current != nullptr && Utility::TypeOf(*current) == type) || any)
        return;

    const auto entry = std::find_if(_popups.begin(), _popups.end(), [type](const PopupTemplate& candidate) {
        return candidate.type == type;
    });
    if (entry == _popups.end())
        throw std::out_of_range("Sequence contains no matching element: no popup template of type " +
                                Utility::FullTypeName(type));
    // Init() runs before the priority test, so a copy that has to wait already has its animation
    // strategy.
    Popup<>& copy = MakeCopy(*entry);
    copy.Init();

    // Only a strictly lower priority waits: Normal (2) under a current High (3) waits, while
    // Normal over Normal opens at once.
    if (current != nullptr && copy.BaseSettings().PriorityLevel < current->BaseSettings().PriorityLevel) {
        Wait(copy);
        return;
    }
    Register(copy);
    Show(copy);
}

Popup<>& PopupManager::MakeCopy(const PopupTemplate& entry) {
    // Made under an inactive parent, so nothing of the copy wakes before it is first shown.
    engine::GameObject* object = engine::Object::Instantiate(entry.templateName, &Staging().GetTransform());
    if (object == nullptr)
        throw std::out_of_range("no template named \"" + entry.templateName + "\" for the popup type " +
                                Utility::FullTypeName(entry.type));
    Popup<>* popup = Utility::Get(*object);
    if (popup == nullptr || Utility::TypeOf(*popup) != entry.type) {
        engine::Object::Destroy(object);
        throw std::out_of_range("the template \"" + entry.templateName + "\" has no popup of type " +
                                Utility::FullTypeName(entry.type) + " on its root");
    }
    // Must come before the move: once out of the inactive staging parent, a copy still active
    // itself could wake under the container.
    object->SetActive(false);
    engine::RectTransform* container = Container();
    object->GetTransform().SetParent(container != nullptr ? &container->GetTransform() : nullptr, false);
    return *popup;
}

// Creates the staging object on first use, and again if the one held by the handle has been
// destroyed.
engine::GameObject& PopupManager::Staging() {
    if (engine::GameObject* staging = _staging.Get())
        return *staging;
    engine::GameObject* staging = engine::GameObject::Create("PopupStaging", &GetTransform());
    staging->SetActive(false);
    _staging = staging;
    return *staging;
}

void PopupManager::Register(Popup<>& popup) {
    Prune();
    if (!_activePopupStack.empty()) {
        const PopupSettings& settings = popup.BaseSettings();
        if (settings.ClosePopupsUnderneath) {
            // By index from the top, against the size as it is now: a close may bring another popup back.
            for (std::size_t i = 0; i < _activePopupStack.size(); ++i) {
                // With A, B and C stacked, C on top, i = 0 closes C, which can bring B back at
                // once; the size is then 2, so i = 1 reaches A, which stays because CloseType only
                // acts on the top.
                if (Popup<>* below = _activePopupStack[_activePopupStack.size() - 1 - i].Get())
                    below->Close(true);
            }
        } else if (settings.DisablePopupsUnderneath) {
            // Iterates over a copy, so a change to the stack during a Disable() cannot invalidate
            // the loop.
            const std::vector<Handle> below = _activePopupStack;
            for (const Handle& handle : below) {
                if (Popup<>* other = handle.Get())
                    other->Disable();
            }
        }
    }
    // Comes after the closes, because a popup they bring back makes itself current and goes on the
    // stack; this one then replaces it as current and lands above it.
    _currentPopup = &popup;
    _activePopupStack.emplace_back(&popup);
}

void PopupManager::Show(Popup<>& popup) {
    const std::type_index type = Utility::TypeOf(popup);
    const engine::Ref<PopupManager> self(this);
    popup.Configure([self, type] {
        if (PopupManager* manager = self.Get())
            manager->CloseType(type);
    });
    // Read after Configure(), which is what creates the background.
    if (BackgroundItem* background = popup.Background())
        _backgrounds.emplace_back(Handle(&popup), background);
    OnOpening.Raise(type);
    popup.AnimateIn([self, type] {
        if (PopupManager* manager = self.Get())
            manager->OnOpened.Raise(type);
    });
}

// Finds the slot by walking down from the top. With a waiting Normal (2) under a current High (3),
// a new Low (1) starts at index 1, passes Normal because 2 < 1 is false, and goes in at 0. Equal
// priorities pass too, so they open in order of arrival.
void PopupManager::Wait(Popup<>& popup) {
    const PriorityLevel priority = popup.BaseSettings().PriorityLevel;
    // Under the current popup, and under every waiting popup that is at least as important.
    std::size_t at = _activePopupStack.empty() ? 0 : _activePopupStack.size() - 1;
    while (at > 0) {
        const Handle& below = _activePopupStack[at - 1];
        // A popup that is not waiting ends the walk, so a new one never sinks below a popup that
        // was already opened.
        if (!Holds(_waiting, below) || below->BaseSettings().PriorityLevel < priority)
            break;
        --at;
    }
    _activePopupStack.insert(_activePopupStack.begin() + static_cast<std::ptrdiff_t>(at), Handle(&popup));
    _waiting.emplace_back(&popup);
}

void PopupManager::CloseType(std::type_index type) {
    Prune();
    engine::Logger::Log(std::string("(_activePopupStack == null || _activePopupStack.Count == 0)  ") +
                        TrueFalse(_activePopupStack.empty()));
    engine::Logger::Log("typeof(T) " + Utility::FullTypeName(type));
    if (_activePopupStack.empty())
        return;
    // A copy of the handle, since the stack may change before the close ends.
    const Handle top = _activePopupStack.back();
    if (Utility::TypeOf(*top) != type || Holds(_closing, top))
        return;

    // Marked before the event, so a handler that asks for the same close again is turned away by
    // the test above.
    _closing.push_back(top);
    OnClosing.Raise(type);
    const engine::Ref<PopupManager> self(this);
    // The handle, not the type, picks the popup to finish, so one opened on top meanwhile is
    // unaffected. If the manager is gone by then, the popup is still cleared.
    top->AnimateOut([self, top, type] {
        if (PopupManager* manager = self.Get())
            manager->FinishClose(top, type);
        else if (Popup<>* orphan = top.Get())
            orphan->Clear();
    });
}

// Takes the popup out of all the lists before raising OnClosed, so a handler can open the same
// type again; the popup itself is cleared only after the handlers have run.
void PopupManager::FinishClose(const Handle& popup, std::type_index type) {
    Remove(_activePopupStack, popup);
    Remove(_closing, popup);
    std::erase_if(_backgrounds, [&popup](const auto& entry) { return entry.first == popup; });
    const bool wasCurrent = _currentPopup == popup;
    _previousPopup = popup;
    if (wasCurrent)
        _currentPopup.Reset();
    OnClosed.Raise(type);
    if (Popup<>* closed = popup.Get())
        closed->Clear();
    // A popup opened during the close, or by an OnClosed handler, is current by now, and nothing
    // is brought back over it.
    if (CurrentPopup() == nullptr)
        BringBack();
}

void PopupManager::BringBack() {
    Prune();
    const auto next = std::find_if(_activePopupStack.rbegin(), _activePopupStack.rend(),
                                   [this](const Handle& handle) { return !Holds(_closing, handle); });
    if (next == _activePopupStack.rend())
        return;  // only closing popups are left; the last close to end brings the next one back
    // Copied first, because the erase invalidates the iterator.
    const Handle handle = *next;
    // A reverse iterator's base() is one past its element: for the top of three, next.base() is
    // index 3, and stepping once more gives index 2, the element itself. Erasing before Register()
    // keeps the popup from closing or disabling itself and from being stacked twice.
    _activePopupStack.erase(std::next(next).base());
    Popup<>& popup = *handle;
    const bool waiting = Holds(_waiting, handle);
    Remove(_waiting, handle);
    // Applies the popup's own settings to those below it again, as on a first open. A waiting
    // popup then needs Show() because it was never configured; one that is still active is left as
    // it is.
    Register(popup);
    if (waiting)
        Show(popup);
    else if (!popup.GetGameObject().ActiveSelf())
        popup.Enable();
}

}  // namespace HolmGames::PopupSystem::Scripts
