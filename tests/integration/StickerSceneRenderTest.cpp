#ifdef TAVIK_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include <fmt/format.h>

#include "CapturedPicture.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

// The stage colour behind the figures.
const glm::ivec4 kStage(0x2E, 0x3A, 0x56, 255);

bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct Area {
    int left, top, width, height;  // screen pixels from the top-left
};

// What a screen area shows: the share of pixels off the stage colour, and how many coarse colours it holds.
struct Contents {
    double figureShare = 0.0;
    std::size_t colours = 0;
    double stageShare = 0.0;
};

Contents Inspect(const CapturedPicture& p, Area a) {
    long off = 0, stage = 0, all = 0;
    std::set<int> colours;
    for (int y = a.top; y < a.top + a.height; ++y)
        for (int x = a.left; x < a.left + a.width; ++x) {
            glm::ivec4 c = p.At(x, p.Height() - 1 - y);
            ++all;
            if (Near(c, kStage, 6))
                ++stage;
            else
                ++off;
            colours.insert((c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32);
        }
    return {static_cast<double>(off) / static_cast<double>(all), colours.size(),
            static_cast<double>(stage) / static_cast<double>(all)};
}

}  // namespace

// The sticker pages through the real binary in an offscreen window: the preview figure and three rows of
// figures stand on the stage colour of their areas, in a portrait and a landscape window.
TEST(StickerSceneRender, TheFiguresShowInThePreviewAndTheList) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{960, 540}}) {
        TempDir data;
        auto shot = data / "stickers.png";
        auto r = RunWindowed(fmt::format("--scene StickerScene --window {}x{} --fixed-dt 0.016667 --frames 60 "
                                         "--capture 60:{} --data-dir {}",
                                         w, h, shot.string(), data.Path().string()));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        CapturedPicture picture(shot);
        ASSERT_TRUE(picture.IsValid());
        ASSERT_EQ(picture.Width(), w);
        // The canvas fits its 1080 x 1920 reference: the list is 1000 units wide and tall, 250 below the centre;
        // the preview box 420 x 360, 190 below the top. Both are looked at a little inside their edges.
        double s = std::min(w / 1080.0, h / 1920.0);
        int listSide = static_cast<int>(460 * s), listTop = static_cast<int>(h / 2.0 + (250 - 460) * s);
        Area list{w / 2 - listSide, listTop, 2 * listSide, 2 * listSide};
        double top = h / 2.0 - 960 * s;
        Area preview{static_cast<int>(w / 2.0 - 190 * s), static_cast<int>(top + 210 * s), static_cast<int>(380 * s),
                     static_cast<int>(320 * s)};
        std::string shape = fmt::format("{}x{}", w, h);
        Contents inList = Inspect(picture, list);
        EXPECT_GT(inList.figureShare, 0.2) << shape << ": the list shows no figures";
        EXPECT_GT(inList.stageShare, 0.3) << shape << ": the list's stage is not behind them";
        EXPECT_GE(inList.colours, 8u) << shape;
        Contents inPreview = Inspect(picture, preview);
        EXPECT_GT(inPreview.figureShare, 0.1) << shape << ": the preview shows no figure";
        EXPECT_GT(inPreview.stageShare, 0.4) << shape;
    }
}
#endif
