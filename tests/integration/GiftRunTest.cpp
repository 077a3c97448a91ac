// The real binary on two days of the device's clock: the second day's start offers the daily gift on the gift
// panel, a claim pays it once, and what was paid is still there at the next start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#ifdef TAVIK_HAS_DESKTOP
#include "CapturedPicture.h"
#endif
#include "engine/store/Settings.h"
#include "support/RunTavik.h"
#include "support/StoredSettings.h"
#include "support/TempDir.h"

namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(GiftRun, TheSecondDayOffersTheDailyGiftAndAClaimPaysOnce) {
    TempDir data;
    // The gift button in the home menu's corner, then the daily claim, pressed twice.
    auto script = data / "claim.txt";
    std::ofstream(script) << "1.0 tap 75 75\n2.0 tap 270 525\n2.5 tap 270 525\n";
    auto run = [&](const char* clock, bool claim) {
        return RunTavik("--headless --scene MainScene --frames 200 --fixed-dt 0.016667 --clock " + std::string(clock) +
                        " --data-dir " + data.Path().string() + (claim ? " --input " + script.string() : ""));
    };
    RunResult first = run("2026-03-09T21:00:00", false);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Has("login days in a row: 0")) << first.output;

    RunResult second = run("2026-03-10T09:00:00", true);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Has("login days in a row: 1")) << second.output;
    EXPECT_EQ(Count(second.output, "daily gift claimed: day 1 in a row, 5 coins"), 1) << second.output;
    EXPECT_EQ(StoredInt(data / "settings.db", "COINS"), 5);
    EXPECT_EQ(StoredInt(data / "settings.db", "lastFreeGiftTime"), 20260310);

    // Later the same day: the count stays, the gift is not offered again and the coins are kept.
    RunResult third = run("2026-03-10T18:00:00", true);
    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_TRUE(third.Has("login days in a row: 1")) << third.output;
    EXPECT_FALSE(third.Has("daily gift claimed")) << third.output;
    EXPECT_EQ(StoredInt(data / "settings.db", "COINS"), 5);
}

#ifdef TAVIK_HAS_DESKTOP
// The gift panel as a player sees it on the second day, offscreen at 540 x 960: the green daily claim button with
// its amount under the day slots, and the coin total of the panel.
TEST(GiftRun, TheGiftPanelIsDrawnWithItsDailyClaim) {
    TempDir data;
    auto script = data / "open.txt";
    std::ofstream(script) << "1.0 tap 75 75\n";
    ASSERT_EQ(RunTavik("--headless --scene MainScene --frames 30 --clock 2026-03-09T21:00:00 --data-dir " +
                       data.Path().string())
                  .exitCode,
              0);
    auto picture = data / "panel.png";
    RunResult r =
        RunWindowed("--scene MainScene --frames 100 --fixed-dt 0.016667 --clock 2026-03-10T09:00:00 --input " +
                    script.string() + " --capture 95:" + picture.string() + " --data-dir " + data.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    CapturedPicture panel(picture);
    ASSERT_TRUE(panel.IsValid()) << IMG_GetError();
    int green = CountColour(panel, {120, 495}, {300, 60}, {0x2F, 0xBF, 0x71}, 11);
    EXPECT_GT(green, 300 * 60 / 2);  // most of the button, around its caption and amount
}

// After a lost round of a player with five rounds played, the rate pop-up stands over the result card.
TEST(GiftRun, TheRatePopUpIsDrawnOverTheResult) {
    TempDir data;
    ASSERT_EQ(RunTavik("--headless --scene MainScene --frames 10 --data-dir " + data.Path().string()).exitCode, 0);
    engine::Settings::ResetForTests();
    ASSERT_TRUE(engine::Settings::Open(data / "settings.db"));
    engine::Settings::SetInt("playTimes", 5);
    engine::Settings::Save();
    engine::Settings::ResetForTests();
    auto picture = data / "rate.png";
    RunResult r = RunWindowed(
        "--scene MainScene --frames 660 --fixed-dt 0.016667 --input " +
        (std::filesystem::path(__FILE__).parent_path() / "data" / "runner_loss_world0_level1.txt").string() +
        " --capture 650:" + picture.string() + " --data-dir " + data.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(r.Has("rate-us pop-up rate shown")) << r.output;
    CapturedPicture popup(picture);
    ASSERT_TRUE(popup.IsValid()) << IMG_GetError();
    int green = CountColour(popup, {135, 510}, {270, 60}, {0x2F, 0xBF, 0x71}, 13);
    EXPECT_GT(green, 270 * 60 / 2);  // the "Rate now" button, over the card
}
#endif

}  // namespace
