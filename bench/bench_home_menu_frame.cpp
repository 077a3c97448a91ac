// Cost of one frame of the home menu with its living scenery: the whole main scene headless (logic, tweens, the
// canvas' layout and events, and the home scene: the moving sea mesh, wanderers, spinners, clouds, the figure's
// animator), stepped at the driver's fixed 1/60 s on a 540 x 960 screen with nobody touching it. The scene is
// loaded and run for a second outside the timing. Reports the median, the 99th percentile and the worst frame in
// microseconds, the median's and the p99's share of a 16.7 ms frame, and the heap allocations per frame (the
// median, and the share of frames that made none). Frames are timed in the thread's CPU time; the wall-clock p99
// is reported beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "RunnerRound.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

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

using bench::kDt;
using bench::kFrameBudgetUs;
using bench::Percentile;
using bench::ThreadCpuMicros;

// The main scene on its home menu in a fresh data folder, run past its first second.
class HomeMenu {
public:
    HomeMenu() : folder_(std::filesystem::temp_directory_path() / "tavik-bench-home") {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Set(folder_);
        engine::Settings::Open(folder_ / "settings.db");
        content::RegisterAll();
        engine::Screen::SetSize(540, 960);
        engine::Engine::Get().LoadSceneNow(content::kMainScene);
        for (int i = 0; i < 60; ++i) engine::Engine::Get().Step(kDt);
    }
    ~HomeMenu() {
        engine::Engine::Reset();
        engine::Settings::ResetForTests();
        ResetClassWideState();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    HomeMenu(const HomeMenu&) = delete;
    HomeMenu& operator=(const HomeMenu&) = delete;

    static bool OnHome() {
        auto* panels = MainController::Instance.Get();
        auto* home = panels ? panels->Panel(MainController::kHomePanel) : nullptr;
        return home && home->ActiveInHierarchy();
    }

private:
    std::filesystem::path folder_;
};

void BM_HomeMenuFrame(benchmark::State& state) {
    engine::log::SetEcho(false);
    HomeMenu menu;
    if (!HomeMenu::OnHome()) {
        state.SkipWithError("the main scene did not show its home menu");
        return;
    }
    const auto frames = static_cast<std::size_t>(state.max_iterations);
    std::vector<double> cpu, wall, allocs;
    for (auto* v : {&cpu, &wall, &allocs}) v->reserve(frames);  // the bench itself allocates nothing
    for (auto _ : state) {
        long allocationsBefore = allocations.load(std::memory_order_relaxed);
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ThreadCpuMicros();
        engine::Engine::Get().Step(kDt);
        double cpuUs = ThreadCpuMicros() - cpuStart;
        double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(cpuUs * 1e-6);
        cpu.push_back(cpuUs);
        wall.push_back(wallUs);
        allocs.push_back(static_cast<double>(allocations.load(std::memory_order_relaxed) - allocationsBefore));
    }
    if (!HomeMenu::OnHome()) state.SkipWithError("the home menu went away while it was measured");
    double median = Percentile(cpu, 0.5), p99 = Percentile(cpu, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["worst_us"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["median_share_pct"] = 100.0 * median / kFrameBudgetUs;
    state.counters["p99_share_pct"] = 100.0 * p99 / kFrameBudgetUs;
    state.counters["wall_p99_us"] = Percentile(wall, 0.99);
    double quiet = static_cast<double>(std::count(allocs.begin(), allocs.end(), 0.0));
    state.counters["allocs_median"] = Percentile(allocs, 0.5);
    state.counters["no_alloc_frames_pct"] = 100.0 * quiet / static_cast<double>(allocs.size());
}
BENCHMARK(BM_HomeMenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
