// Cost of one frame of a runner round in progress: the whole main scene headless (logic, physics, tweens, the
// canvas' layout and events), stepped at the driver's fixed 1/60 s while the recorded winning script of level 1
// of world 0 plays. Only frames of the running round count (round state 1); when the round is over the scene is
// loaded afresh outside the timing. Reports the median and the 99th percentile in microseconds and their
// share of a 16.7 ms frame. Frames are timed in the thread's CPU time, so a busy machine's preemption does not
// read as frame cost; the wall-clock p99 is reported beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "content/Content.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/FileRead.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Settings.h"
#include "game/net/ClassWideState.h"
#include "game/screens/MainController.h"

namespace {

constexpr float kDt = 0.016667f;
constexpr double kFrameBudgetUs = 1e6 / 60.0;
const std::filesystem::path kScript = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                                      "integration" / "data" / "runner_win_world0_level1.txt";

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

double Percentile(std::vector<double>& values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

class Round {
public:
    explicit Round(const std::vector<engine::ScriptedInput>& script) : script_(script) {
        folder_ = std::filesystem::temp_directory_path() / "tavik-bench-runner";
        Load();
    }
    ~Round() {
        Clear();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Frames until the round runs (outside the timing).
    void Load() {
        Clear();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Set(folder_);
        engine::Settings::Open(folder_ / "settings.db");
        content::RegisterAll();
        engine::Engine::Get().LoadSceneNow(content::kMainScene);
        player_.emplace(script_);
        while (State() != 1 && engine::Time::FrameCount() < 600) Step();
    }
    void Step() {
        player_->Feed(engine::Time::UnscaledNow() + kDt, engine::Screen::Height());
        engine::Engine::Get().Step(kDt);
    }
    static int State() {
        auto* panels = MainController::Instance.Get();
        return panels ? panels->gameState : 0;
    }

private:
    static void Clear() {
        engine::Engine::Reset();
        engine::Input::Reset();
        engine::Settings::ResetForTests();
        ResetClassWideState();
    }
    const std::vector<engine::ScriptedInput>& script_;
    std::filesystem::path folder_;
    std::optional<engine::InputScriptPlayer> player_;
};

void BM_RunnerRoundFrame(benchmark::State& state) {
    engine::log::SetEcho(false);
    auto text = engine::ReadWholeFile(kScript);
    engine::InputScriptError error;
    auto script = text ? engine::ParseInputScript(*text, &error) : std::nullopt;
    if (!script) {
        state.SkipWithError("the recorded script is missing or malformed");
        return;
    }
    Round round(*script);
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        if (Round::State() != 1) {
            state.PauseTiming();
            round.Load();
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ThreadCpuMicros();
        round.Step();
        double cpuUs = ThreadCpuMicros() - cpuStart;
        double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(cpuUs * 1e-6);
        cpu.push_back(cpuUs);
        wall.push_back(wallUs);
    }
    double median = Percentile(cpu, 0.5), p99 = Percentile(cpu, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["median_share_pct"] = 100.0 * median / kFrameBudgetUs;
    state.counters["p99_share_pct"] = 100.0 * p99 / kFrameBudgetUs;
    state.counters["wall_p99_us"] = Percentile(wall, 0.99);
}
BENCHMARK(BM_RunnerRoundFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
