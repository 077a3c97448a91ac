#pragma once
// The main scene played in the test process the way the headless driver plays it: a fresh data folder, the
// game's content, then frames of a fixed time step with taps pushed as the input script would push them. A run
// records the frames it tapped on, so it can write them out as an input script that replays the same run in
// the real binary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Time.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Settings.h"
#include "game/play/GamePacker.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/screens/MainController.h"
#include "game/state/StateFixture.h"
#include "game/uikit/I18N.h"
#include "support/TempDir.h"

namespace runner_test {

// The driver's frame time.
inline constexpr float kDt = 0.016667f;
// The recorded input scripts that win and lose level 1 of world 0 (RunnerCourseTest writes them), which the
// integration tests feed the real binary.
inline const std::filesystem::path kScriptDir =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "integration" / "data";
inline constexpr const char* kWinScript = "runner_win_world0_level1.txt";
inline constexpr const char* kLossScript = "runner_loss_world0_level1.txt";
// Screen points (top-left origin, as input scripts write them) of the play button and of the play field.
inline constexpr float kPlayX = 270, kPlayY = 450;
// Between the help's card and its finger, clear of every button.
inline constexpr float kFieldX = 270, kFieldY = 620;

inline void ResetEverything() {
    engine::Engine::Reset();
    engine::Input::Reset();
    ResetGameState();
}

class MainSceneRun {
public:
    // A fresh data folder; world and level are put in place before the scene loads.
    MainSceneRun(int world, int level) {
        ResetEverything();
        engine::Settings::ResetForTests();
        engine::DataFolder::Set(dir_.Path());
        EXPECT_TRUE(engine::Settings::Open(dir_ / "settings.db"));
        engine::Settings::SetInt(PlayerController::kWorldKey, world);
        engine::Settings::Save();
        if (level > 1) GlobalHelper::SaveLevelRecord(world, level, level, 0, 1);
        content::RegisterAll();
        engine::Engine::Get().LoadSceneNow(content::kMainScene);
    }
    ~MainSceneRun() {
        ResetEverything();
        engine::Settings::ResetForTests();
        engine::DataFolder::Set({});
    }
    MainSceneRun(const MainSceneRun&) = delete;
    MainSceneRun& operator=(const MainSceneRun&) = delete;

    // One frame; with `tap` a tap at the screen point starts on it (press now, release on the next frame).
    void Frame(bool tap = false, float x = kFieldX, float y = kFieldY) {
        if (releasePending_) {
            Push(engine::InputEvent::Type::PointerUp, releaseAt_);
            releasePending_ = false;
        }
        if (tap) {
            releaseAt_ = {x, static_cast<float>(engine::Screen::Height()) - y};
            Push(engine::InputEvent::Type::PointerDown, releaseAt_);
            releasePending_ = true;
            taps_.push_back({frame_, x, y});
        }
        engine::Engine::Get().Step(kDt);
        ++frame_;
    }
    bool CanTap() const { return !releasePending_; }

    // Plays an input script the way the headless driver does, frame by frame, until `done` answers true after a
    // frame or `maxFrames` have run. Returns whether `done` was reached.
    bool PlayScript(const std::string& text, int maxFrames, const std::function<bool()>& done) {
        engine::InputScriptError error;
        auto entries = engine::ParseInputScript(text, &error);
        EXPECT_TRUE(entries) << "line " << error.line << ": " << error.message;
        if (!entries) return false;
        engine::InputScriptPlayer player(std::move(*entries));
        for (int f = 0; f < maxFrames; ++f) {
            player.Feed(engine::Time::UnscaledNow() + kDt, engine::Screen::Height());
            engine::Engine::Get().Step(kDt);
            ++frame_;
            if (done()) return true;
        }
        return false;
    }
    int FrameIndex() const { return frame_; }

    // The play button, then frames until the round waits for its first tap.
    void StartRound() {
        for (int i = 0; i < 5; ++i) Frame();
        Frame(true, kPlayX, kPlayY);
        for (int i = 0; i < 3; ++i) Frame();
        ASSERT_EQ(GameState(), 2) << "the play button did not start a round";
    }

    static Qarv::GameSmashCoin* Mode() {
        return dynamic_cast<Qarv::GameSmashCoin*>(Qarv::GamePacker::currentMode.Get());
    }
    static int GameState() {
        auto* panels = MainController::Instance.Get();
        return panels ? panels->gameState : 0;
    }
    static int Score() {
        auto* scores = ScoreManager::Instance.Get();
        return scores ? scores->GetScore() : 0;
    }
    static bool Won() {
        auto* pc = PlayerController::Instance.Get();
        return pc && pc->roundWon == 1;
    }

    // The taps of this run as an input script: each entry falls due in the frame the tap was made in.
    std::string Script() const {
        std::string text = "# " + std::to_string(taps_.size()) + " taps, frames of " + std::to_string(kDt) + " s\n";
        for (const auto& t : taps_) {
            char line[96];
            std::snprintf(line, sizeof line, "%.4f tap %.0f %.0f\n", (t.frame + 0.5) * kDt, t.x, t.y);
            text += line;
        }
        return text;
    }
    const TempDir& Dir() const { return dir_; }

private:
    struct Tap {
        int frame;
        float x, y;
    };
    static void Push(engine::InputEvent::Type type, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.position = at;
        engine::Input::Push(e);
    }

    TempDir dir_;
    int frame_ = 0;
    bool releasePending_ = false;
    glm::vec2 releaseAt_{0.0f};
    std::vector<Tap> taps_;
};

}  // namespace runner_test
