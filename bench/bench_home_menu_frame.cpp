// Cost of one frame of the home menu with its living scenery: the whole main scene headless (logic, tweens, the
// canvas' layout and events, and the home scene: the moving sea mesh, wanderers, spinners, clouds, the figure's
// animator), stepped at the driver's fixed 1/60 s on a 540 x 960 screen with nobody touching it. The scene is
// loaded and run for a second outside the timing. Reports the median, the 99th percentile and the worst frame in
// microseconds, the median's and the p99's share of a 16.7 ms frame, and the heap allocations per frame (the
// median, and the share of frames that made none). Frames are timed in the thread's CPU time; the wall-clock p99
// is reported beside it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "FrameSamples.h"
#include "RunnerRound.h"
#include "engine/core/Log.h"

namespace {

// The main scene on its home menu in a fresh data folder, run past its first second.
class HomeMenu {
public:
    HomeMenu() : folder_(std::filesystem::temp_directory_path() / "tavik-bench-home") {
        bench::OpenMainScene(folder_, {540, 960});
        for (int i = 0; i < 60; ++i) engine::Engine::Get().Step(bench::kDt);
    }
    ~HomeMenu() { bench::CloseMainScene(folder_); }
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
    bench::FrameSamples samples(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) samples.Frame(state, [] { engine::Engine::Get().Step(bench::kDt); });
    if (!HomeMenu::OnHome()) state.SkipWithError("the home menu went away while it was measured");
    samples.Report(state);
}
BENCHMARK(BM_HomeMenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
