#ifdef TAVIK_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
#endif
