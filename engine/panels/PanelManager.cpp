/*
 * Adopts panels, settles their first state and routes opens through the exclusive groups. Start
 * and Register both go through Adopt and then ApplyStartState; Start finishes adopting before it
 * settles any panel. The manager holds panels by Ref and does not own them, so lookups skip the
 * ones that have died.
 */
#include "engine/panels/PanelManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"

namespace engine::panels {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; a name it can't
    // decode is returned as it came.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

void PanelManager::Start() {
    started_ = true;
    std::vector<Panel*> adopted;
    for (Panel* panel : FindObjectsOfType<Panel>(true)) {
        if (Adopt(*panel))
            adopted.push_back(panel);
    }
    // Every panel has had OnInit (where it may set OpenAtStart) before any of them opens.
    for (Panel* panel : adopted) {
        if (Ref<Panel>(panel).Get() != nullptr)  // an init may have destroyed another panel
            ApplyStartState(*panel);
    }
}

void PanelManager::Register(Panel& panel) {
    // OnInit runs inside Adopt and may destroy the panel, so the Ref is taken beforehand.
    const Ref<Panel> ref(&panel);
    if (Adopt(panel) && ref.Get() != nullptr)
        ApplyStartState(panel);
}

bool PanelManager::Adopt(Panel& panel) {
    if (panel.manager_.Get() == this)
        return false;
    if (panel.manager_.Get() != nullptr) {
        Logger::Error("Panel \"" + panel.Name() + "\" belongs to another panel manager");
        return false;
    }
    // Set before activation and OnInit, so an Open called from OnInit already goes through
    // OpenPanel.
    panel.manager_ = this;
    panels_.emplace_back(&panel);
    if (!panel.GetGameObject().ActiveSelf())
        panel.GetGameObject().SetActive(true);  // its creation step runs before its init
    if (!panel.initialised_) {
        panel.initialised_ = true;
        panel.OnInit();
    }
    return true;
}

void PanelManager::ApplyStartState(Panel& panel) {
    // A panel that opened itself in OnInit stays open whatever openAtStart_ says.
    if (panel.open_)
        return;
    if (panel.openAtStart_)
        OpenPanel(panel, false);
    else
        panel.FinishClose();  // hidden without messages: it was never open
}

void PanelManager::OpenPanel(Panel& panel, bool animate) {
    // With groups {A, B} and {B, C}, opening B closes A and C; members that aren't open ignore the
    // call.
    for (const auto& group : groups_) {
        if (std::find(group.begin(), group.end(), Ref<Panel>(&panel)) == group.end())
            continue;
        for (const Ref<Panel>& member : group) {
            Panel* other = member.Get();
            if (other != nullptr && other != &panel)
                other->Close(animate);
        }
    }
    // OpenNow, because Open would come straight back here.
    panel.OpenNow(animate);
}

void PanelManager::AddExclusiveGroup(std::vector<Panel*> members) {
    std::vector<Ref<Panel>> group;
    for (Panel* member : members) {
        if (member != nullptr)
            group.emplace_back(member);
    }
    groups_.push_back(std::move(group));
}

std::vector<Panel*> PanelManager::Panels() const {
    std::vector<Panel*> alive;
    for (const Ref<Panel>& ref : panels_) {
        if (Panel* panel = ref.Get())
            alive.push_back(panel);
    }
    return alive;
}

void PanelManager::Forget(const Panel& panel) {
    // Dead refs are swept out in the same pass; groups_ keeps its own, which OpenPanel skips once
    // null.
    std::erase_if(panels_,
                  [&](const Ref<Panel>& ref) { return ref.Get() == &panel || ref.Get() == nullptr; });
}

void PanelManager::LogMissing(const char* mangledType, const char* verb) const {
    Logger::Error("PanelManager \"" + Name() + "\": no panel of type " + Demangle(mangledType) + " to " +
                  verb);
}

}  // namespace engine::panels
