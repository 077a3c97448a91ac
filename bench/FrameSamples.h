#pragma once
// What the frame benchmarks share: a counting allocator, so they can tell which frames allocate, and the frame
// samples they take (thread CPU time, wall time, allocations) with the counters they report from them. Include it
// in one source file of a benchmark program only: it replaces the program's operator new and delete.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "RunnerRound.h"

namespace bench {
inline std::atomic<long> allocations{0};
}  // namespace bench

// The counting allocator hands out malloc's memory, which its own operator delete gives back to free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace bench {

class FrameSamples {
public:
    explicit FrameSamples(std::size_t frames) {
        for (auto* v : {&cpu_, &wall_, &allocs_}) v->reserve(frames);  // sampling itself allocates nothing
    }
    // Times `step` as one frame, reports its CPU time as the iteration's, and returns it in microseconds.
    template <class Step>
    double Frame(benchmark::State& state, Step&& step) {
        long allocationsBefore = allocations.load(std::memory_order_relaxed);
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ThreadCpuMicros();
        step();
        double cpuUs = ThreadCpuMicros() - cpuStart;
        double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(cpuUs * 1e-6);
        cpu_.push_back(cpuUs);
        wall_.push_back(wallUs);
        allocs_.push_back(static_cast<double>(allocations.load(std::memory_order_relaxed) - allocationsBefore));
        return cpuUs;
    }
    // The median, p99 and worst frame, their shares of a 60 Hz frame, the wall-clock p99, and the allocations.
    void Report(benchmark::State& state) {
        if (cpu_.empty()) return;
        double median = Percentile(cpu_, 0.5), p99 = Percentile(cpu_, 0.99);
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["worst_us"] = *std::max_element(cpu_.begin(), cpu_.end());
        state.counters["median_share_pct"] = 100.0 * median / kFrameBudgetUs;
        state.counters["p99_share_pct"] = 100.0 * p99 / kFrameBudgetUs;
        state.counters["wall_p99_us"] = Percentile(wall_, 0.99);
        double quiet = static_cast<double>(std::count(allocs_.begin(), allocs_.end(), 0.0));
        state.counters["allocs_median"] = Percentile(allocs_, 0.5);
        state.counters["no_alloc_frames_pct"] = 100.0 * quiet / static_cast<double>(allocs_.size());
    }

private:
    std::vector<double> cpu_, wall_, allocs_;
};

}  // namespace bench
