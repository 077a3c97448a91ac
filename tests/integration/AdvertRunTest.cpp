// The real binary with its advert stand-in: a lost round continued by watching the stand-in's rewarded video,
// and the advert card as a window draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/FileRead.h"
#include "engine/store/Settings.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

#ifdef TAVIK_HAS_DESKTOP
#include "CapturedPicture.h"
#endif

namespace {

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "data";

// Stored settings for the binary's data folder, written before it starts.
void Store(const TempDir& data, std::initializer_list<std::pair<const char*, int>> values) {
    engine::Settings::ResetForTests();
    ASSERT_TRUE(engine::Settings::Open(data / "settings.db"));
    for (auto [key, value] : values) engine::Settings::SetInt(key, value);
    ASSERT_TRUE(engine::Settings::Save());
    engine::Settings::ResetForTests();
}

int StoredInt(const TempDir& data, const char* key) {
    engine::Settings::ResetForTests();
    EXPECT_TRUE(engine::Settings::Open(data / "settings.db"));
    int value = engine::Settings::GetInt(key, -1);
    engine::Settings::ResetForTests();
    return value;
}

// The canvas fits 1080 x 1920 whole on any window; a point given on the 540 x 960 screen, where the recorded
// scripts tap, at the same place of the canvas on a `width` x `height` window.
std::pair<int, int> OnWindow(float x, float y, int width, int height) {
    float scale = std::min(width / 1080.0f, height / 1920.0f) / 0.5f;
    return {static_cast<int>(std::lround(width / 2.0f + (x - 270.0f) * scale)),
            static_cast<int>(std::lround(height / 2.0f + (y - 480.0f) * scale))};
}

// The recorded losing run, then taps after it, each moved to the same place of the canvas on the window.
std::filesystem::path LossThen(const TempDir& data, const std::string& more, int width = 540, int height = 960) {
    auto script = data / "input.txt";
    std::ofstream out(script);
    std::istringstream lines(engine::ReadWholeFile(kScripts / "runner_loss_world0_level1.txt").value_or("") + more);
    for (std::string line; std::getline(lines, line);) {
        float t = 0, x = 0, y = 0;
        if (std::sscanf(line.c_str(), "%f tap %f %f", &t, &x, &y) == 3) {
            auto [wx, wy] = OnWindow(x, y, width, height);
            out << t << " tap " << wx << " " << wy << "\n";
        } else {
            out << line << "\n";
        }
    }
    return script;
}

std::size_t At(const RunResult& r, const std::string& text, std::size_t from = 0) {
    std::size_t at = r.output.find(text, from);
    EXPECT_NE(at, std::string::npos) << "no \"" << text << "\" in\n" << r.output;
    return at == std::string::npos ? r.output.size() : at;
}

// The continue offer's advert button, 110 units above the middle of the 1080 x 1920 canvas, on a 540 x 960 screen.
constexpr const char* kAdvertButtonTap = "7.5 tap 270 425\n";

TEST(AdvertRun, ALostRoundGoesOnAfterTheStandInsVideoWithTheCoinsUntouchedAndTheSoundBack) {
    TempDir data;
    // Enough rounds played for the offer, and coins enough that a paid continue would show in the total.
    Store(data, {{"playTimes", 10}, {"COINS", 100}});
    RunResult r = RunTavik("--headless --scene MainScene --frames 780 --fixed-dt 0.016667 --data-dir " +
                           data.Path().string() + " --input " + LossThen(data, kAdvertButtonTap).string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::size_t lost = At(r, "round 1 lost");
    std::size_t offer = At(r, "panels: continue offer", lost);
    std::size_t pressed = At(r, "button BtnAdvert pressed", offer);
    std::size_t muted = At(r, "advert: sound muted", pressed);
    std::size_t card = At(r, "stand-in rewarded card shown", muted);
    At(r, "advert: sound back", card);
    std::size_t complete = At(r, "rewarded video complete: kind 0 in MainScene", card);
    At(r, "round 2 continues", complete);
    EXPECT_FALSE(r.Has("result panel: lost")) << r.output;
    EXPECT_EQ(StoredInt(data, "COINS"), 100);
}

TEST(AdvertRun, ASkippedVideoPaysNothingAndBringsTheResultBack) {
    TempDir data;
    Store(data, {{"playTimes", 10}});
    // The card's skip button, 330 units below the card's middle (40 above the screen's).
    RunResult r =
        RunTavik("--headless --scene MainScene --frames 720 --fixed-dt 0.016667 --data-dir " + data.Path().string() +
                 " --input " + LossThen(data, std::string(kAdvertButtonTap) + "8.5 tap 270 625\n").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::size_t card = At(r, "stand-in rewarded card shown");
    std::size_t skipped = At(r, "rewarded video incomplete: kind 0 in MainScene", card);
    At(r, "advert: sound back", skipped);
    At(r, "panels: result", skipped);
    EXPECT_FALSE(r.Has("continues")) << r.output;
}

#ifdef TAVIK_HAS_DESKTOP
TEST(AdvertRun, AWindowDrawsTheStandInsCardOverTheGame) {
    for (auto [width, height] : {std::pair{540, 960}, {960, 540}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TempDir data;
        Store(data, {{"playTimes", 10}});
        auto shot = data / "card.png";
        RunResult r = RunWindowed("--window " + std::to_string(width) + "x" + std::to_string(height) +
                                  " --scene MainScene --frames 560 --fixed-dt 0.016667 --data-dir " +
                                  data.Path().string() + " --capture 560:" + shot.string() + " --input " +
                                  LossThen(data, kAdvertButtonTap, width, height).string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_TRUE(r.Has("stand-in rewarded card shown")) << r.output;
        CapturedPicture picture(shot);
        ASSERT_TRUE(picture.IsValid()) << IMG_GetError();
        // The card's yellow stripe sits 440 canvas units above the middle, across the card's width; the shade
        // darkens the game beside the card.
        float scale = std::min(width / 1080.0f, height / 1920.0f);
        int stripeY = static_cast<int>(height / 2.0f + 440 * scale);
        for (int dx : {-400, -300, 300, 400}) {  // left and right of the heading
            glm::ivec4 p = picture.At(static_cast<int>(width / 2.0f + dx * scale), stripeY);
            EXPECT_NEAR(p.r, 245, 6) << dx;
            EXPECT_NEAR(p.g, 189, 6) << dx;
            EXPECT_NEAR(p.b, 26, 6) << dx;
        }
        glm::ivec4 beside = picture.At(width / 20, height / 2);
        EXPECT_LT(beside.r + beside.g + beside.b, 3 * 40) << "the game beside the card is shaded";
    }
}
#endif

}  // namespace
