#pragma once
// A runner round in progress for the benchmarks: the whole main scene headless (logic, physics, tweens, the
// canvas' layout and events), stepped at the driver's fixed 1/60 s while the recorded winning script of level 1
// of world 0 plays. Load() runs the frames up to the round (round state 1) outside any timing; when the round is
// over a benchmark loads it afresh. Also the two measures the benchmarks share.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/Content.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Time.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileRead.h"
#include "engine/store/Settings.h"
#include "game/net/ClassWideState.h"
#include "game/screens/MainController.h"

namespace bench {

inline constexpr float kDt = 0.016667f;
inline constexpr double kFrameBudgetUs = 1e6 / 60.0;

inline double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// The q-quantile (0..1) of `values`, which it sorts.
inline double Percentile(std::vector<double>& values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

// The recorded taps that win level 1 of world 0, taken on the window's portrait 540 x 960 screen; nullopt when
// the file is missing or malformed.
inline std::optional<std::vector<engine::ScriptedInput>> WinningScript() {
    static const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                                              "integration" / "data" / "runner_win_world0_level1.txt";
    auto text = engine::ReadWholeFile(file);
    engine::InputScriptError error;
    return text ? engine::ParseInputScript(*text, &error) : std::nullopt;
}

// A fresh data folder at `folder` and the main scene loaded on a `screen`-sized screen, nothing stepped yet.
inline void OpenMainScene(const std::filesystem::path& folder, glm::ivec2 screen) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
    engine::Settings::Open(folder / "settings.db");
    content::RegisterAll();
    engine::Screen::SetSize(screen.x, screen.y);
    engine::Engine::Get().LoadSceneNow(content::kMainScene);
}

// Everything OpenMainScene made gone again, the data folder too.
inline void CloseMainScene(const std::filesystem::path& folder) {
    engine::Engine::Reset();
    engine::Input::Reset();
    engine::Settings::ResetForTests();
    ResetClassWideState();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// The round is reached on the script's own 540 x 960 screen, so its presses find the menu's buttons; it then
// runs on a `screen`-sized one, the rest of the script's taps placed at the same fractions of it.
class RunnerRound {
public:
    static constexpr glm::ivec2 kScriptScreen{540, 960};

    explicit RunnerRound(const std::vector<engine::ScriptedInput>& script, glm::ivec2 screen = kScriptScreen,
                         std::string folderName = "tavik-bench-runner")
        : script_(script), screen_(screen), folder_(std::filesystem::temp_directory_path() / folderName) {
        Load();
    }
    ~RunnerRound() {
        Clear();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    RunnerRound(const RunnerRound&) = delete;
    RunnerRound& operator=(const RunnerRound&) = delete;

    // A fresh data folder and main scene, stepped until the round runs.
    void Load() {
        Clear();
        OpenMainScene(folder_, kScriptScreen);
        player_.emplace(script_);
        while (!Running() && engine::Time::FrameCount() < 600) Step();
        if (screen_ == kScriptScreen) return;
        Step();  // the last press's release
        std::vector<engine::ScriptedInput> rest;
        for (auto entry : script_) {
            if (entry.time <= engine::Time::UnscaledNow()) continue;
            entry.x *= static_cast<float>(screen_.x) / static_cast<float>(kScriptScreen.x);
            entry.y *= static_cast<float>(screen_.y) / static_cast<float>(kScriptScreen.y);
            rest.push_back(entry);
        }
        player_.emplace(std::move(rest));
        engine::Screen::SetSize(screen_.x, screen_.y);
    }
    // One frame: the script's input due by its end, then the engine's step.
    void Step() {
        player_->Feed(engine::Time::UnscaledNow() + kDt, engine::Screen::Height());
        engine::Engine::Get().Step(kDt);
    }
    static bool Running() {
        auto* panels = MainController::Instance.Get();
        return panels && panels->gameState == 1;
    }

private:
    static void Clear() {
        engine::Engine::Reset();
        engine::Input::Reset();
        engine::Settings::ResetForTests();
        ResetClassWideState();
    }

    const std::vector<engine::ScriptedInput>& script_;
    glm::ivec2 screen_;
    std::filesystem::path folder_;
    std::optional<engine::InputScriptPlayer> player_;
};

}  // namespace bench
