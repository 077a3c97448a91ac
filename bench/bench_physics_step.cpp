// Cost of one physics step for piles of 50, 300 and 1000 boxes dropped on a floor, in microseconds per step.
// Each run builds a fresh pile and times its first 300 steps: the falling, landing and piling, while every body is
// awake and most are in contact (the expensive part; piles at rest sleep and cost little).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

void BuildPile(int count) {
    engine::Engine::Reset();
    auto& floor = engine::CreateObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>(glm::vec3(60, 1, 60));
    const int side = 10;
    for (int i = 0; i < count; ++i) {
        auto& box = engine::CreateObject("box");
        int layer = i / (side * side), cell = i % (side * side);
        // Odd layers are shifted half a cell so boxes land on edges and corners, not neatly on each other.
        float shift = (layer % 2) * 0.5f;
        box.transform().SetPosition({(static_cast<float>(cell % side) - 4.5f + shift) * 1.5f,
                                     1.0f + static_cast<float>(layer) * 1.5f,
                                     (static_cast<float>(cell / side) - 4.5f + shift) * 1.5f});
        box.transform().SetEulerAngles({static_cast<float>(i * 7 % 40), static_cast<float>(i * 13 % 90), 0});
        box.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
        box.AddComponent<engine::Rigidbody>();
    }
    engine::PhysicsWorld::Get().SyncTransforms();
}

void BM_PhysicsStep(benchmark::State& state) {
    BuildPile(static_cast<int>(state.range(0)));
    auto& world = engine::PhysicsWorld::Get();
    for (auto _ : state) world.Step();
    state.SetLabel("us per step, bodies awake");
    engine::Engine::Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(50)->Arg(300)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
