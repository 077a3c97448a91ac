#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/store/DiskSteps.h"
#include "game/play/RoundFixture.h"
#include "support/DiskStepVfs.h"

namespace {

namespace fs = std::filesystem;

// The round fixture brings the scene a win is played in; the save loop below needs only its state part.
class ProgressCrash : public RoundTest {
protected:
    // Level 1 of world 0 played to its target, up to its result panel.
    void WinLevelOne() {
        Boot();
        Pc().StartRound();
        Tap();
        AddScore(PlayerController::targetScore);
        Seconds(2.0f);
    }
    // Everything a run keeps in memory goes, as when a process ends.
    void ForgetTheRun() {
        engine::Engine::Reset();
        ResetGameState();
        engine::Settings::ResetForTests();
    }
    static bool Won(const LevelRecord& r) { return r == LevelRecord{2, 2, 0}; }
    static bool NotWonYet(const LevelRecord& r) { return r[0] == 1 && r[1] == 1; }
};

int killAtStep = 0;
int stepsSeen = 0;

void KillAtTheChosenStep(engine::DiskStep, std::string_view) {
    if (++stepsSeen == killAtStep) ::raise(SIGKILL);
}

// A child saves world 0's record in a loop and is killed at a random moment; every restart must find the last
// acknowledged save or the one in flight, never empty progress and never a file set aside as damaged.
TEST_F(ProgressCrash, SigkillDuringSavesNeverLosesProgress) {
    std::mt19937 rng(11);
    int previous = 0;
    int progressedRounds = 0;
    for (int round = 0; round < 200; ++round) {
        // A database connection must not cross a fork: the parent closes its own before the child opens one.
        engine::Settings::ResetForTests();
        int pipefd[2];
        ASSERT_EQ(::pipe(pipefd), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipefd[0]);
            engine::log::SetEcho(false);
            ResetGameState();
            engine::Settings::ResetForTests();
            if (!engine::Settings::Open(SettingsFile())) ::_exit(3);
            GlobalHelper::EnsureLevelFile();
            int ready = 0;
            if (::write(pipefd[1], &ready, sizeof ready) != sizeof ready) ::_exit(5);
            int start = GlobalHelper::LoadLevelRecord(0)[0];
            if (start == 1 && GlobalHelper::LoadLevelRecord(0)[1] == 1) start = 0;  // no save yet
            for (int i = start + 1;; ++i) {
                // A second world, saved first, makes the file longer than one slot and lets the restart check
                // that the two never drift further apart than one save.
                if (!GlobalHelper::SaveLevelRecord(5, i, i, 0, 1)) ::_exit(4);
                if (!GlobalHelper::SaveLevelRecord(0, i, i + 1, i % 1000, 1)) ::_exit(4);
                if (::write(pipefd[1], &i, sizeof i) != sizeof i) ::_exit(5);
            }
        }
        ::close(pipefd[1]);
        // The kill is placed from the end of the child's start, so a slow start cannot swallow every save.
        int ready = -1;
        if (::read(pipefd[0], &ready, sizeof ready) != sizeof ready) ready = -1;
        ::usleep(std::uniform_int_distribution<int>(1000, 40000)(rng));
        ::kill(pid, SIGKILL);
        int acknowledged = 0, v;
        while (::read(pipefd[0], &v, sizeof v) == sizeof v) acknowledged = v;
        ::close(pipefd[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with " << WEXITSTATUS(status);

        Restart();
        LevelRecord r = GlobalHelper::LoadLevelRecord(0);
        int floor = std::max(previous, acknowledged);
        ASSERT_FALSE(std::filesystem::exists(dir / "TavikLevelData.txt.bad")) << "round " << round;
        if (floor > 0) {
            ASSERT_NE(r, kDefaultLevelRecord) << "round " << round;
        }
        int stored = r == kDefaultLevelRecord ? 0 : r[0];
        ASSERT_GE(stored, floor) << "round " << round;
        ASSERT_LE(stored, floor + 1) << "round " << round;
        if (stored > 0) {
            ASSERT_EQ(r, (LevelRecord{stored, stored + 1, stored % 1000})) << "round " << round;
            int world5 = GlobalHelper::LoadLevelRecord(5)[0];
            ASSERT_TRUE(world5 == stored || world5 == stored + 1) << "round " << round;
        }
        if (stored > previous) ++progressedRounds;
        previous = stored;
    }
    EXPECT_GT(previous, 0) << "no child got a save done before it was killed (" << progressedRounds << " rounds)";
}

// A child plays the first win of level 1 and is killed just before its k-th disk step: every write, truncation,
// sync, rename and removal of the settings database, the progress file, its digest file and the round file, for
// every k until the child gets through the whole win. After each kill the progress must be accepted, with and
// without its settings, and the win must count once in "TotalLevel" once the player has won the level again.
TEST_F(ProgressCrash, AKillAtEveryDiskStepOfAWinCountsTheWinOnce) {
    int k = 1;
    for (bool finished = false; !finished; ++k) {
        SCOPED_TRACE("killed at disk step " + std::to_string(k));
        for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
        ForgetTheRun();
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            engine::log::SetEcho(false);
            disk_step_vfs::Install();
            if (!engine::Settings::Open(SettingsFile())) ::_exit(3);
            Boot();
            Pc().StartRound();
            Tap();
            killAtStep = k;
            stepsSeen = 0;
            engine::SetDiskStepObserver(KillAtTheChosenStep);
            AddScore(PlayerController::targetScore);
            Seconds(2.0f);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << "status " << status;

        {
            // The same disk without its settings: the digest beside the progress file vouches for it alone.
            TempDir copy;
            fs::copy(dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy / ("settings.db" + std::string(suffix)));
            ForgetTheRun();
            engine::DataFolder::Set(copy.Path());
            ASSERT_TRUE(engine::Settings::Open(copy / "settings.db"));
            GlobalHelper::EnsureLevelFile();
            EXPECT_FALSE(fs::exists(copy / "TavikLevelData.txt.bad"));
            LevelRecord r = Record(0);
            EXPECT_TRUE(Won(r) || NotWonYet(r)) << r[0] << "," << r[1] << "," << r[2];
            ForgetTheRun();
            engine::DataFolder::Set(dir.Path());
        }

        ForgetTheRun();
        // What the game's start does before it reads anything; only a kill leaves a temporary behind.
        int stale = engine::RemoveStaleTemporaries(dir.Path());
        if (finished) {
            EXPECT_EQ(stale, 0);
        }
        Restart();
        EXPECT_FALSE(fs::exists(dir / "TavikLevelData.txt.bad"));
        LevelRecord r = Record(0);
        if (NotWonYet(r)) {
            WinLevelOne();
        } else {
            EXPECT_TRUE(Won(r)) << r[0] << "," << r[1] << "," << r[2];
        }
        EXPECT_TRUE(Won(Record(0)));
        EXPECT_EQ(engine::Settings::GetInt("TotalLevel", 0), 1);
        ForgetTheRun();
        EXPECT_EQ(StoredInt("TotalLevel"), 1) << "on disk";
        if (HasFatalFailure()) return;
    }
    // The settings saves alone take a write and a sync each; far fewer steps would mean the observer saw little.
    EXPECT_GT(k, 20) << "steps in a win";
    RecordProperty("disk_steps_of_a_win", k - 2);
}

}  // namespace
