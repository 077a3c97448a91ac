#ifdef TAVIK_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "CapturedPicture.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

// Pixels within `tolerance` of `colour` inside a rectangle given in pixels from the picture's top-left.
int CountColour(const CapturedPicture& p, glm::ivec2 topLeft, glm::ivec2 size, glm::ivec3 colour, int tolerance) {
    int n = 0;
    for (int y = topLeft.y; y < topLeft.y + size.y; ++y)
        for (int x = topLeft.x; x < topLeft.x + size.x; ++x) {
            glm::ivec4 c = p.At(x, p.Height() - 1 - y);
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance)
                ++n;
        }
    return n;
}

int CountDifferent(const CapturedPicture& a, const CapturedPicture& b, glm::ivec2 topLeft, glm::ivec2 size) {
    int n = 0;
    for (int y = topLeft.y; y < topLeft.y + size.y; ++y)
        for (int x = topLeft.x; x < topLeft.x + size.x; ++x) {
            glm::ivec4 c = a.At(x, a.Height() - 1 - y), d = b.At(x, b.Height() - 1 - y);
            if (std::abs(c.r - d.r) + std::abs(c.g - d.g) + std::abs(c.b - d.b) > 30) ++n;
        }
    return n;
}

// The home menu, then a round in progress after a press on Play, rendered offscreen: both pictures are portrait
// 540 x 960 and not blank, the top bar (the HUD) changes between them, and the round shows its level label.
TEST(RoundRender, TheRoundInProgressShowsItsHudAndLevelLabelUnlikeTheHomeMenu) {
    TempDir data;
    auto home = data / "home.png", round = data / "round.png", script = data / "play.txt";
    {
        std::ofstream f(script);
        f << "0.5 tap 270 450\n1.5 tap 270 700\n2.0 tap 270 700\n";
    }
    auto r = RunWindowed("--scene MainScene --frames 180 --fixed-dt 0.0166667 --input " + script.string() +
                         " --capture 20:" + home.string() + " --capture 170:" + round.string() + " --data-dir " +
                         data.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(r.Has("round 1 started")) << r.output;
    CapturedPicture before(home), during(round);
    ASSERT_TRUE(before.IsValid() && during.IsValid()) << IMG_GetError();
    for (const CapturedPicture* p : {&before, &during}) {
        EXPECT_EQ(p->Width(), 540);
        EXPECT_EQ(p->Height(), 960);
    }
    // Not blank: the whole picture holds more than one colour.
    EXPECT_GT(CountDifferent(during, before, {0, 0}, {540, 960}), 1000);
    glm::ivec4 corner = during.At(0, 0);
    EXPECT_LT(CountColour(during, {0, 0}, {540, 960}, {corner.r, corner.g, corner.b}, 4), 540 * 960 * 9 / 10);
    // The HUD across the top differs between the menu and the round.
    EXPECT_GT(CountDifferent(before, during, {0, 0}, {540, 110}), 500);
    // The level label "00-01" in white where it sits, left of the top bar's middle.
    const glm::ivec3 white(255, 255, 255);
    EXPECT_GT(CountColour(during, {100, 30}, {140, 50}, white, 40), 150);
    EXPECT_LT(CountColour(before, {100, 30}, {140, 50}, white, 40), 20);
}

// The recorded winning round rendered offscreen at 540 x 960: before the first tap the home menu covers the
// scene; in the round the remaining points stand as gold 3D digits between the top bar and the card's place;
// on the result the earned-coins pop-up (a dark badge with a coin) is drawn over the card, and later it is gone.
TEST(RoundRender, TheRemainingPointsAreGlyphsAndTheCoinPopUpIsDrawnOverTheResultCard) {
    TempDir data;
    auto picture = [&](int frame) { return data / ("frame" + std::to_string(frame) + ".png"); };
    std::string captures;
    for (int frame : {3, 600, 1995, 2250})
        captures += " --capture " + std::to_string(frame) + ":" + picture(frame).string();
    auto r = RunWindowed(
        "--scene MainScene --frames 2250 --fixed-dt 0.016667 --data-dir " + data.Path().string() + " --input " +
        (std::filesystem::path(__FILE__).parent_path() / "data" / "runner_win_world0_level1.txt").string() + captures);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(r.Has("result panel: won score 550 coins 3")) << r.output;
    CapturedPicture home(picture(3)), round(picture(600)), result(picture(1995)), later(picture(2250));
    ASSERT_TRUE(home.IsValid() && round.IsValid() && result.IsValid() && later.IsValid()) << IMG_GetError();

    // The lit glyphs: their faces a bright gold, their walls a darker one.
    const glm::ivec2 digits{200, 125}, digitsSize{140, 95};
    const glm::ivec3 gold(250, 200, 60);
    EXPECT_LT(CountColour(home, digits, digitsSize, gold, 40), 20);
    EXPECT_GT(CountColour(round, digits, digitsSize, gold, 40), 1500);

    const glm::ivec2 badge{160, 275}, badgeSize{220, 80};
    const glm::ivec3 badgeColour(25, 33, 47), coin(255, 170, 16);
    EXPECT_GT(CountColour(result, badge, badgeSize, badgeColour, 6), 3000);
    EXPECT_GT(CountColour(result, badge, badgeSize, coin, 30), 300);
    EXPECT_LT(CountColour(later, badge, badgeSize, badgeColour, 6), 100);  // slid off and removed
}

}  // namespace
#endif
