// Cost of one frame of a runner round in progress: the whole main scene headless (logic, physics, tweens, the
// canvas' layout and events), stepped at the driver's fixed 1/60 s while the recorded winning script of level 1
// of world 0 plays. Only frames of the running round count (round state 1); when the round is over the scene is
// loaded afresh outside the timing. Reports the median and the 99th percentile in microseconds and the
// median's share of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Settings.h"
#include "game/play/GamePacker.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/screens/MainController.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/state/TavikGlobalManager.h"
#include "game/uikit/I18N.h"

namespace {

constexpr float kDt = 0.016667f;
constexpr double kFrameBudgetUs = 1e6 / 60.0;
const std::filesystem::path kScript = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                                      "integration" / "data" / "runner_win_world0_level1.txt";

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
        GlobalHelper::ResetStatics();
        GlobalGameHelper::ResetStatics();
        TavikGlobalConfig::ResetStatics();
        TavikGlobalManager::ResetStatics();
        ScoreManager::ResetStatics();
        PlayerController::ResetStatics();
        MainController::ResetStatics();
        Qarv::GamePacker::ResetStatics();
        Qarv::RoundServices::Reset();
        Qarv::RoundSounds::Set(nullptr);
        Velmar::I18N::ResetClassState();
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
    std::vector<double> micros;
    for (auto _ : state) {
        if (Round::State() != 1) {
            state.PauseTiming();
            round.Load();
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        round.Step();
        auto end = std::chrono::steady_clock::now();
        double us = std::chrono::duration<double, std::micro>(end - start).count();
        state.SetIterationTime(us * 1e-6);
        micros.push_back(us);
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["median_share_pct"] = 100.0 * at(0.5) / kFrameBudgetUs;
    state.counters["p99_share_pct"] = 100.0 * at(0.99) / kFrameBudgetUs;
}
BENCHMARK(BM_RunnerRoundFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
