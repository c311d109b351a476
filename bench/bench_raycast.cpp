// One band's attach pass against the sponge: up to 153 ray casts (51 heights x 2 sideways rays for the
// width, 51 downward rays for the thickness) against the deformed sponge's mesh collider, after the
// collider was rebaked from the deformed mesh. Goal: under 0.5 ms per pass.
//
//   BM_AttachPassRays              the 153 casts alone
//   BM_AttachPassAfterRebuild      rebaking the collider (a refit: same triangles, moved vertices), then the
//   casts BM_ColliderRebuild             the refit alone BM_ColliderFullBuild           a new tree from
//   scratch (what a new sponge mesh costs)

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/physics/FlatCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::Vector3;

// A scene like the game's: the sponge (about 10,000 vertices) with three grooves pressed in, on the
// "Sponge" layer, over the touch area.
struct SpongeScene {
    SpongeScene() {
        engine::GameObject* touch = engine::GameObject::Create("touch area");
        touch->SetLayer(engine::LayerMask::NameToLayer("TouchArea"));
        touch->AddComponent<engine::FlatCollider>()->SetSize({40, 40});

        engine::GameObject* sponge = engine::GameObject::Create("sponge");
        sponge->SetLayer(engine::LayerMask::NameToLayer("Sponge"));
        mesh = engine::ProceduralMesh::RoundedBox();
        sponge->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        collider = sponge->AddComponent<engine::MeshCollider>();

        std::vector<Vector3> vertices = mesh->Vertices();
        const Vector3 lines[][2] = {
            {{-4, 0, -1}, {4, 0, 0.5f}}, {{-1, 0, -3}, {0.5f, 0, 3}}, {{-4, 0, 1}, {4, 0, 1.2f}}};
        for (const auto& line : lines) {
            const Vector3 along = (line[1] - line[0]).Normalized();
            for (Vector3& v : vertices) {
                const Vector3 flat{v.x - line[0].x, 0.0f, v.z - line[0].z};
                const float off = (flat - along * Vector3::Dot(flat, along)).Magnitude();
                const float press = 0.35f * std::exp(-off * off * 20.0f);
                v.y -= press * v.y;  // squeezed towards the middle, top and bottom alike
            }
        }
        mesh->SetVertices(vertices);
        mesh->RecalculateNormals();
        collider->Rebuild();
    }

    // The attach pass of a band released from `first` to `second`; returns the hits, so nothing is elided.
    int AttachPass(Vector3 first, Vector3 second) const {
        const int mask = engine::LayerMask::GetMask("Sponge");
        const Vector3 u = (second - first).Normalized();
        const Vector3 farFirst = first - u * 1000.0f;
        const Vector3 farSecond = second + u * 1000.0f;
        int hits = 0;
        engine::RaycastHit a;
        engine::RaycastHit b;
        for (float h = 1.0f; h > 0.0f; h -= 0.02f) {
            const bool hitA =
                engine::Physics::Raycast({farFirst.x, h, farFirst.z}, u, engine::Mathf::Infinity, mask, &a);
            const bool hitB = engine::Physics::Raycast({farSecond.x, h, farSecond.z}, -u,
                                                       engine::Mathf::Infinity, mask, &b);
            hits += (hitA ? 1 : 0) + (hitB ? 1 : 0);
        }
        const Vector3 step = (second - first) / 50.0f;
        for (int i = 0; i <= 50; ++i) {
            const Vector3 sample = first + step * static_cast<float>(i) + Vector3{0, 2, 0};
            hits +=
                engine::Physics::Raycast(sample, Vector3::Down(), engine::Mathf::Infinity, mask, &a) ? 1 : 0;
        }
        return hits;
    }

    engine::World world{std::make_shared<engine::ManualClock>()};
    std::shared_ptr<engine::Mesh> mesh;
    engine::MeshCollider* collider = nullptr;
};

const Vector3 kFirst{-4.0f, 0.0f, -0.6f};
const Vector3 kSecond{4.2f, 0.0f, 0.9f};

void BM_AttachPassRays(benchmark::State& state) {
    SpongeScene scene;
    int hits = 0;
    for (auto _ : state) {
        hits = scene.AttachPass(kFirst, kSecond);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.counters["vertices"] = scene.mesh->VertexCount();
    state.counters["triangles"] = scene.mesh->TriangleCount();
}
BENCHMARK(BM_AttachPassRays)->Unit(benchmark::kMicrosecond);

void BM_AttachPassAfterRebuild(benchmark::State& state) {
    SpongeScene scene;
    for (auto _ : state) {
        scene.collider->Rebuild();
        benchmark::DoNotOptimize(scene.AttachPass(kFirst, kSecond));
    }
}
BENCHMARK(BM_AttachPassAfterRebuild)->Unit(benchmark::kMicrosecond);

void BM_ColliderRebuild(benchmark::State& state) {
    SpongeScene scene;
    for (auto _ : state) {
        scene.collider->Rebuild();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColliderRebuild)->Unit(benchmark::kMicrosecond);

void BM_ColliderFullBuild(benchmark::State& state) {
    SpongeScene scene;
    for (auto _ : state) {
        scene.collider->SetSharedMesh(scene.mesh);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ColliderFullBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
