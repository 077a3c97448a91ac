// Cost of one frame of a runner round in progress: the whole main scene headless (logic, physics, tweens, the
// canvas' layout and events), stepped at the driver's fixed 1/60 s while the recorded winning script of level 1
// of world 0 plays. Only frames of the running round count (round state 1); when the round is over the scene is
// loaded afresh outside the timing. Reports the median, the 99th percentile and the worst frame in microseconds,
// the median's and the p99's share of a 16.7 ms frame, the worst frame that built a course segment, and the heap
// allocations per frame (the median, and the share of frames that made none). Frames are timed in the thread's
// CPU time, so a busy machine's preemption does not read as frame cost; the wall-clock p99 is reported beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "RunnerRound.h"
#include "engine/core/Log.h"
#include "game/play/GamePacker.h"
#include "game/play/GameSmashCoin.h"

// Every heap allocation of the program is counted, so the benchmark can tell which frames allocate.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// The counting allocator hands out malloc's memory, which its own operator delete gives back to free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using bench::kFrameBudgetUs;
using bench::Percentile;
using bench::ThreadCpuMicros;

void BM_RunnerRoundFrame(benchmark::State& state) {
    engine::log::SetEcho(false);
    auto script = bench::WinningScript();
    if (!script) {
        state.SkipWithError("the recorded script is missing or malformed");
        return;
    }
    bench::RunnerRound round(*script);
    const auto frames = static_cast<std::size_t>(state.max_iterations);
    std::vector<double> cpu, wall, segmentCpu, allocs;
    for (auto* v : {&cpu, &wall, &segmentCpu, &allocs}) v->reserve(frames);  // the bench itself allocates nothing
    for (auto _ : state) {
        if (!bench::RunnerRound::Running()) {
            state.PauseTiming();
            round.Load();
            state.ResumeTiming();
        }
        auto* mode = dynamic_cast<Qarv::GameSmashCoin*>(Qarv::GamePacker::currentMode.Get());
        float segmentZ = mode ? mode->nextSegmentZ : 0.0f;
        long allocationsBefore = allocations.load(std::memory_order_relaxed);
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ThreadCpuMicros();
        round.Step();
        double cpuUs = ThreadCpuMicros() - cpuStart;
        double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(cpuUs * 1e-6);
        cpu.push_back(cpuUs);
        wall.push_back(wallUs);
        allocs.push_back(static_cast<double>(allocations.load(std::memory_order_relaxed) - allocationsBefore));
        if (mode && Qarv::GamePacker::currentMode.Get() == mode && mode->nextSegmentZ != segmentZ)
            segmentCpu.push_back(cpuUs);
    }
    double median = Percentile(cpu, 0.5), p99 = Percentile(cpu, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["worst_us"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["median_share_pct"] = 100.0 * median / kFrameBudgetUs;
    state.counters["p99_share_pct"] = 100.0 * p99 / kFrameBudgetUs;
    state.counters["wall_p99_us"] = Percentile(wall, 0.99);
    state.counters["segment_frames"] = static_cast<double>(segmentCpu.size());
    state.counters["segment_worst_us"] = segmentCpu.empty() ? 0.0 : Percentile(segmentCpu, 1.0);
    double quiet = static_cast<double>(std::count(allocs.begin(), allocs.end(), 0.0));
    state.counters["allocs_median"] = Percentile(allocs, 0.5);
    state.counters["no_alloc_frames_pct"] = 100.0 * quiet / static_cast<double>(allocs.size());
}
BENCHMARK(BM_RunnerRoundFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
