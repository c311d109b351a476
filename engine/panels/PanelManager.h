#pragma once
// The panels of a world: registration with its init messages, opening and finding by type, exclusive
// groups, and notifications.
//
//   Start                      registers every panel of the loaded scenes (inactive ones included), in
//                              scene order, in two passes: first each panel gets OnInit, then each opens
//                              or closes at once by its OpenAtStart. A panel made later registers at its
//                              own Start when a started manager exists, or through Register.
//   Register(panel)            once per panel (again does nothing): OnInit, then open or close by
//                              OpenAtStart; a panel already open stays open. A panel whose own object is
//                              inactive is activated first, so its creation step runs before OnInit.
//   Open<T>(animate)           opens the first registered panel that is a T (see Panel.h for what opening an
//                              open panel does: nothing); nullptr and an error line when there is none
//   Close<T>(animate)          the same for closing
//   Find<T>()                  the first registered panel that is a T, or nullptr
//   AddExclusiveGroup(panels)  set-up data: when a member opens, the other open members close first (with
//                              the same animate flag); a panel may be in several groups
//   PanelOpened, PanelClosed   raised with the panel after its own Opened / Closed
//   Panels()                   the registered panels still alive, in registration order
//
// Example (scene set-up):
//   auto* manager = root->AddComponent<engine::panels::PanelManager>();
//   manager->AddExclusiveGroup({mainProgress, trialProgress, noProgress, offer});
//   ...
//   manager->Open<SkinOfferPanel>();

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/panels/Panel.h"

namespace engine::panels {

class PanelManager : public Component {
public:
    void Start() override;
    bool Started() const { return started_; }

    void Register(Panel& panel);

    template <typename T>
    T* Find() const {
        for (const Ref<Panel>& ref : panels_) {
            if (auto* panel = dynamic_cast<T*>(ref.Get()))
                return panel;
        }
        return nullptr;
    }
    template <typename T>
    T* Open(bool animate = true) {
        T* panel = Find<T>();
        if (panel == nullptr)
            LogMissing(typeid(T).name(), "open");
        else
            panel->Open(animate);
        return panel;
    }
    template <typename T>
    T* Close(bool animate = true) {
        T* panel = Find<T>();
        if (panel == nullptr)
            LogMissing(typeid(T).name(), "close");
        else
            panel->Close(animate);
        return panel;
    }

    void AddExclusiveGroup(std::vector<Panel*> members);
    std::vector<Panel*> Panels() const;

    Event<Panel&> PanelOpened;
    Event<Panel&> PanelClosed;

private:
    friend class Panel;

    // Puts the panel under this manager and sends OnInit; false when it was registered already.
    bool Adopt(Panel& panel);
    void ApplyStartState(Panel& panel);
    void OpenPanel(Panel& panel, bool animate);
    void Forget(const Panel& panel);
    void LogMissing(const char* mangledType, const char* verb) const;

    std::vector<Ref<Panel>> panels_;
    std::vector<std::vector<Ref<Panel>>> groups_;
    bool started_ = false;
};

}  // namespace engine::panels
