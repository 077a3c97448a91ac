// The real binary, headless: the home screen's Share button leaves a screenshot and a share record in the data
// folder; a screenshot that never comes is asked for a bounded number of times and shares nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/FileRead.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

// The Share button of the home screen's bottom bar on the 540 x 960 screen.
constexpr const char* kShareTap = "1.0 tap 270 862\n";

RunResult RunWithShare(const TempDir& data, long frames, const std::string& extra = "") {
    std::ofstream(data / "input.txt") << kShareTap;
    return RunTavik("--headless --scene MainScene --frames " + std::to_string(frames) +
                    " --fixed-dt 0.016667 --data-dir " + data.Path().string() + " --input " +
                    (data / "input.txt").string() + extra);
}

TEST(ShareRun, TheShareButtonLeavesAScreenshotAndOneShareRecordInTheDataFolder) {
    TempDir data;
    RunResult r = RunWithShare(data, 120);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("button BtnShare pressed")) << r.output;
    auto picture = engine::ReadWholeFile(data / "ScreenShot.png");
    ASSERT_TRUE(picture) << r.output;
    EXPECT_EQ(picture->substr(1, 3), "PNG");
    auto record = engine::ReadWholeFile(data / "shared" / "share-1.txt");
    ASSERT_TRUE(record) << r.output;
    EXPECT_NE(record->find("type: image/png"), std::string::npos) << *record;
    EXPECT_NE(record->find("stream: file://" + (data / "ScreenShot.png").string()), std::string::npos) << *record;
    EXPECT_NE(record->find("text: Tavik https://tavik.example/store"), std::string::npos) << *record;
    EXPECT_EQ(engine::ReadWholeFile(data / "shared" / "share-1.png"), picture);
    EXPECT_FALSE(std::filesystem::exists(data / "shared" / "share-2.txt")) << "one share per press";
    EXPECT_TRUE(r.Has("share: written to " + (data / "shared" / "share-1.txt").string())) << r.output;
}

TEST(ShareRun, AScreenshotThatNeverComesIsTriedThreeTimesAndSharesNothing) {
    TempDir data;
    // Three tries of five seconds each, and a little more.
    RunResult r = RunWithShare(data, 1020, " --screenshot-frames 0");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("screenshot: no picture after 3 tries; the request is dropped")) << r.output;
    EXPECT_FALSE(std::filesystem::exists(data / "ScreenShot.png"));
    EXPECT_FALSE(std::filesystem::exists(data / "shared"));
}

}  // namespace
