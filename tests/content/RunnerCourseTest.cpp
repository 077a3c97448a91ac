// The runner worlds played through the main scene by a steady automatic player, as the tuning was chosen.
//
// The two input scripts the integration test feeds the real binary come from here: a run of the autopilot that
// wins level 1 of world 0 and one that plays to lose there. TAVIK_WRITE_RUNNER_SCRIPTS=1 writes them anew (after
// a change of the course, its tuning or the physics); the replay test below says when that is due.
// TAVIK_RUNNER_SURVEY=1 plays the survey the tuning came from; TAVIK_TAP, TAVIK_VMIN, TAVIK_VMAX, TAVIK_SPIN
// and TAVIK_PROP try other values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "MainSceneRun.h"
#include "RunnerAutopilot.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileRead.h"
#include "game/play/GameSmashCoinCnf.h"

using namespace runner_test;

namespace {

struct Outcome {
    bool won = false;
    bool lost = false;
    int score = 0;
    float seconds = 0.0f;
    std::string script;
};

float EnvOr(const char* name, float fallback) {
    const char* v = std::getenv(name);
    return v ? std::strtof(v, nullptr) : fallback;
}

void OverrideTuning() {
    auto* cnf = Qarv::GameSmashCoinCnf::Instance.Get();
    if (!cnf) return;
    cnf->tapForce = EnvOr("TAVIK_TAP", cnf->tapForce);
    cnf->speedRange.x = EnvOr("TAVIK_VMIN", cnf->speedRange.x);
    cnf->speedRange.y = EnvOr("TAVIK_VMAX", cnf->speedRange.y);
    cnf->minSpin = EnvOr("TAVIK_SPIN", cnf->minSpin);
    cnf->propChance = EnvOr("TAVIK_PROP", cnf->propChance);
}

// One round of `world` at `level` with the autopilot, for at most `seconds` or until the round ends.
// `delay` frames before the play button shift the course's spin against the physics steps, as a player's
// reaction would.
Outcome Play(int world, int level, float seconds, bool seekDeadly = false, int delay = 0) {
    MainSceneRun run(world, level);
    run.Frame();  // the level content is in place after the first frame
    OverrideTuning();
    for (int i = 0; i < delay; ++i) run.Frame();
    run.StartRound();
    RunnerAutopilot pilot;
    pilot.seekDeadly = seekDeadly;
    int start = run.FrameIndex();
    int frames = static_cast<int>(seconds / kDt);
    for (int i = 0; i < frames && MainSceneRun::GameState() > 0; ++i)
        run.Frame(run.CanTap() && pilot.Decide(run.FrameIndex()));
    Outcome out;
    out.won = MainSceneRun::Won();
    out.lost = MainSceneRun::GameState() < 0 && !out.won;
    out.score = MainSceneRun::Score();
    out.seconds = static_cast<float>(run.FrameIndex() - start) * kDt;
    out.script = run.Script();
    return out;
}

// Replays an input script the way the headless driver does; returns the round's end.
Outcome Replay(const std::string& text, int maxFrames) {
    Outcome out;
    MainSceneRun run(0, 1);
    bool started = false;
    run.PlayScript(text, maxFrames, [&] {
        started = started || MainSceneRun::GameState() > 0;
        return started && MainSceneRun::GameState() < 0;
    });
    out.won = MainSceneRun::Won();
    out.lost = started && MainSceneRun::GameState() < 0 && !out.won;
    out.score = MainSceneRun::Score();
    return out;
}

TEST(RunnerCourse, ASteadyPlayerWinsTheFirstLevelAndNotLevelTwentyInThatTime) {
    Outcome first = Play(0, 1, 120.0f);
    ASSERT_TRUE(first.won) << "score " << first.score << " after " << first.seconds << " s";
    EXPECT_GE(first.score, Qarv::GameSmashCoin::TargetFor(1));
    // Level 20 runs the same kind of course to 1500 points: in the time level 1 took it is far from done.
    Outcome twentieth = Play(0, 20, first.seconds);
    EXPECT_FALSE(twentieth.won) << "score " << twentieth.score;
    EXPECT_LT(twentieth.score, Qarv::GameSmashCoin::TargetFor(20));
}

TEST(RunnerCourse, TheIntegrationScriptsStillPlayOutAsRecorded) {
    if (std::getenv("TAVIK_WRITE_RUNNER_SCRIPTS")) {
        Outcome win = Play(0, 1, 120.0f);
        ASSERT_TRUE(win.won);
        Outcome loss = Play(0, 1, 120.0f, true);
        ASSERT_TRUE(loss.lost);
        std::filesystem::create_directories(kScriptDir);
        ASSERT_TRUE(engine::WriteFileAtomic(kScriptDir / kWinScript, "# level 1 of world 0, won\n" + win.script));
        ASSERT_TRUE(engine::WriteFileAtomic(kScriptDir / kLossScript,
                                            "# level 1 of world 0, lost on a deadly object\n" + loss.script));
    }
    auto win = engine::ReadWholeFile(kScriptDir / kWinScript);
    auto loss = engine::ReadWholeFile(kScriptDir / kLossScript);
    ASSERT_TRUE(win && loss) << "scripts missing in " << kScriptDir;
    const char* stale = "; the course changed: write the scripts anew (TAVIK_WRITE_RUNNER_SCRIPTS=1)";
    engine::log::ScopedLogCapture log;
    Outcome won = Replay(*win, 60 * 120);
    EXPECT_TRUE(won.won) << "score " << won.score << stale;
    Outcome lost = Replay(*loss, 60 * 120);
    EXPECT_TRUE(lost.lost) << "score " << lost.score << stale;
    EXPECT_TRUE(log.Contains("runner hit a deadly object")) << stale;
}

TEST(RunnerCourse, Survey) {
    if (!std::getenv("TAVIK_RUNNER_SURVEY")) GTEST_SKIP() << "set TAVIK_RUNNER_SURVEY=1 to survey the course";
    for (int level : {1, 5, 20}) {
        int wins = 0, total = 0;
        float winSeconds = 0, lossScore = 0;
        for (int world = 0; world <= 10; ++world) {
            for (int delay : {0, 7, 19}) {
                Outcome o = Play(world, level, 300.0f, false, delay);
                ++total;
                if (o.won)
                    ++wins, winSeconds += o.seconds;
                else
                    lossScore += static_cast<float>(o.score);
            }
        }
        std::printf("level %2d: won %2d of %d, a win takes %.1f s, a loss ends at %.0f points (averages)\n", level,
                    wins, total, wins ? winSeconds / static_cast<float>(wins) : 0.0f,
                    total > wins ? lossScore / static_cast<float>(total - wins) : 0.0f);
    }
}

}  // namespace
