#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

// The real binary, started at the intro scene with a fresh data folder, asks its loading screen for the home
// scene, which is up when the run ends.
TEST(IntroSceneRun, TheLoadingScreenBringsUpTheHomeScene) {
    TempDir data;
    auto r = RunTavik("--headless --scene IntroScene --frames 240 --data-dir " + data.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("loading screen: loading MainScene")) << r.output;
    EXPECT_TRUE(r.Has("loading screen: MainScene loaded after")) << r.output;
    EXPECT_TRUE(r.Has("finished after 240 frames in scene MainScene")) << r.output;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
}

}  // namespace
