/*
 * Checks the size limit of the log file and its single old copy. Lines go to the current file
 * until it is full, then that file becomes the ".1" copy and replaces the one before it. Reopening
 * appends while there is room.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/FileRead.h"
#include "support/TempDir.h"

namespace {

class LogFile : public ::testing::Test {
protected:
    // The log is closed before the fixture's temporary folder is destroyed.
    void TearDown() override { engine::log::CloseFile(); }
    std::uintmax_t Size(const std::string& name) {
        std::error_code ec;
        auto size = std::filesystem::file_size(dir / name, ec);
        // A missing file counts as size 0 instead of throwing.
        return ec ? 0 : size;
    }
    TempDir dir;
};

TEST_F(LogFile, KeepsBelowItsLimitWithOneOldCopy) {
    engine::log::OpenFile(dir / "tavik.log", 1000);
    // Each line takes about 30 bytes, nearly 6000 in total, so the file is moved aside several
    // times and older copies are replaced.
    for (int i = 0; i < 200; ++i) engine::log::Info("line {} of a long run", i);
    EXPECT_LE(Size("tavik.log"), 1000u);
    EXPECT_GT(Size("tavik.log.1"), 900u);
    EXPECT_LE(Size("tavik.log.1"), 1000u);
    EXPECT_FALSE(std::filesystem::exists(dir / "tavik.log.2"));
    auto current = engine::ReadWholeFile(dir / "tavik.log").value_or("");
    EXPECT_NE(current.find("line 199 of a long run"), std::string::npos);
    auto old = engine::ReadWholeFile(dir / "tavik.log.1").value_or("");
    EXPECT_EQ(old.find("line 199"), std::string::npos);
    EXPECT_EQ(old.back(), '\n') << "a line is never split between the two files";
}

TEST_F(LogFile, AFileAlreadyFullIsMovedAsideWhenOpened) {
    std::ofstream(dir / "tavik.log") << std::string(1000, 'o') << '\n';
    std::ofstream(dir / "tavik.log.1") << "older";
    engine::log::OpenFile(dir / "tavik.log", 1000);
    engine::log::Info("a new run");
    // 1000 letters and a newline make 1001 bytes, already over the limit.
    EXPECT_EQ(Size("tavik.log.1"), 1001u) << "the older copy is replaced";
    EXPECT_EQ(engine::ReadWholeFile(dir / "tavik.log").value_or(""), "[info] a new run\n");
    // Below the limit a new run appends.
    engine::log::OpenFile(dir / "tavik.log", 1000);
    engine::log::Info("another run");
    EXPECT_EQ(engine::ReadWholeFile(dir / "tavik.log").value_or(""), "[info] a new run\n[info] another run\n");
}

}  // namespace
