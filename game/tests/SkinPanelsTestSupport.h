#pragma once
// Shared by the skin panels' and the shop's tests: the skins model with four small skins (A the starting
// one, then B, C, D, each with an icon and a banner), the panels and the shop laid out as the game scene
// lays them out, a bare level flow, and a scripted rewarded video.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Logger.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/core/GameplayController.h"
#include "game/skins/GlobalSkinsProcessor.h"
#include "game/skins/panels/PanelSprites.h"
#include "game/skins/panels/SkinPanelsLayout.h"
#include "game/tests/GameTestSupport.h"
#include "game/ui/RewardedVideo.h"
#include "engine/ui/UiLayout.h"

namespace gametest {

// What a wired reference names; a test that finds it empty stops there.
template <typename T>
T& Deref(const engine::Ref<T>& ref) {
    T* target = ref.Get();
    if (target == nullptr)
        throw std::runtime_error("an empty reference");
    return *target;
}

// What the panels asked of the rewarded videos, and how the next one ends.
struct FakeVideos {
    bool loaded = true;
    bool reward = true;
    bool holdCompletion = false;  // keep the completion for the test to run
    std::vector<std::string> placements;
    Gameplay::RewardedVideo::Completion pending;
    engine::Event<> loadedEvent;

    FakeVideos() = default;
    FakeVideos(const FakeVideos&) = delete;
    FakeVideos& operator=(const FakeVideos&) = delete;
    // Uninstalled before its loaded event goes.
    ~FakeVideos() { Gameplay::RewardedVideo::Use({}); }

    void Install() {
        Gameplay::RewardedVideo::Source source;
        source.isLoaded = [this] { return loaded; };
        source.show = [this](Gameplay::RewardedVideo::Completion done, const std::string& placement) {
            placements.push_back(placement);
            if (holdCompletion)
                pending = std::move(done);
            else if (done)
                done(loaded && reward);
        };
        source.showThroughGame = source.show;
        source.loaded = &loadedEvent;
        Gameplay::RewardedVideo::Use(std::move(source));
    }
};

class SkinPanelsWorld : public GameWorldTest {
protected:
    static constexpr double kFrame = 0.05;
    using Stage = GlobalSkinsProcessor::SkinChangeStage;
    using Skin = std::shared_ptr<EnvironSkinData>;

    SkinPanelsWorld() {
        Gameplay::GameSettings::SkinsOrderNumbered.clear();
        Gameplay::GameSettings::LevelToUnlockSkin = {2, 2, 2};
        Gameplay::GameSettings::FreeSkinLevel = -1;
        resources_ = std::make_shared<EnvironSkinResources>();
        for (const char* name : {"A", "B", "C", "D"}) {
            const std::string templateName = std::string("Env/") + name;
            world.Templates().Register(templateName, [](engine::GameObject&) {});
            resources_->Register(std::string("Skins/") + name,
                                 std::make_shared<const EnvironSkinAssetData>(templateName));
        }
        SkinPanels::SkinPanelsLayout::RegisterTemplates(world.Templates());
        videos.Install();
    }

    static Skin Record(const std::string& name, float shade) {
        auto skin = std::make_shared<EnvironSkinData>();
        skin->name = name;
        skin->displayName = "Skin " + name;
        skin->assetPath = "Skins/" + name;
        skin->icon = SkinPanels::PanelSprites::Gear();
        skin->bannerIcon = SkinPanels::PanelSprites::Pill();
        skin->textColor = {shade, 0.1f, 0.2f, 1.0f};
        skin->UIbackgroundColor = {shade, 0.5f, 0.6f, 1.0f};
        skin->UIdefaultButtonColor = {0.2f, shade, 0.4f, 1.0f};
        return skin;
    }

    // The scene: timing service, the model (configured, then created), the canvas with its panel manager
    // and the panels; `settle` runs the first frame (the manager registers and opens the panels).
    void Build(bool settle = true) {
        engine::GameObject::Create("Coroutine Manager")
            ->AddComponent<HolmGames::CoroutineSystem::CoroutineManager>();
        flow = &Gameplay::GameplayController::Instance();
        auto* object = engine::GameObject::Create("Skins");
        object->SetActive(false);
        skins = object->AddComponent<GlobalSkinsProcessor>();
        records = {Record("A", 0.1f), Record("B", 0.4f), Record("C", 0.7f), Record("D", 0.9f)};
        skins->SetEnvironSkinsData(records);
        skins->resources = resources_;
        object->SetActive(true);
        canvas = engine::layout::MakeCanvas("HUD");
        manager = canvas->GetGameObject().AddComponent<engine::panels::PanelManager>();
        panels = SkinPanels::SkinPanelsLayout::BuildPanels(canvas->GetRectTransform(), *manager);
        skins->toTrialPanel = &panels.toTrialPanel->GetGameObject();
        if (settle)
            world.Step(kFrame);
    }

    void Step(double seconds) {
        const auto frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }

    // A level end as the level flow makes it: the event, then its reset (skipped when asked).
    void LevelEnd() {
        Gameplay::GameplayEvents::OnLevelEndAnimationsCompleted.Raise();
        flow->ResetComponents();
    }
    // Resets the bare level flow really ran (it logs that it has no scene to build).
    int Resets() const {
        int count = 0;
        for (const std::string& line : log.Messages(engine::LogType::Error))
            count += line.find("no level set-up without") != std::string::npos ? 1 : 0;
        return count;
    }

    // From the Main stage through the dissolve into the Trial stage (B on trial).
    void IntoTrial() {
        LevelEnd();
        LevelEnd();
        Step(2.5);  // the cover's fade-in, the dissolve's wait and length
    }

    static std::vector<std::string> States(const AnimatorEntryProgressBar& bar) {
        std::vector<std::string> states;
        for (const engine::Ref<engine::Animator>& entry : bar.AnimatorObjects)
            states.push_back(entry.Get() != nullptr ? entry->GetCurrentAnimatorStateInfo(0).name : "gone");
        return states;
    }

    FakeVideos videos;
    Gameplay::GameplayController* flow = nullptr;
    GlobalSkinsProcessor* skins = nullptr;
    std::vector<Skin> records;
    engine::Canvas* canvas = nullptr;
    engine::panels::PanelManager* manager = nullptr;
    SkinPanels::SkinPanelsLayout panels;

private:
    std::shared_ptr<EnvironSkinResources> resources_;
};

}  // namespace gametest
