// The real binary, headless, through the character shop: 36 coins are too few for stick 1 (39), a won round
// earns the rest, then the stick is bought and chosen in "StickScene", and the next round is played with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/Settings.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "data";

// Pixels of the 540 x 960 headless screen (origin top-left): the row of sticks, the action button under the
// large figure, the video offer's close button, and the home menu's Play.
constexpr const char* kSwipeToStick1 =
    "0.5 press 420 750\n0.52 move 390 750\n0.54 move 360 750\n0.56 move 330 750\n0.58 move 300 750\n"
    "0.60 move 270 750\n0.62 release 270 750\n";

std::filesystem::path WriteScript(const TempDir& dir, const char* name, const std::string& text) {
    std::filesystem::path path = dir / name;
    std::ofstream(path) << text;
    return path;
}

int Stored(const std::filesystem::path& file, const char* key) {
    engine::Settings::ResetForTests();
    EXPECT_TRUE(engine::Settings::Open(file));
    int value = engine::Settings::GetInt(key, -1);
    engine::Settings::ResetForTests();
    return value;
}

RunResult RunScene(const TempDir& data, const std::string& scene, int frames, const std::filesystem::path& script) {
    return RunTavik("--headless --scene " + scene + " --frames " + std::to_string(frames) +
                    " --fixed-dt 0.016667 --data-dir " + data.Path().string() + " --input " + script.string());
}

TEST(StickShopRun, CoinsWonInARoundBuyStickOneWhichTheNextRoundPlaysWith) {
    TempDir data, scripts;
    engine::Settings::ResetForTests();
    ASSERT_TRUE(engine::Settings::Open(data / "settings.db"));
    engine::Settings::SetInt("COINS", 36);
    engine::Settings::Save();
    engine::Settings::ResetForTests();

    // Too few coins: the video offer opens instead, nothing is bought, and it closes again.
    RunResult shortOf =
        RunScene(data, "StickScene", 150,
                 WriteScript(scripts, "short.txt", std::string(kSwipeToStick1) + "1.4 tap 270 572\n1.8 tap 270 630\n"));
    ASSERT_EQ(shortOf.exitCode, 0) << shortOf.output;
    EXPECT_TRUE(shortOf.Has("button BtnClose pressed")) << shortOf.output;
    EXPECT_FALSE(shortOf.Has("bought")) << shortOf.output;
    EXPECT_EQ(Stored(data / "settings.db", "COINS"), 36);

    // A won round pays its play-time coins.
    RunResult round =
        RunTavik("--headless --scene MainScene --frames 4200 --fixed-dt 0.016667 --data-dir " + data.Path().string() +
                 " --input " + (kScripts / "runner_win_world0_level1.txt").string());
    ASSERT_EQ(round.exitCode, 0) << round.output;
    ASSERT_TRUE(round.Has("round 1 won")) << round.output;
    ASSERT_GE(Stored(data / "settings.db", "COINS"), 39);

    // Swipe to stick 1, buy it, choose it; the home menu's Play then starts a round with it.
    RunResult shop =
        RunScene(data, "StickScene", 300,
                 WriteScript(scripts, "buy.txt",
                             std::string(kSwipeToStick1) + "1.4 tap 270 572\n2.2 tap 270 572\n3.6 tap 270 450\n"));
    ASSERT_EQ(shop.exitCode, 0) << shop.output;
    EXPECT_TRUE(shop.Has("stick 1 bought for 39 coins")) << shop.output;
    EXPECT_TRUE(shop.Has("stick 1 selected")) << shop.output;
    EXPECT_TRUE(shop.Has("scene MainScene loaded")) << shop.output;
    EXPECT_TRUE(shop.Has("stick 3rd/Stick/Stick_1 spawned")) << shop.output;
    EXPECT_EQ(Stored(data / "settings.db", "StickId"), 1);
}

}  // namespace
