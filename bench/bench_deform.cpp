// Re-applying k bulge modifiers (k = 1, 2, 4, 8) to the sponge mesh (about 10,000 vertices), each laid as
// the game lays a band, against one plain copy of the same vertex buffer timed in the same run. Goal: a
// re-apply of k bulges costs no more than a few copies.
//
//   BM_CopyVertexBuffer      the plain copy (the yardstick)
//   BM_ReapplyBulges/k       DeformedObject::ApplyModifiers with k bulges, the same settings every time
//   BM_ReapplyToggled/k      the same, the last band taken off and put back at alternate applies, as a
//                            band's release and its undo do: the result changes by one band's groove;
//                            copies_band_on / copies_band_off time the two kinds of apply apart
//   Counters                 ns_per_vertex_modifier  time / (vertices x k)
//                            copies                  time / the yardstick's time
//                            copies_per_modifier     copies / k

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/deform/Deform.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

// The gizmo of a band from first to second across the sponge, old squeeze settings (see the squeezer).
void LayBand(engine::BulgeModifier& bulge, Vector3 first, Vector3 second) {
    Vector3 end = first.x > second.x ? first : second;
    Vector3 start = first.x > second.x ? second : first;
    end.y = start.y = 0.0f;
    const Vector3 along = start - end;
    float angle = Vector3::Angle(Vector3::Forward(), along);
    if (Vector3::Cross(Vector3::Forward(), along).y < 0.0f)
        angle = -angle;
    const Vector3 direction = along.Normalized();
    const Vector3 foot = start - direction * Vector3::Dot(start, direction);
    const float side = (foot.x < 0.0f ? 1.0f : -1.0f) * (angle < -90.0f ? -1.0f : 1.0f);
    bulge.SetGizmoPosition({foot.Magnitude() * 0.1f * side, 0.0f, 0.0f});
    bulge.SetGizmoRotation({0.0f, angle, 0.0f});
    bulge.SetAmount({0.0f, -4.5f, -5.0f * 0.8f});
    bulge.SetFalloff({40.0f, 0.0f, 0.0f});
    bulge.SetGizmoScale({0.1f, 0.1f, 0.1f});
}

// Eight bands of a level, in every direction across the block.
const Vector3 kBands[][2] = {
    {{-4, 0, -1}, {4, 0, 0.5f}},     {{-1, 0, -3}, {0.5f, 0, 3}},     {{-4, 0, 1}, {4, 0, 1.2f}},
    {{1.5f, 0, -3}, {2.2f, 0, 3}},   {{-4, 0, -2}, {3, 0, 2.5f}},     {{-3, 0, 2.5f}, {4, 0, -1.5f}},
    {{-2.2f, 0, 3}, {-1.8f, 0, -3}}, {{-4, 0, -0.3f}, {4, 0, -0.2f}},
};

// Nanoseconds of one copy of the sponge's vertex buffer: the best of several timed batches, so that a
// stray interruption does not count.
double CopyNanoseconds(const std::vector<Vector3>& source, std::vector<Vector3>& target) {
    constexpr int kBatch = 200;
    double best = 1e300;
    for (int round = 0; round < 25; ++round) {
        const auto begin = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            std::copy(source.begin(), source.end(), target.begin());
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
        const std::chrono::duration<double, std::nano> spent = Clock::now() - begin;
        best = std::min(best, spent.count() / kBatch);
    }
    return best;
}

const std::shared_ptr<engine::Mesh>& SpongeMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::ProceduralMesh::RoundedBox();
    return mesh;
}

double YardstickNanoseconds() {
    static const double nanoseconds = [] {
        const std::vector<Vector3>& source = SpongeMesh()->Vertices();
        std::vector<Vector3> target(source.size());
        return CopyNanoseconds(source, target);
    }();
    return nanoseconds;
}

void BM_CopyVertexBuffer(benchmark::State& state) {
    const std::vector<Vector3>& source = SpongeMesh()->Vertices();
    std::vector<Vector3> target(source.size());
    for (auto _ : state) {
        std::copy(source.begin(), source.end(), target.begin());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = static_cast<double>(source.size());
    state.counters["yardstick_ns"] = YardstickNanoseconds();
}
BENCHMARK(BM_CopyVertexBuffer);

void ReapplyBulges(benchmark::State& state, bool toggleLast) {
    const auto bulges = static_cast<int>(state.range(0));
    engine::World world{std::make_shared<engine::ManualClock>()};
    engine::GameObject* sponge = engine::GameObject::Create("sponge");
    sponge->AddComponent<engine::MeshFilter>()->SetSharedMesh(SpongeMesh());
    sponge->AddComponent<engine::MeshRenderer>();
    auto* deformed = sponge->AddComponent<engine::DeformedObject>();
    for (int i = 0; i < bulges; ++i)
        LayBand(*sponge->AddComponent<engine::BulgeModifier>(), kBands[i][0], kBands[i][1]);
    deformed->ApplyModifiers();  // the first apply takes the mesh and precomputes
    engine::BulgeModifier* last = sponge->GetComponents<engine::BulgeModifier>().back();

    // Toggled: each apply timed alone, the ones that put the band back apart from the ones that took it off.
    double spentOn = 0.0;
    double spentOff = 0.0;
    const auto begin = Clock::now();
    for (auto _ : state) {
        if (toggleLast)
            last->SetEnabled(!last->Enabled());
        const auto applyBegin = Clock::now();
        deformed->ApplyModifiers();
        benchmark::DoNotOptimize(deformed->Mesh()->Vertices().data());
        if (toggleLast) {
            const std::chrono::duration<double, std::nano> apply = Clock::now() - applyBegin;
            (last->Enabled() ? spentOn : spentOff) += apply.count();
        }
    }
    const std::chrono::duration<double, std::nano> spent = Clock::now() - begin;
    const auto iterations = static_cast<double>(state.iterations());
    const double perApply = spent.count() / iterations;
    const double vertices = static_cast<double>(SpongeMesh()->VertexCount());
    state.counters["ns_per_vertex_modifier"] = perApply / (vertices * bulges);
    state.counters["copies"] = perApply / YardstickNanoseconds();
    state.counters["copies_per_modifier"] = perApply / YardstickNanoseconds() / bulges;
    if (toggleLast && state.iterations() >= 2) {
        // The band starts laid, so the first apply takes it off.
        const double offApplies = std::ceil(iterations / 2.0);
        const double onApplies = std::floor(iterations / 2.0);
        state.counters["copies_band_on"] = spentOn / onApplies / YardstickNanoseconds();
        state.counters["copies_band_off"] = spentOff / offApplies / YardstickNanoseconds();
    }
}

void BM_ReapplyBulges(benchmark::State& state) {
    ReapplyBulges(state, false);
}
BENCHMARK(BM_ReapplyBulges)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_ReapplyToggled(benchmark::State& state) {
    ReapplyBulges(state, true);
}
BENCHMARK(BM_ReapplyToggled)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
