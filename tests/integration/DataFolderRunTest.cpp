/*
 * Starts the game headless on a temporary data folder and checks what the run does with the files
 * it finds there. The tests prepare a folder, build the arguments with Headless, start the game
 * through RunTavik and then compare exit code, output and files on disk. No folder is shared
 * between tests, but inside a test the order matters, because the files one run leaves are the
 * starting point of the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/DataFolderLock.h"
#include "engine/store/FileRead.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

std::string Headless(const TempDir& data, int frames = 10) {
    return "--headless --frames " + std::to_string(frames) + " --data-dir " + data.Path().string();
}

TEST(DataFolderRun, ASecondGameOnTheSameFolderStopsWithOneLine) {
    TempDir data;
    ASSERT_EQ(RunTavik(Headless(data)).exitCode, 0);
    // Both snapshots come after a complete first run and before the lock is taken, so a later
    // difference can only come from the refused run.
    auto settingsBefore = engine::ReadWholeFile(data / "settings.db");
    auto logBefore = engine::ReadWholeFile(data / "tavik.log");
    // The test holds the folder as a running game would.
    engine::DataFolderLock running;
    ASSERT_EQ(running.Acquire(data.Path()), engine::DataFolderLock::Result::Held);
    auto r = RunTavik(Headless(data));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The whole output is compared, not searched, so one extra line before or after this message
    // fails the test.
    EXPECT_EQ(r.output, "tavik: the data folder " + data.Path().string() +
                            " is in use by another running game; --data-dir DIR runs this one with another folder\n");
    EXPECT_EQ(engine::ReadWholeFile(data / "settings.db"), settingsBefore);
    EXPECT_EQ(engine::ReadWholeFile(data / "tavik.log"), logBefore) << "the second game writes nothing there";
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        EXPECT_EQ(entry.path().string().find(".bad"), std::string::npos) << entry.path();
    // The last run needs the folder free again. Its success shows that the lock alone caused the
    // refusal and that the refused run left nothing that blocks a later start.
    running.Release();
    EXPECT_EQ(RunTavik(Headless(data)).exitCode, 0);
}

TEST(DataFolderRun, TheStartClearsWhatAKilledSaveLeft) {
    TempDir data;
    std::ofstream(data / "TavikLevelData.txt.tmp.4242") << "0,0,";
    // Writing an empty string still creates the file, so a leftover of zero length is covered
    // beside one with half a record.
    std::ofstream(data / "settings.db.tmp.17") << "";
    auto r = RunTavik(Headless(data));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(data / "TavikLevelData.txt.tmp.4242"));
    EXPECT_FALSE(std::filesystem::exists(data / "settings.db.tmp.17"));
    EXPECT_TRUE(r.Has("TavikLevelData.txt.tmp.4242")) << r.output;
}

TEST(DataFolderRun, AProgressFileThatIsAPipeIsSetAsideAtOnce) {
    TempDir data;
    ASSERT_EQ(::mkfifo((data / "TavikLevelData.txt").c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and here there is none. The timeout
    // turns such a wait into a non-zero exit code.
    auto r = RunTavik(Headless(data), "timeout 30");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("not a regular file")) << r.output;
    EXPECT_TRUE(std::filesystem::is_fifo(data / "TavikLevelData.txt.bad"));
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "TavikLevelData.txt"));
}

TEST(DataFolderRun, TheLogIsRotatedAtOneMebibyte) {
    TempDir data;
    const std::string old(1024 * 1024, 'o');
    std::ofstream(data / "tavik.log") << old;
    ASSERT_EQ(RunTavik(Headless(data)).exitCode, 0);
    // The old log is exactly 1,048,576 bytes, so reaching the limit is enough to rotate. Equality
    // also shows that no line of the new run went into the old file first.
    EXPECT_EQ(engine::ReadWholeFile(data / "tavik.log.1"), std::optional<std::string>(old));
    auto current = engine::ReadWholeFile(data / "tavik.log").value_or("");
    EXPECT_NE(current.find("headless run finished"), std::string::npos);
    EXPECT_LT(current.size(), 64u * 1024u);
    // A second run below the limit appends and keeps the old copy.
    ASSERT_EQ(RunTavik(Headless(data)).exitCode, 0);
    EXPECT_EQ(engine::ReadWholeFile(data / "tavik.log.1"), std::optional<std::string>(old));
    EXPECT_GT(engine::ReadWholeFile(data / "tavik.log").value_or("").size(), current.size());
}

}  // namespace
