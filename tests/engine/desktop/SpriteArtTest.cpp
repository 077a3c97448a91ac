#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/SpriteArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace engine::desktop;

TEST(SpritePicture, ShapesAreOpaqueInsideClearOutsideAndSoftOnlyAtTheEdge) {
    SpritePicture p(40, 40, 100.0f);       // 0.4 pixels per unit
    p.Circle({50, 50}, 25, {1, 0, 0, 1});  // 10 pixels across the radius
    EXPECT_EQ(p.At(20, 20), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(p.At(2, 2).a, 0.0f);
    float edge = p.At(26, 27).a;  // its centre is 9.9 pixels from the circle's: on the edge
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);

    // Half-transparent blue over the red keeps full alpha and mixes the colour.
    p.Circle({50, 50}, 10, {0, 0, 1, 0.5f});
    glm::vec4 mixed = p.At(20, 20);
    EXPECT_NEAR(mixed.a, 1.0f, 1e-5f);
    EXPECT_NEAR(mixed.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mixed.b, 0.5f, 1e-5f);

    // An erase takes the ink away; bytes come out straight, top row first.
    p.Erase([](glm::vec2 q) { return SpritePicture::CircleDistance(q, {50, 50}, 10); }, {40, 40}, {60, 60});
    EXPECT_EQ(p.At(20, 20).a, 0.0f);
    auto bytes = p.Rgba();
    ASSERT_EQ(bytes.size(), 40u * 40u * 4u);
    size_t redPixel = (12u * 40u + 20u) * 4u;
    EXPECT_EQ(bytes[redPixel], 255);
    EXPECT_EQ(bytes[redPixel + 3], 255);
}

TEST(SpriteArt, EveryPathTheGameNamesHasArtWithInkAndSlicedArtHasSaneInsets) {
    // The sprites the game's code loads by name, and those its scenes are built with.
    const char* required[] = {
        "Qarv/Images/Btn/SpeedFast",
        "Qarv/Images/Btn/SpeedNormal",
        "Qarv/Images/Btn/Btn_SoundOn",
        "Qarv/Images/Btn/Btn_SoundOff",
        "Qarv/Images/Btn/Btn_MusicOff",
        "Qarv/Images/Btn/Btn_WatchAd0",
        "Qarv/Images/Btn/Btn_CoinContinue",
        "Qarv/Images/Btn/Btn_Arcade",
        "Qarv/Images/Btn/Btn_Done",
        "Qarv/Images/Btn/CloudLoad",
        "Qarv/Images/Btn/CloudSave",
        "Qarv/Images/Btn/Play",
        "Qarv/Images/Btn/Home",
        "Qarv/Images/Btn/Restart",
        "Qarv/Images/Btn/Coin",
        "Qarv/Images/Btn/Hint",
        "Qarv/Images/Btn/Advert",
        "Qarv/Images/Btn/Close",
        "Qarv/Images/Btn/Language",
        "Qarv/Images/Btn/Round",
        "Qarv/Images/Ui/Panel",
        "Qarv/Images/Ui/BarFill",
        "Qarv/Images/Ui/Finger",
    };
    const auto& known = KnownSpritePaths();
    for (const char* path : required) EXPECT_NE(std::find(known.begin(), known.end(), path), known.end()) << path;

    for (auto path : known) {
        auto art = PaintSprite(path);
        ASSERT_TRUE(art) << path;
        const auto& p = art->picture;
        // Enough is drawn to be seen.
        EXPECT_GT(p.InkedPixels(), p.Width() * p.Height() / 20) << path;
        if (art->IsSliced()) {
            EXPECT_LT(art->border.x + art->border.z, static_cast<float>(p.Width())) << path;
            EXPECT_LT(art->border.y + art->border.w, static_cast<float>(p.Height())) << path;
            // The middle of a slice stretches, so it must be one flat colour across.
            int mid = p.Height() / 2;
            EXPECT_EQ(p.At(p.Width() / 2 - 1, mid), p.At(p.Width() / 2 + 1, mid)) << path;
        }
    }
    EXPECT_FALSE(PaintSprite("Qarv/Images/Btn/NoSuchSprite"));
    EXPECT_FALSE(PaintSprite(""));
    auto fallback = PaintFallbackSprite();
    EXPECT_TRUE(fallback.IsSliced());
    EXPECT_EQ(fallback.picture.At(fallback.picture.Width() / 2, fallback.picture.Height() / 2), glm::vec4(1.0f));
    EXPECT_EQ(fallback.picture.At(0, 0).a, 0.0f);  // rounded corners
}

}  // namespace
#endif
