#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {



// The real binary, started at the intro scene with a fresh data folder, asks its loading screen for the home
// scene. Whether the home scene is part of this build decides what follows: with it, the load finishes and the
// run ends there; without it, the load is refused with a log line and the game keeps running at the intro.
TEST(IntroSceneRun, TheLoadingScreenBringsUpTheHomeScene) {
    content::RegisterAll();
    bool homeBuilt = engine::Engine::Get().HasScene("MainScene");

    TempDir data;
    auto r = RunTavik("--headless --scene IntroScene --frames 240 --data-dir " + data.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("loading screen: loading MainScene")) << r.output;
    if (homeBuilt) {
        EXPECT_TRUE(r.Has("loading screen: MainScene loaded after")) << r.output;
        EXPECT_TRUE(r.Has("finished after 240 frames in scene MainScene")) << r.output;
    } else {
        EXPECT_TRUE(r.Has("loading screen: MainScene cannot be loaded")) << r.output;
        EXPECT_TRUE(r.Has("finished after 240 frames in scene IntroScene")) << r.output;
    }
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
}

}  // namespace
