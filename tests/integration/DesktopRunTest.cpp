/*
 * Starts the game with a window on an offscreen video driver and checks its captures, window size
 * and exit codes. RunWindowed does the starting, and the pictures are loaded back with SDL_image
 * to measure them. The last test instead starts a copy of the game executable from an otherwise
 * bare folder, through its own shell command, to see what it can do alone. The tests are built
 * only where TAVIK_HAS_DESKTOP is defined.
 */
#ifdef TAVIK_HAS_DESKTOP
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

TEST(DesktopRun, CapturesTheRequestedFramesAsPortraitPngs) {
    TempDir data;
    auto third = data / "third.png", fifth = data / "fifth.png";
    // Frame 5 is also the last frame of the run, so a capture due on the final frame must still be
    // written before the game exits.
    auto r = RunWindowed("--frames 5 --capture 3:" + third.string() + " --capture 5:" + fifth.string() +
                         " --data-dir " + data.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("desktop run finished after 5 frames"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("offscreen driver"), std::string::npos) << r.output;
    for (const auto& path : {third, fifth}) {
        SDL_Surface* picture = IMG_Load(path.c_str());
        // The assertion ends the test on a null surface, before the size checks below read through
        // the pointer.
        ASSERT_TRUE(picture) << path << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 540);
        EXPECT_EQ(picture->h, 960);
        SDL_FreeSurface(picture);
    }
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
}

TEST(DesktopRun, TheWindowOpensAtTheSizeAsked) {
    TempDir data;
    // The first pair sets the element type, which lets the second be plain braces. One size is
    // landscape and the other is narrower and taller than the default 540 x 960, so a fixed size
    // or swapped sides would fail.
    for (auto [w, h] : {std::pair{960, 540}, {450, 1050}}) {
        auto picture = data / fmt::format("{}x{}.png", w, h);
        auto r = RunWindowed(fmt::format("--frames 2 --window {}x{} --capture 2:{} --data-dir {}", w, h,
                                         picture.string(), data.Path().string()));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(r.Has(fmt::format("window {}x{}", w, h))) << r.output;
        SDL_Surface* loaded = IMG_Load(picture.c_str());
        ASSERT_TRUE(loaded) << picture << ": " << IMG_GetError();
        EXPECT_EQ(loaded->w, w);
        EXPECT_EQ(loaded->h, h);
        SDL_FreeSurface(loaded);
    }
}

TEST(DesktopRun, ACaptureTheRunNeverReachesFailsTheRun) {
    TempDir data;
    auto r =
        RunWindowed("--frames 2 --capture 9:" + (data / "never.png").string() + " --data-dir " + data.Path().string());
    // A capture that is never reached gives 1, unlike the 2 for malformed input, because the
    // arguments are valid and the failure shows only when the run ends.
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("1 screen capture(s) not written: the run ended at frame 2"), std::string::npos)
        << r.output;
    EXPECT_FALSE(std::filesystem::exists(data / "never.png"));
}

TEST(DesktopRun, AMalformedInputScriptExitsWithTwoBeforeAWindowOpens) {
    TempDir data;
    {
        FILE* f = std::fopen((data / "bad.txt").c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs("0.5 fly 1 2\n", f);
        // Closing flushes the buffered line to disk; the game, a separate process, could otherwise
        // find an empty script.
        std::fclose(f);
    }
    auto r = RunWindowed("--frames 2 --input " + (data / "bad.txt").string() + " --data-dir " + data.Path().string());
    EXPECT_EQ(r.exitCode, 2) << r.output;
    // A windowed run prints its size as "window 960x540", so the word's absence shows that the
    // script was refused earlier.
    EXPECT_EQ(r.output.find("window"), std::string::npos) << r.output;
}

// tavik itself carries no window library: it runs headless alone and hands a window run to the window
// executable beside it, saying so when that is missing.
TEST(DesktopRun, TheGameExecutableRunsHeadlessAloneAndNeedsTheWindowExecutableForAWindow) {
    TempDir data;
    auto lone = data / "tavik";
    std::filesystem::copy_file(TAVIK_BINARY, lone);
    std::filesystem::permissions(lone, std::filesystem::perms::owner_all);
    // Its assets beside it, as in the build tree.
    std::filesystem::create_directories(data / "share");
    // The canonical path is absolute and has its own links resolved. A relative target would be
    // looked up from the folder that holds the link, not from the working directory.
    std::filesystem::create_directory_symlink(
        std::filesystem::canonical(std::filesystem::path(TAVIK_BINARY).parent_path() / "share" / "tavik"),
        data / "share" / "tavik");
    // Runs the copy rather than TAVIK_BINARY and collects its output. popen reads only standard
    // output, so 2>&1 brings the error messages in too. The pipe is read to its end before pclose,
    // so the game is not cut off while still writing.
    auto run = [&](const std::string& args) {
        std::string cmd = "SDL_VIDEODRIVER=offscreen " + lone.string() + " " + args + " --data-dir " +
                          (data / "folder").string() + " 2>&1";
        RunResult r;
        FILE* p = ::popen(cmd.c_str(), "r");
        char buf[4096];
        std::size_t n;
        while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        int status = p ? ::pclose(p) : -1;
        // pclose returns a wait status, not an exit code: on Linux an exit with 1 arrives as 256
        // and WEXITSTATUS gives 1. If popen failed, the status of -1 does not count as a normal
        // exit, and exitCode becomes -1.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    };
    auto headless = run("--headless --frames 2");
    EXPECT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_TRUE(headless.Has("headless run finished after 2 frames")) << headless.output;
    auto windowed = run("--frames 2");
    EXPECT_EQ(windowed.exitCode, 1) << windowed.output;
    // The message must name the path beside the copy, which shows that the window executable is
    // looked for next to the running binary and not in the build tree.
    EXPECT_TRUE(windowed.Has("cannot start " + (data / "tavik-window").string())) << windowed.output;
    EXPECT_TRUE(windowed.Has("--headless runs without a window")) << windowed.output;
}

}  // namespace
#endif
