// The real binary, headless from "MainScene" with a fresh data folder, plays level 1 of world 0 from an input
// script of taps: one script wins it (and the progress is on disk afterwards), another runs into a deadly
// object. It starts there, not at the intro, because the scripts' times count from that scene's start. The
// scripts were recorded from the content tests' autopilot; RunnerCourseTest replays them in the test process and
// says when they must be written anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/FileRead.h"
#include "engine/store/Settings.h"
#include "support/RunTavik.h"
#include "support/StoredSettings.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "data";

RunResult PlayScript(const TempDir& data, const char* script) {
    return RunTavik("--headless --scene MainScene --frames 4200 --fixed-dt 0.016667 --data-dir " +
                    data.Path().string() + " --input " + (kScripts / script).string());
}

TEST(RunnerRun, AScriptedRunWinsTheFirstLevelAndTheRecordIsSaved) {
    TempDir data;
    RunResult r = PlayScript(data, "runner_win_world0_level1.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("runner round: world 0 level 1 target 550")) << r.output;
    EXPECT_TRUE(r.Has("runner off")) << r.output;
    EXPECT_TRUE(r.Has("collected item")) << r.output;
    EXPECT_TRUE(r.Has("round 1 won: world 0 level 1")) << r.output;
    EXPECT_FALSE(r.Has("deadly")) << r.output;
    EXPECT_TRUE(r.Has("after 4200 frames in scene MainScene")) << r.output;
    // World 0 now stands at level 2 with level 2 open, and one level was won for the first time.
    auto progress = engine::ReadWholeFile(data / "TavikLevelData.txt");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->substr(0, 6), "2,2,0,");
    EXPECT_EQ(StoredInt(data / "settings.db", "TotalLevel"), 1);
}

TEST(RunnerRun, AWonLevelSurvivesLosingTheSettings) {
    for (bool garbage : {false, true}) {
        SCOPED_TRACE(garbage ? "settings overwritten" : "settings deleted");
        TempDir data;
        ASSERT_EQ(PlayScript(data, "runner_win_world0_level1.txt").exitCode, 0);
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(data / ("settings.db" + std::string(suffix)));
        if (garbage) std::ofstream(data / "settings.db") << std::string(5000, '#');
        RunResult r = RunTavik("--headless --frames 60 --data-dir " + data.Path().string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(engine::ReadWholeFile(data / "TavikLevelData.txt").value_or("").substr(0, 6), "2,2,0,");
        EXPECT_FALSE(std::filesystem::exists(data / "TavikLevelData.txt.bad")) << r.output;
        EXPECT_TRUE(r.Has("the digest kept beside it matches")) << r.output;
    }
}

TEST(RunnerRun, AScriptedRunIntoADeadlyObjectLosesTheRound) {
    TempDir data;
    RunResult r = PlayScript(data, "runner_loss_world0_level1.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("runner hit a deadly object")) << r.output;
    EXPECT_TRUE(r.Has("round 1 lost: world 0 level 1")) << r.output;
    EXPECT_TRUE(r.Has("result panel: lost")) << r.output;
    EXPECT_FALSE(r.Has("won")) << r.output;
    auto progress = engine::ReadWholeFile(data / "TavikLevelData.txt");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->substr(0, 6), "1,1,1,");  // one attempt at the frontier, no progress
    EXPECT_EQ(StoredInt(data / "settings.db", "TotalLevel"), -1);
}

}  // namespace
