#ifdef TAVIK_HAS_DESKTOP
// The home menu stands over the living 3D home scene, at a portrait and a landscape window: the sky shows above
// the title, the sea and what sits on it in many colours behind the menu, and the scene moves between two frames.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "CapturedPicture.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

constexpr glm::ivec4 kSky(0x24, 0x30, 0x5E, 255);  // the home camera's clear colour

bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

// Counts over rows [top, bottom) of the picture, as fractions of its height from the top.
struct Survey {
    int pixels = 0, sky = 0, colours = 0, commonest = 0;
};
Survey Look(const CapturedPicture& p, float top, float bottom) {
    Survey s;
    std::map<int, int> seen;
    int y0 = static_cast<int>(top * static_cast<float>(p.Height()));
    int y1 = static_cast<int>(bottom * static_cast<float>(p.Height()));
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < p.Width(); ++x) {
            glm::ivec4 c = p.At(x, p.Height() - 1 - y);
            ++s.pixels;
            s.sky += Near(c, kSky, 3) ? 1 : 0;
            ++seen[(c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8)];
        }
    s.colours = static_cast<int>(seen.size());
    for (auto [colour, n] : seen) s.commonest = std::max(s.commonest, n);
    return s;
}

TEST(HomeSceneRender, TheHomeMenuStandsOverTheMovingHomeSceneInBothWindowShapes) {
    for (const char* window : {"540x960", "960x540"}) {
        SCOPED_TRACE(window);
        TempDir data;
        auto early = data / "early.png", late = data / "late.png";
        auto r = RunWindowed(std::string("--scene MainScene --frames 90 --fixed-dt 0.016667 --window ") + window +
                             " --capture 45:" + early.string() + " --capture 90:" + late.string() + " --data-dir " +
                             data.Path().string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        CapturedPicture a(early), b(late);
        ASSERT_TRUE(a.IsValid() && b.IsValid());
        // The top tenth is evening sky (with stars, clouds or the moon in it), not one panel colour.
        Survey sky = Look(b, 0.0f, 0.1f);
        EXPECT_GT(sky.sky, sky.pixels / 4);
        EXPECT_LT(sky.sky, sky.pixels);
        // Behind the menu: the sea and what floats on it, in many colours; no colour covers most of it.
        Survey scene = Look(b, 0.1f, 0.85f);
        EXPECT_GT(scene.colours, 150);
        EXPECT_LT(scene.commonest, scene.pixels / 3);
        // The scene lives: the water moves, the clouds drift, so the two frames differ in many places.
        int moved = 0, total = 0;
        for (int y = 0; y < a.Height(); y += 2)
            for (int x = 0; x < a.Width(); x += 2, ++total) moved += Near(a.At(x, y), b.At(x, y), 2) ? 0 : 1;
        EXPECT_GT(moved, total / 10);
    }
}

}  // namespace
#endif
