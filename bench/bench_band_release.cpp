// The heaviest frames of play: a band's release (the matching, the squeeze with its mesh re-apply and
// collider rebuild, the band counted) and the frame after it (the band's attach: 153 ray casts against the
// squeezed sponge). The level with the most bands of the committed content is played band after band, each
// band laid on its pair's line and snapped onto its pegs, as the level flow does it; the level is reset and
// played again. Headless, no renderer, the manual clock; CPU time of the thread per frame.
//
//   BM_BandRelease   one band per iteration: iteration time = the release frame. Counters, in microseconds:
//                    release_p50 / release_p99   the release frame
//                    attach_p50 / attach_p99     the frame after it
//                    heaviest_p99                the heavier of the two, per band
//                    bands                       bands per level
// Goal: heaviest_p99 under 1000 (1 ms) on the development machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/log/Logger.h"
#include "engine/prefs/Prefs.h"
#include "game/content/MechanicsContent.h"
#include "game/level/Level.h"
#include "game/level/LevelDataLoader.h"
#include "game/level/LevelTemplates.h"
#include "game/mechanics/BandController.h"
#include "game/mechanics/NodeController.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/Squeezer.h"

namespace {

using engine::Vector3;

// A frame length the timing service's microsecond waits meet exactly, so the attach lands in the next frame.
constexpr double kFrame = 0.016;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs one action in the next frame's Update, as the level flow's input step would.
class FrameActions : public engine::Component {
public:
    std::function<void()> next;
    void Update() override {
        if (next) {
            auto action = std::move(next);
            next = nullptr;
            action();
        }
    }
};

class Table {
public:
    Table() {
        engine::Prefs::Use(engine::PreferenceStore::InMemory());
        content_ = Gameplay::LevelDataLoader::LoadDefault();
        if (!content_)
            throw std::runtime_error("the level content does not load");
        const auto names = Gameplay::LevelTemplates::Register(world_.Templates(), content_);
        catalogue_ = Gameplay::MechanicsContent::Register(world_.Templates(), *content_);
        const auto most =
            std::max_element(content_->levels.begin(), content_->levels.end(),
                             [](const auto& a, const auto& b) { return a.moveCount < b.moveCount; });
        levelTemplate_ = names.levels[static_cast<std::size_t>(most->id)];

        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Tags::MainCamera);
        cameraObject->GetTransform().SetEulerAngles(catalogue_.cameraEuler);
        cameraObject->GetTransform().SetPosition(
            catalogue_.sponges[static_cast<std::size_t>(most->spongeIndex)].gameplayCameraNearPosition);
        cameraObject->AddComponent<engine::Camera>();
        engine::Object::Instantiate(catalogue_.touchAreaTemplate);
        auto* spongeObject = engine::GameObject::Create("Sponge");
        sponges_ = spongeObject->AddComponent<Gameplay::SpongeController>();
        sponges_->spongeTemplates = catalogue_.SpongeTemplates();
        squeezer_ = spongeObject->AddComponent<Gameplay::Squeezer>();
        bands_ = engine::GameObject::Create("Bands")->AddComponent<Gameplay::BandController>();
        bands_->bandTemplate = catalogue_.bandTemplate;
        bands_->bandCuttingTemplate = catalogue_.bandCuttingTemplate;
        nodes_ = engine::GameObject::Create("Nodes")->AddComponent<Gameplay::NodeController>();
        actions_ = engine::GameObject::Create("Actions")->AddComponent<FrameActions>();
        NewAttempt();
        Frames(1.0);  // the first sponge falls in
    }

    int Bands() const { return static_cast<int>(level_->nodes.size() / 2); }

    // The next band of the level: touch-down (untimed), release frame and attach frame (timed).
    void NextBand(double& release, double& attach) {
        if (placed_ == Bands()) {
            InFrame([this] { Reset(); });
            Frames(0.5);
        }
        const Gameplay::Node& node = *level_->nodes[static_cast<std::size_t>(2 * placed_)];
        const Vector3 first = node.Position();
        const Vector3 second = node.TwinNode->Position();
        InFrame([&] {
            nodes_->OnStretchModeDown(first);
            squeezer_->AddNewBulge();
            bands_->OnStretchModeDown(first, level_->BandMaterial);
        });
        Frames(0.1);
        release = Timed([&] {
            nodes_->OnStretchModeUp(second);
            const bool perfect = nodes_->IsErrorZero() && nodes_->CurrentNode1() != nullptr;
            const Vector3 a = perfect ? nodes_->CurrentNode1()->Position() : first;
            const Vector3 b = perfect ? nodes_->CurrentNode2()->Position() : second;
            squeezer_->Squeeze(a, b, perfect);
            bands_->OnStretchModeUp(a, b, perfect);
        });
        attach = Timed(nullptr);
        if (bands_->Bands().back()->IsInitialized())
            throw std::logic_error("the band was not attached in the frame after its release");
        Frames(0.2);
        ++placed_;
    }

private:
    void InFrame(std::function<void()> action) {
        actions_->next = std::move(action);
        world_.Step(kFrame);
    }
    void Frames(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame)
            world_.Step(kFrame);
    }
    double Timed(std::function<void()> action) {
        actions_->next = std::move(action);
        const double begin = ThreadSeconds();
        world_.Step(kFrame);
        return ThreadSeconds() - begin;
    }
    void NewAttempt() {
        if (level_ != nullptr)
            engine::Object::Destroy(&level_->GetGameObject());
        level_ = engine::Object::Instantiate<Gameplay::Level>(levelTemplate_);
        sponges_->GenerateSponge(*level_);
        squeezer_->Initialize(*level_);
        bands_->Initialize();
        nodes_->Initialize(*level_);
        placed_ = 0;
    }
    void Reset() {
        squeezer_->RemoveAllSqueezeInstantly();
        bands_->Reset();
        nodes_->Reset();
        NewAttempt();
    }

    engine::ScopedLogCapture log_;
    engine::World world_{std::make_shared<engine::ManualClock>()};
    std::shared_ptr<const Gameplay::LevelContent> content_;
    Gameplay::MechanicsCatalogue catalogue_;
    std::string levelTemplate_;
    Gameplay::SpongeController* sponges_ = nullptr;
    Gameplay::Squeezer* squeezer_ = nullptr;
    Gameplay::BandController* bands_ = nullptr;
    Gameplay::NodeController* nodes_ = nullptr;
    FrameActions* actions_ = nullptr;
    Gameplay::Level* level_ = nullptr;
    int placed_ = 0;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void BM_BandRelease(benchmark::State& state) {
    Table table;
    std::vector<double> releases;
    std::vector<double> attaches;
    std::vector<double> heaviest;
    for (auto _ : state) {
        double release = 0.0;
        double attach = 0.0;
        table.NextBand(release, attach);
        state.SetIterationTime(release);
        releases.push_back(release);
        attaches.push_back(attach);
        heaviest.push_back(std::max(release, attach));
    }
    constexpr double kMicro = 1e6;
    state.counters["release_p50"] = Percentile(releases, 0.5) * kMicro;
    state.counters["release_p99"] = Percentile(releases, 0.99) * kMicro;
    state.counters["attach_p50"] = Percentile(attaches, 0.5) * kMicro;
    state.counters["attach_p99"] = Percentile(attaches, 0.99) * kMicro;
    state.counters["heaviest_p99"] = Percentile(heaviest, 0.99) * kMicro;
    state.counters["bands"] = table.Bands();
}
BENCHMARK(BM_BandRelease)->UseManualTime()->Iterations(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
