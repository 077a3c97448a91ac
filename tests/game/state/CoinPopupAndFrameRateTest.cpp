// The earned-coins pop-up (where it slides, how far, what it shows and that it goes) and the frame-rate label's
// measuring windows.
#include <gtest/gtest.h>

#include <memory>

#include "FakeLens.h"
#include "StateFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/state/EarnedCoinsManager.h"
#include "game/state/FpsManager.h"

using Qarv::EarnedCoinsManager;
using QarvPlugin::FpsManager;

namespace {

TEST(EarnedCoinsSlide, GoesToItsExitSideOrStays) {
    struct Case {
        int side;
        glm::vec2 target;
    };
    const glm::vec2 from{30, 40};
    for (auto [side, target] :
         {Case{0, {30, 1000}}, {1, {1000, 40}}, {2, {30, -1000}}, {3, {-1000, 40}}, {4, from}, {-1, from}, {5, from}})
        EXPECT_EQ(EarnedCoinsManager::SlideTarget(from, side, 1000.0f), target) << "side " << side;
}

class CoinPopup : public StateTest {
protected:
    // A pop-up as its template builds one, under a panel of a canvas: the root with the component, its moving
    // part at (0, 200) with the amount label.
    EarnedCoinsManager& MakePopup(int exitSide) {
        auto& canvas = engine::CreateObject("Canvas").AddComponent<engine::ui::Canvas>();
        auto& root = engine::CreateObject("Popup", &canvas.gameObject());
        root.AddComponent<engine::ui::RectTransform>();
        auto& part = engine::CreateObject("Badge", &root);
        part.AddComponent<engine::ui::RectTransform>().SetAnchoredPosition({0, 200});
        auto& coins = root.AddComponent<EarnedCoinsManager>();
        coins.movingPart = &part;
        coins.exitSide = exitSide;
        coins.amountLabel = &part.AddComponent<engine::ui::TextLabel>();
        return coins;
    }
    static glm::vec2 PartAt(const EarnedCoinsManager& coins) {
        return coins.movingPart->GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(CoinPopup, SlidesFarEnoughToLeaveAPortraitOrALandscapeScreen) {
    EXPECT_EQ(EarnedCoinsManager::SlideDistance(), 1024.0f);  // before the screen is measured
    struct Case {
        float width, height, distance;
    };
    for (auto [width, height, distance] : {Case{1080, 1920, 1820.44f}, {1920, 1080, 1024.0f}, {1024, 1024, 1024}}) {
        ResetGameState();
        FakeLens lens(engine::CreateObject("Main Camera"));
        lens.width = width, lens.height = height;
        GlobalGameHelper::mainCameraLens = [&lens] { return &lens; };
        engine::CreateObject("GlobalGameHelper").AddComponent<GlobalGameHelper>();
        Frames(1);
        EXPECT_NEAR(EarnedCoinsManager::SlideDistance(), distance, 0.01f) << width << " x " << height;
        engine::Engine::Reset();
    }
}

TEST_F(CoinPopup, PopsInShowsItsAmountSlidesOffAndIsGone) {
    EarnedCoinsManager& coins = MakePopup(EarnedCoinsManager::kTop);
    engine::Ref<engine::SceneObject> popup = &coins.gameObject();
    coins.ShowEarnedCoins(7);  // at once, before it starts
    EXPECT_EQ(coins.amountLabel->text, "+7");
    Frames(1);
    EXPECT_LT(coins.movingPart->transform().LocalScale().x, 0.2f);  // popping in from nothing
    Seconds(0.6f);
    EXPECT_NEAR(coins.movingPart->transform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(PartAt(coins), glm::vec2(0, 200));  // the pause before the slide
    Seconds(1.0f);
    EXPECT_NEAR(PartAt(coins).y, EarnedCoinsManager::SlideDistance(), 1e-3f);
    EXPECT_EQ(PartAt(coins).x, 0.0f);
    EXPECT_EQ(coins.amountLabel->text, "+7");
    Seconds(3.3f);  // 4.9 s in
    EXPECT_TRUE(popup);
    Seconds(0.2f);
    EXPECT_FALSE(popup);
}

TEST_F(CoinPopup, StaysWithoutASlideAndMayBeRemovedBeforeItsTime) {
    for (int side : {EarnedCoinsManager::kStay, -1, 5}) {
        EarnedCoinsManager& coins = MakePopup(side);
        coins.popIn = false;
        engine::Ref<engine::SceneObject> popup = &coins.gameObject();
        coins.ShowEarnedCoins(12);
        Seconds(2.0f);
        EXPECT_EQ(PartAt(coins), glm::vec2(0, 200)) << side;
        EXPECT_EQ(coins.movingPart->transform().LocalScale(), glm::vec3(1.0f)) << side;
        // Its owner removes it first; its own removal later finds nothing left to do.
        engine::Destroy(popup.Get());
        Frames(1);
        EXPECT_FALSE(popup);
        Seconds(4.0f);
        engine::Engine::Reset();
    }
}

class FrameRate : public StateTest {
protected:
    FpsManager& MakeLabel(bool running) {
        auto& o = engine::CreateObject("FrameRate");
        label = &o.AddComponent<engine::ui::TextLabel>();
        label->text = "scene text";
        auto& fps = o.AddComponent<FpsManager>();
        fps.running = running;
        fps.label = label;
        return fps;
    }
    // `n` frames of `dt` after `from`; the time of the last.
    static double Tick(FpsManager& fps, double from, int n, double dt) {
        for (int i = 1; i <= n; ++i) fps.CountFrame(from + i * dt);
        return from + n * dt;
    }
    engine::ui::TextLabel* label = nullptr;
};

TEST_F(FrameRate, CountsTheFramesOfEachWindowAndShowsThemThroughItsFormat) {
    FpsManager fps;
    fps.label = label = &engine::CreateObject("l").AddComponent<engine::ui::TextLabel>();
    label->text = "scene text";
    fps.Restart(0.0);
    double t = Tick(fps, 0.0, 58, 1.0 / 58.5);  // 58 frames: not yet past the window's end
    EXPECT_EQ(fps.fps, -1);
    EXPECT_EQ(label->text, "scene text");
    Tick(fps, t, 1, 1.0 / 58.5);  // the 59th closes it
    EXPECT_EQ(label->text, "59 FPS");
    EXPECT_EQ(fps.frames, 0);
    EXPECT_DOUBLE_EQ(fps.nextUpdate, 2.0);

    // Two-second windows: 119 frames measure 59 (truncated); a window of 0 or less counts as one second.
    struct Case {
        float interval;
        int frames;
        int shown;
    };
    for (auto [interval, frames, shown] : {Case{2.0f, 119, 59}, {0.0f, 30, 30}, {-3.0f, 45, 45}}) {
        fps.interval = interval;
        fps.format = "{0} fps";
        fps.Restart(10.0);
        double window = interval > 0 ? interval : 1.0;
        Tick(fps, 10.0, frames, window / (frames - 0.5));
        EXPECT_EQ(label->text, std::to_string(shown) + " fps") << interval;
    }
}

TEST_F(FrameRate, AfterAStallEachFrameClosesAWindowUntilItCatchesUp) {
    FpsManager fps;
    fps.Restart(0.0);
    double t = Tick(fps, 0.0, 60, 1.0 / 59.5);  // one ordinary window
    ASSERT_EQ(fps.fps, 60);
    t += 3.5;  // a frame that took three and a half seconds
    fps.CountFrame(t);
    EXPECT_EQ(fps.fps, 1);
    std::vector<int> shown;
    for (int i = 1; i <= 4; ++i) {
        fps.CountFrame(t + i / 60.0);
        shown.push_back(fps.fps);
    }
    // Windows ending at 3 and 4 are closed by the next two frames; the one ending at 5 waits for its time.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(fps.nextUpdate, 5.0);
    EXPECT_EQ(fps.frames, 2);
}

TEST_F(FrameRate, OffUnlessTheSceneSwitchesItOn) {
    engine::Ref<engine::SceneObject> off = &MakeLabel(false).gameObject();
    FpsManager& on = MakeLabel(true);
    Frames(1);
    EXPECT_FALSE(off);  // the label went with it
    EXPECT_EQ(on.fps, -1);
    EXPECT_EQ(label->text, "scene text");  // until the first window ends
    Frames(61);                            // a second at 60 frames a second, and the frame that ends the window
    EXPECT_NEAR(on.fps, 60, 2);
    EXPECT_EQ(label->text, std::to_string(on.fps) + " FPS");
}

}  // namespace
