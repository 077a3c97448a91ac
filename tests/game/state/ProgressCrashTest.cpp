#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "StateFixture.h"
#include "engine/core/Log.h"

namespace {

using ProgressCrash = StateTest;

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

}  // namespace
