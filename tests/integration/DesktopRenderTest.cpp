#ifdef TAVIK_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "CapturedPicture.h"
#include "engine/desktop/DesktopGallery.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

using namespace engine::desktop;

glm::ivec4 Bytes(glm::vec4 c) { return glm::ivec4(glm::round(c * 255.0f)); }

bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

// Pixels of `colour` (within `tolerance` per channel) inside the rectangle, given in canvas units of a 1080 x 1920
// canvas from its top-left, on the 540 x 960 picture.
int CountInCanvasRect(const CapturedPicture& p, glm::vec2 topLeft, glm::vec2 size, glm::ivec4 colour, int tolerance) {
    int n = 0;
    for (int y = static_cast<int>(topLeft.y / 2); y < static_cast<int>((topLeft.y + size.y) / 2); ++y)
        for (int x = static_cast<int>(topLeft.x / 2); x < static_cast<int>((topLeft.x + size.x) / 2); ++x)
            if (Near(p.At(x, p.Height() - 1 - y), colour, tolerance)) ++n;
    return n;
}

TEST(DesktopRender, TheHomeMenuShowsItsTitleAndTaglineInTheirColoursWhereTheySit) {
    TempDir data;
    auto shot = data / "home.png";
    auto r = RunWindowed("--scene MainScene --frames 10 --capture 10:" + shot.string() + " --data-dir " +
                         data.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    CapturedPicture picture(shot);
    ASSERT_TRUE(picture.IsValid()) << IMG_GetError();
    ASSERT_EQ(picture.Width(), 540);
    ASSERT_EQ(picture.Height(), 960);
    // The title in white, 260 to 500 units from the top, and the tagline in gold below it.
    const glm::ivec4 white(255, 255, 255, 255), gold(0xFF, 0xC9, 0x4D, 255);
    EXPECT_GT(CountInCanvasRect(picture, {40, 260}, {1000, 240}, white, 8), 2000);
    EXPECT_GT(CountInCanvasRect(picture, {40, 520}, {1000, 90}, gold, 8), 300);
    EXPECT_EQ(CountInCanvasRect(picture, {40, 260}, {1000, 240}, gold, 8), 0);
    EXPECT_EQ(CountInCanvasRect(picture, {40, 520}, {1000, 90}, white, 8), 0);
}

TEST(DesktopRender, TheGalleryFrameShowsItsLabelInItsColourAndItsBarFilledToItsAmount) {
    TempDir data;
    auto shot = data / "gallery.png";
    auto r = RunWindowed(std::string("--scene ") + kDesktopGalleryScene + " --frames 3 --capture 3:" + shot.string() +
                         " --data-dir " + data.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    CapturedPicture picture(shot);
    ASSERT_TRUE(picture.IsValid()) << IMG_GetError();
    ASSERT_EQ(picture.Width(), 540);
    ASSERT_EQ(picture.Height(), 960);
    const int w = picture.Width(), h = picture.Height();

    // Not blank: most of the frame is the background, but much is drawn over it, in many colours.
    const glm::ivec4 background = Bytes(kGalleryBackground);
    int drawn = 0;
    std::set<int> colours;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
            glm::ivec4 p = picture.At(x, y);
            if (!Near(p, background, 2)) ++drawn;
            colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
    EXPECT_GT(drawn, w * h / 4 / 8) << "under an eighth of the frame is drawn";
    EXPECT_GT(colours.size(), 60u);

    // The label's colour appears only where the label sits, and plenty of it: its glyphs.
    const glm::ivec4 ink = Bytes(kCheckLabelColor);
    glm::ivec2 lo(w, h), hi(-1, -1);
    int inked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Near(picture.At(x, y), ink, 6)) {
                ++inked;
                lo = glm::min(lo, glm::ivec2(x, y));
                hi = glm::max(hi, glm::ivec2(x, y));
            }
    EXPECT_GT(inked, 400);
    glm::vec2 centre = glm::vec2(lo + hi) * 0.5f;
    EXPECT_NEAR(centre.x, kCheckLabelCenter.x * static_cast<float>(w), 12.0f);
    EXPECT_NEAR(centre.y, kCheckLabelCenter.y * static_cast<float>(h), 12.0f);
    EXPECT_LT(hi.x - lo.x, w / 2) << "the label's colour spreads beyond it";

    // Along the bar's middle row: its colour from its left edge to the fill amount, the background after.
    const glm::ivec4 fill = Bytes(kCheckFillColor);
    int row = static_cast<int>((kCheckFillMin.y + kCheckFillMax.y) * 0.5f * static_cast<float>(h));
    float left = kCheckFillMin.x * static_cast<float>(w), right = kCheckFillMax.x * static_cast<float>(w);
    float edge = left + (right - left) * kCheckFillAmount;
    for (int x = static_cast<int>(left) + 2; x < static_cast<int>(edge) - 2; ++x)
        ASSERT_TRUE(Near(picture.At(x, row), fill, 2)) << "x " << x << " is inside the fill";
    for (int x = static_cast<int>(edge) + 2; x < static_cast<int>(right) - 2; ++x)
        ASSERT_TRUE(Near(picture.At(x, row), background, 2)) << "x " << x << " is past the fill";
}

TEST(DesktopRender, TheSceneGalleryFrameShowsTheMainCamerasSkyWithTheSceneDrawnUnderIt) {
    TempDir data;
    auto shot = data / "scene.png";
    auto r = RunWindowed(std::string("--scene ") + kDesktopSceneGallery + " --frames 30 --capture 30:" + shot.string() +
                         " --data-dir " + data.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    CapturedPicture picture(shot);
    ASSERT_TRUE(picture.IsValid()) << IMG_GetError();
    const int w = picture.Width(), h = picture.Height();
    const glm::ivec4 sky = Bytes(kSceneGalleryBackground);
    // The top corners are sky; the lower half is the scene's ground and what stands on it, in many shades.
    EXPECT_TRUE(Near(picture.At(10, h - 10), sky, 2));
    EXPECT_TRUE(Near(picture.At(w - 10, h * 3 / 4), sky, 2));
    int sceneryPixels = 0;
    std::set<int> shades;
    for (int y = 0; y < h / 2; y += 2)
        for (int x = 0; x < w; x += 2) {
            glm::ivec4 p = picture.At(x, y);
            if (!Near(p, sky, 8)) ++sceneryPixels;
            shades.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
        }
    EXPECT_GT(sceneryPixels, (w / 2) * (h / 4) * 9 / 10);
    EXPECT_GT(shades.size(), 40u);
}

}  // namespace
#endif
