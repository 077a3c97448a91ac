// Cost of one frame of the engine loop with 1000 objects of 4 components each.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

struct Spin : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};
// Overrides nothing, so it adds a component to each object without adding any work of its own.
struct Idle : engine::Component {};

void BM_FrameLoop(benchmark::State& state) {
    engine::Engine::Reset();
    auto& e = engine::Engine::Get();
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = engine::CreateObject("o");
        // Three of the four components override Update, so Arg(1000) gives 3000 overrides and 1000
        // idle components.
        o.AddComponent<Spin>();
        o.AddComponent<Spin>();
        o.AddComponent<Idle>();
        o.AddComponent<Spin>();
    }
    // This step runs before the timed loop, keeping the first frame after creation out of the
    // measurement.
    e.Step(1.0f / 60.0f);
    for (auto _ : state) e.Step(1.0f / 60.0f);
    state.SetLabel("ns per frame");
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
