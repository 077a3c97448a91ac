/*
 * Tests what remains on disk: typed settings in a database, files replaced as a whole, leftover
 * temporaries and the choice of the data folder. Settings is state of the whole process, so the
 * fixture resets it around each test. Tests reset it and open a path again to see what was stored
 * and not what was merely in memory. Changes last only after Save, and one test checks this by
 * killing a child process in the middle of its saves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileRead.h"
#include "engine/store/Settings.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { Settings::ResetForTests(); }
    void TearDown() override { Settings::ResetForTests(); }
    // The test framework makes a new fixture object for each test, so each has its own folder and
    // the name s.db can be used again.
    TempDir dir;
};

TEST_F(SettingsStore, TypedValuesRoundTripThroughTheDatabase) {
    ASSERT_TRUE(Settings::Open(dir / "s.db"));
    Settings::SetInt("COINS", 42);
    Settings::SetFloat("volume", 0.25f);
    Settings::SetString("DATA:LEVEL:3", "4,7,2,123");
    // Quotes, a semicolon and a double dash would change the meaning of an SQL statement with the
    // key pasted in; the key has to come back unchanged.
    Settings::SetString("odd key ' \" ; --", "x");
    EXPECT_EQ(Settings::GetInt("COINS"), 42);
    EXPECT_TRUE(Settings::Save());
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(dir / "s.db"));
    EXPECT_EQ(Settings::GetInt("COINS"), 42);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("DATA:LEVEL:3"), "4,7,2,123");
    EXPECT_EQ(Settings::GetString("odd key ' \" ; --"), "x");
    // A key of another type reads as the default.
    EXPECT_EQ(Settings::GetInt("volume", -7), -7);
    EXPECT_EQ(Settings::GetString("COINS", "none"), "none");
    EXPECT_EQ(Settings::GetInt("missing", 5), 5);
}

TEST_F(SettingsStore, UnsavedChangesAreNotDurableAndDeleteIs) {
    ASSERT_TRUE(Settings::Open(dir / "s.db"));
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    Settings::Save();
    Settings::SetInt("a", 100);
    Settings::Delete("b");
    EXPECT_FALSE(Settings::Has("b"));
    // Closing does not save: after the next Open, a is 1 again and b is back, although Has had
    // already reported b as gone.
    Settings::Close();
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(dir / "s.db"));
    EXPECT_EQ(Settings::GetInt("a"), 1);
    EXPECT_TRUE(Settings::Has("b"));
    Settings::Delete("b");
    Settings::Save();
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(dir / "s.db"));
    EXPECT_FALSE(Settings::Has("b"));
}

TEST_F(SettingsStore, DamagedDatabaseIsMovedAsideAndAFreshOneStarts) {
    {
        // The enclosing block closes the stream, so the bytes are in the file before Open reads
        // it.
        std::ofstream f(dir / "s.db", std::ios::binary);
        f << "this is not a database, just some bytes that happen to be here....................";
    }
    engine::log::ScopedLogCapture capture;
    ASSERT_TRUE(Settings::Open(dir / "s.db"));
    EXPECT_TRUE(capture.Contains("moved aside"));
    EXPECT_TRUE(std::filesystem::exists(dir / "s.db.bad"));
    Settings::SetInt("COINS", 3);
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("COINS"), 3);
}

TEST_F(SettingsStore, ASavedValueSurvivesSigkillDuringALoopOfSaves) {
    // The fixed seed repeats the same delays on each run, though the point a kill hits still
    // varies with scheduling.
    std::mt19937 rng(7);
    int previous = 0;  // the value the last round left; a child killed before its first save leaves it as it was
    for (int round = 0; round < 20; ++round) {
        // Carries the numbers the child has finished saving; what is in the pipe can still be read
        // after the child's death.
        int pipefd[2];
        ASSERT_EQ(::pipe(pipefd), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child has a copy of the parent's memory, so it resets Settings and opens the
        // database for itself. It leaves only by _exit or the kill, so destructors and exit
        // handlers copied from the parent, such as that of the temporary folder, do not run here.
        if (pid == 0) {
            ::close(pipefd[0]);
            engine::log::SetEcho(false);
            Settings::ResetForTests();
            if (!Settings::Open(dir / "kill.db")) ::_exit(3);
            int start = Settings::GetInt("counter", 0);
            for (int i = start + 1;; ++i) {
                Settings::SetInt("counter", i);
                Settings::SetString("mirror", std::to_string(i));
                if (!Settings::Save()) ::_exit(4);
                // Sent only after Save has returned, so a number in the pipe stands for a finished
                // save. A kill between the two leaves the stored value one ahead. A write this
                // small goes into a pipe whole or not at all.
                if (::write(pipefd[1], &i, sizeof i) != sizeof i) ::_exit(5);
            }
        }
        ::close(pipefd[1]);
        ::usleep(std::uniform_int_distribution<int>(2000, 30000)(rng));
        ::kill(pid, SIGKILL);
        // The parent has closed its own write end, so once the child is dead the read meets the
        // end of the pipe and the loop stops with the last number sent. With that end still open
        // it would block for ever.
        int acknowledged = 0, v;
        while (::read(pipefd[0], &v, sizeof v) == sizeof v) acknowledged = v;
        ::close(pipefd[0]);
        // Waiting for the child makes sure it is gone before the database is opened here.
        int status = 0;
        ::waitpid(pid, &status, 0);
        Settings::ResetForTests();
        ASSERT_TRUE(Settings::Open(dir / "kill.db"));
        int stored = Settings::GetInt("counter", 0);
        // If 41 was the last number acknowledged, 41 and 42 are both right, as the kill may fall
        // before or after the next save takes hold. 40 would be a lost save. When nothing was
        // acknowledged, the value of the last round is the lower bound.
        EXPECT_GE(stored, std::max(previous, acknowledged)) << "round " << round;
        EXPECT_LE(stored, std::max(previous, acknowledged) + 1) << "round " << round;
        previous = stored;
        // Both keys change in the same Save, so a kill must not leave one without the other.
        // Before any save at all, the counter reads 0 and the mirror is empty.
        EXPECT_EQ(Settings::GetString("mirror"), stored ? std::to_string(stored) : "") << "round " << round;
        Settings::Close();
    }
}

// A save returns once the change is in the write-ahead log; the flusher then moves it into the database file
// and syncs it, on its own thread. The file alone, without its log, then holds every saved change.
TEST_F(SettingsStore, SavedChangesReachTheDatabaseFileItselfOnceFlushed) {
    ASSERT_TRUE(Settings::Open(dir / "flushed.db"));
    for (int i = 1; i <= 5; ++i) {
        Settings::SetInt("score", i);
        ASSERT_TRUE(Settings::Save());
    }
    Settings::SetString("name", "kept");
    ASSERT_TRUE(Settings::Save());
    // Waits for the flusher; without this the copy below could miss changes that are still only in
    // the log.
    Settings::Flush();
    std::filesystem::copy_file(dir / "flushed.db", dir / "alone.db");
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(dir / "alone.db"));
    EXPECT_EQ(Settings::GetInt("score"), 5);
    EXPECT_EQ(Settings::GetString("name"), "kept");
}

TEST(AtomicFile, ReplacesWholeAndLeavesNoTemporary) {
    TempDir dir;
    auto target = dir / "f.txt";
    ASSERT_TRUE(engine::WriteFileAtomic(target, "first"));
    ASSERT_TRUE(engine::WriteFileAtomic(target, "second, longer"));
    EXPECT_EQ(engine::ReadWholeFile(target).value_or(""), "second, longer");
    // Counting every entry finds a leftover temporary whatever its name.
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomic(dir / "no/such/folder/f.txt", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::ReadWholeFile(dir / "missing").has_value());
}

TEST(StaleTemporaries, OnlyTheTemporariesOfOtherProcessesGo) {
    TempDir dir;
    const std::string own = std::to_string(::getpid());
    const char* stale[] = {"TavikLevelData.txt.tmp.12345", "settings.db.tmp.1", "LevelWorld_0.txt.tmp.999999"};
    // Near misses that must stay: this process's own id, whose file may still be in use, then
    // letters, no digits, a sign, nothing before .tmp, and digits with a letter after them. A
    // lenient number parser would take +4, or read 12x as 12.
    const std::string kept[] = {"TavikLevelData.txt", "a.txt.tmp." + own, "notes.tmp.abc", "b.tmp.",
                                "c.tmp.+4",           "d.tmp.-4",         ".tmp.77",       "e.tmp.12x"};
    for (const char* name : stale) std::ofstream(dir / name) << "x";
    for (const auto& name : kept) std::ofstream(dir / name) << "x";
    // A folder with a fitting name and a fitting file one level down both stay, so the removal
    // covers plain files directly in the given folder.
    std::filesystem::create_directories(dir / "folder.tmp.55");
    std::filesystem::create_directories(dir / "share");
    std::ofstream(dir / "share" / "f.tmp.66") << "x";

    engine::log::ScopedLogCapture capture;
    EXPECT_EQ(engine::RemoveStaleTemporaries(dir.Path()), 3);
    for (const char* name : stale) {
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
        EXPECT_TRUE(capture.Contains(name)) << name;
    }
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_TRUE(std::filesystem::exists(dir / "folder.tmp.55"));
    EXPECT_TRUE(std::filesystem::exists(dir / "share" / "f.tmp.66"));
}

TEST(DataFolderResolve, FollowsXdgThenHome) {
    EXPECT_EQ(engine::DataFolder::Resolve("/x/data", "/home/u"), std::filesystem::path("/x/data/tavik"));
    EXPECT_EQ(engine::DataFolder::Resolve("", "/home/u"), std::filesystem::path("/home/u/.local/share/tavik"));
    // A relative first path is passed over as if it were unset, and the home folder is used.
    EXPECT_EQ(engine::DataFolder::Resolve("relative", "/home/u"), std::filesystem::path("/home/u/.local/share/tavik"));
}

}  // namespace
