/*
 * Starts the game without a window and checks its command line: which arguments and input scripts
 * it accepts, which it refuses, and how a script's taps meet the screen size. The tests go through
 * RunTavik and judge a run by its exit code and printed output, and in one case by the files it
 * creates. Exit code 0 stands for a finished run and 2 for arguments or a script that cannot be
 * used. Tests that need files make their own temporary folder, so they can run in any order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

TEST(HeadlessRun, RunsAFewHundredFramesWithAFreshDataFolder) {
    TempDir data;
    // With a fixed step of 0.016 seconds, 300 frames are 4.8 seconds of game time, however fast
    // the machine runs them.
    auto r = RunTavik("--headless --frames 300 --fixed-dt 0.016 --data-dir " + data.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("after 300 frames"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(data / "tavik.log"));
}

TEST(HeadlessRun, MalformedInputScriptAndArgumentsExitWithTwo) {
    TempDir data;
    {
        std::ofstream f(data / "bad.txt");
        // The first line is valid and the second has an unknown action, so the message must carry
        // ":2:", the number of the line at fault.
        f << "0.5 tap 10 20\n1.0 fly 3 4\n";
    }
    auto r = RunTavik("--headless --frames 10 --data-dir " + data.Path().string() + " --input " +
                      (data / "bad.txt").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(":2:"), std::string::npos) << r.output;

    // Each entry breaks one rule: a value left out, a part of a pair missing, a number out of
    // range, or stray characters such as the x in "4x" or the capital X in "960X540". Port 65536
    // is one more than 16 bits can hold. Options without a value work as cases because they end
    // the command line, so no later word can be taken as their value.
    for (const char* bad : {"--frames",
                            "--frames -3",
                            "--fixed-dt 0",
                            "--bogus",
                            "--capture 5",
                            "--seed x",
                            "--window",
                            "--window 960",
                            "--window 960x",
                            "--window x540",
                            "--window 960x540x2",
                            "--window 0x540",
                            "--window -960x540",
                            "--window 960X540",
                            "--window 63x540",
                            "--window 960x16385",
                            "--room-service",
                            "--room-service localhost",
                            "--room-service :40000",
                            "--room-service host:0",
                            "--room-service host:65536",
                            "--room-service host:4x",
                            "--net-port",
                            "--net-port 0",
                            "--net-port 70000",
                            "--net-port +5",
                            "--net-port 1.5",
                            "--msaa",
                            "--msaa 4x",
                            "--msaa -1",
                            "--msaa 17"}) {
        auto b = RunTavik(std::string("--headless ") + bad);
        EXPECT_EQ(b.exitCode, 2) << bad << "\n" << b.output;
    }
    // A well-formed path to a file that does not exist ends with the same code as a malformed
    // argument.
    auto missing = RunTavik("--headless --input /nonexistent/script.txt --data-dir " + data.Path().string());
    EXPECT_EQ(missing.exitCode, 2);
}

TEST(HeadlessRun, AnInputThatIsNoScriptFileExitsWithTwoAtOnce) {
    TempDir data;
    ASSERT_EQ(::mkfifo((data / "fifo").c_str(), 0600), 0);
    std::ofstream(data / "huge.txt").close();
    // resize_file needs an existing file, hence the empty one made just before. It grows that file
    // to 17,825,792 bytes, past the limit of 16,777,216, without the test writing the content
    // itself.
    std::filesystem::resize_file(data / "huge.txt", 17u * 1024u * 1024u);
    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    // The first three cannot be read as ordinary files: a folder has no byte content, /dev/zero
    // never ends, and opening the pipe would wait for a writer. They must be refused by file type,
    // while the last is a regular file refused for its size.
    const Case cases[] = {
        {"a folder", data.Path().string(), "not a regular file"},
        {"an endless device", "/dev/zero", "not a regular file"},
        {"a pipe nobody writes to", (data / "fifo").string(), "not a regular file"},
        {"a script over 16 MiB", (data / "huge.txt").string(), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reader that waits for the pipe would be stopped here and fail the case instead of hanging the suite.
        auto r = RunTavik("--headless --frames 10 --data-dir " + (data / "game").string() + " --input " + c.path,
                          "timeout 30");
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_TRUE(r.Has("cannot read input script")) << r.output;
        EXPECT_TRUE(r.Has(c.reason)) << r.output;
    }
}

// Play sits in the middle of the home menu at every window shape, so a tap at the middle of the screen asked for
// presses it; on the default portrait screen the landscape middle is off it.
TEST(HeadlessRun, TheWindowSizeIsTheScreenTheScriptTapsOn) {
    struct Case {
        std::string window;
        int x, y;
        bool presses;
    };
    // The taps are half of each window side: 960 / 2 = 480 and 540 / 2 = 270, then 225 and 525.
    // With no option the screen is 540 x 960 and its middle is 270, 480, so the same tap at 480,
    // 270 misses the button.
    for (const auto& c : {Case{"--window 960x540", 480, 270, true}, Case{"--window 450x1050", 225, 525, true},
                          Case{"", 480, 270, false}}) {
        TempDir data;
        std::ofstream(data / "tap.txt") << "0.5 tap " << c.x << " " << c.y << "\n";
        auto r = RunTavik("--headless --scene MainScene --frames 60 " + c.window + " --data-dir " +
                          data.Path().string() + " --input " + (data / "tap.txt").string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // Comparing with the expected value checks both directions: the button must react in the
        // first two cases and must not in the third, where a tap that hits nothing still leaves
        // the exit code at 0.
        EXPECT_EQ(r.Has("button BtnPlay pressed"), c.presses) << c.window << "\n" << r.output;
    }
}

TEST(HeadlessRun, HelpListsTheOptions) {
    auto r = RunTavik("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt : {"--headless", "--frames", "--fixed-dt", "--data-dir", "--input", "--capture", "--window",
                            "--room-service", "--net-port", "--msaa"})
        EXPECT_NE(r.output.find(opt), std::string::npos) << opt;
}

// The test starts no service at the given address, so this covers only that valid values are
// accepted and that a short run still ends with 0.
TEST(HeadlessRun, NetworkOptionsAreAcceptedForARun) {
    TempDir data;
    auto r = RunTavik("--headless --frames 5 --room-service 127.0.0.1:40100 --net-port 40101 --data-dir " +
                      data.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
