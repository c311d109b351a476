#pragma once
// HolmGames::PopupSystem::Scripts::PopupManager: opens popups from their templates, keeps the open ones on a
// stack (top first), orders them by priority and reports opening and closing with the popup's type.
//
// Set up by the scene builder:
//   SetContainer(rect)           parent of every popup it makes
//   AddPopup<T>(templateName)    the template of popup type T (its root carries the T); at most one per type
//
// Operations:
//   Open<T>()    logs "typeof(T) <type>" and "_activePopupStack.Any<T>() True|False". Nothing more when
//                a T is current or anywhere on the stack (closing ones included). Otherwise an inactive copy
//                of T's template goes under the container and gets Init(); then
//                  - below the current popup's priority: it waits on the stack just under the current popup
//                    (under waiting ones of equal or higher priority) and opens when it comes to the top;
//                  - else it is registered (below) and opened: Configure with a close callback that runs the
//                    close for its own type, OnOpening, AnimateIn, and OnOpened at the animation's end.
//                No template for T throws std::out_of_range, and nothing changes.
//   Close<T>()   logs "(_activePopupStack == null || _activePopupStack.Count == 0)  True|False" and
//                "typeof(T) <type>". Nothing more unless the top popup is a T that is not closing already.
//                Then OnClosing and its AnimateOut; at the end that very popup leaves the stack, becomes the
//                PreviousPopup (and stops being current if it was), OnClosed is raised, the popup is cleared
//                (destroyed with its background), and when no popup is current any more the next one is
//                brought back from the stack.
//   Get<T>()     the first T on the stack, top first; throws std::out_of_range when there is none
//
// Registering a popup: with ClosePopupsUnderneath, Close(true) on each popup below it, walking by index from
// the top while the index is below the stack's size (only the top one closes; its completion brings the next
// one back, which then stays below the new popup; the others keep the immediate flag for their next close);
// else with DisablePopupsUnderneath, Disable() on each. Then it becomes current and goes on top.
// Bringing one back: the topmost popup that is not closing is taken off and registered again; a waiting one
// is then opened as above, a hidden one shown again with Enable() (no hooks, no events).
//
// A popup opened while another is closing stays on the stack and current: the closing one removes only
// itself. Popups are held by handle: one destroyed by other means drops out of the stack, and its
// background (if it had not woken to take it along itself) is destroyed, by the next operation or at the
// latest in the manager's next LateUpdate.
//
// Events (each carries the popup's runtime type; Utility::FullTypeName names it):
//   OnOpening, OnOpened, OnClosing, OnClosed
// Order with a background: OnOpening, background fade-in, OnOpenBegan, open animation, OnOpened (hook, then
// event); OnClosing, OnCloseBegan, close animation, background fade-out, OnClosed (event), OnClosed (hook).

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/Popup.h"
#include "foundation/popups/Utility.h"

namespace HolmGames::PopupSystem::Scripts {

struct PopupTemplate {
    std::type_index type;
    std::string templateName;

    template <typename T>
    static PopupTemplate Of(std::string templateName) {
        return {std::type_index(typeid(T)), std::move(templateName)};
    }
};

class PopupManager : public engine::Component {
public:
    engine::Event<std::type_index> OnOpening;
    engine::Event<std::type_index> OnOpened;
    engine::Event<std::type_index> OnClosing;
    engine::Event<std::type_index> OnClosed;

    template <typename T>
    void Open() {
        OpenType(typeid(T));
    }
    template <typename T>
    void Close() {
        CloseType(typeid(T));
    }
    template <typename T>
    T& Get() const {
        return Utility::Get<T>(ActivePopupStack());
    }
    // The same by runtime type, for callers that hold a type rather than name one.
    void OpenType(std::type_index type);
    void CloseType(std::type_index type);

    Popup<>* CurrentPopup() const { return _currentPopup.Get(); }
    Popup<>* PreviousPopup() const { return _previousPopup.Get(); }
    // The live popups of the stack, top first.
    std::vector<Popup<>*> ActivePopupStack() const;

    engine::RectTransform* Container() const { return _container.Get(); }
    void SetContainer(engine::RectTransform* container) { _container = container; }
    const std::vector<PopupTemplate>& Popups() const { return _popups; }
    void SetPopups(std::vector<PopupTemplate> popups) { _popups = std::move(popups); }
    template <typename T>
    void AddPopup(std::string templateName) {
        _popups.push_back(PopupTemplate::Of<T>(std::move(templateName)));
    }

    void LateUpdate() override { Prune(); }

private:
    using Handle = engine::Ref<Popup<>>;

    void Prune();
    bool AnyOfType(std::type_index type) const;
    Popup<>& MakeCopy(const PopupTemplate& entry);
    engine::GameObject& Staging();
    void Register(Popup<>& popup);
    void Show(Popup<>& popup);
    void Wait(Popup<>& popup);
    void FinishClose(const Handle& popup, std::type_index type);
    void BringBack();

    engine::Ref<engine::RectTransform> _container;
    std::vector<PopupTemplate> _popups;
    std::vector<Handle> _activePopupStack;  // the back is the top
    std::vector<Handle> _closing;           // closing, their end still to come
    std::vector<Handle> _waiting;           // lower priority, not yet configured or shown
    // The background each shown popup got, to destroy it when the popup is destroyed by other means.
    std::vector<std::pair<Handle, engine::Ref<BackgroundItem>>> _backgrounds;
    Handle _currentPopup;
    Handle _previousPopup;
    engine::Ref<engine::GameObject>
        _staging;  // inactive parent where copies are made, so they start inactive
};

}  // namespace HolmGames::PopupSystem::Scripts
