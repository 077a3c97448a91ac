/*
 * Game-wide helper functions are checked here: prices, camera fitting, screen metrics, the
 * busy-frame counter, store links, localized names and configuration defaults. The fixture
 * supplies a fake main camera through a class-wide hook, and the helper reads and changes it in
 * place of a real one. Configuration values come from a component in the scene, with built-in
 * defaults until one exists. Tests that depend on start-up code add their components first and
 * then run a frame.
 */
#include <gtest/gtest.h>

#include "FakeLens.h"
#include "StateFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/platform/ScreenSleep.h"
#include "game/state/CurrentGameLanguage.h"

namespace {

class GameConfig : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        lens = std::make_unique<FakeLens>(engine::CreateObject("Main Camera"));
        // The hook looks up the member at each call, so it must not be called once the fixture is
        // gone.
        GlobalGameHelper::mainCameraLens = [this] { return lens.get(); };
    }
    void TearDown() override {
        engine::Screen::SetSize(540, 960);  // the headless default other tests expect
        StateTest::TearDown();
    }
    std::unique_ptr<FakeLens> lens;
};

// The price climbs by 19, 19, 19 and 17 coins from 20 to 94, then stays at 100 however high the
// number.
TEST_F(GameConfig, StickPricesFollowTheCurveAndStopAt100) {
    struct Case {
        int n, price;
    };
    for (auto c : {Case{0, 20}, Case{1, 39}, Case{2, 58}, Case{3, 77}, Case{4, 94}, Case{5, 100}, Case{29, 100}})
        EXPECT_EQ(GlobalGameHelper::StickPrice(c.n), c.price) << c.n;
    // Ids far outside the characters stay defined (the curve turns negative there).
    EXPECT_LT(GlobalGameHelper::StickPrice(2000000000), 0);
    EXPECT_LT(GlobalGameHelper::StickPrice(-2000000000), 0);
    EXPECT_EQ(GlobalGameHelper::HelpPrice(0), 10);
    EXPECT_EQ(GlobalGameHelper::HelpPrice(1), 100);
}

TEST_F(GameConfig, CameraFitsOnlyScreensNarrowerThanThreeToFour) {
    struct Case {
        int width, height;
        // A size of -1 stands for the camera's current value, and a tall size of -1 for the size
        // times 1.624: 8 becomes 12.992.
        float size, tall;
        int mode;
        float expected;
        // Counts writes to the camera, which tells "left alone" from "set to the same value": the
        // wide screen makes none, exact 3:4 makes one although the size remains 10.
        int sets;
    };
    for (auto c : {Case{1024, 768, -1, 11.5f, 0, 10, 0},       // wide: the camera's own size, untouched
                   Case{1125, 2436, -1, 11.5f, 0, 11.5f, 1},   // the tallest phones reach the tall size
                   Case{1125, 2436, 8, -1, 0, 8 * 1.624f, 1},  // -1: the size stretched by 1.624
                   Case{1125, 2436, -1, 90, 1, 90, 1},         // mode 1 works on the field of view
                   Case{768, 1024, -1, 11.5f, 0, 10, 1}}) {    // exactly 3:4 keeps the size
        engine::Screen::SetSize(c.width, c.height);
        // Fitting overwrites the camera, and a size of -1 starts from what it finds there, so
        // every row needs the same starting values.
        lens->ortho = 10;
        lens->fov = 60;
        lens->sets = 0;
        EXPECT_NEAR(GlobalGameHelper::FitCameraToAspect(c.size, c.tall, c.mode), c.expected, 1e-4)
            << c.width << "x" << c.height;
        EXPECT_EQ(lens->sets, c.sets) << c.width << "x" << c.height;
    }
    // An aspect between the two ends is interpolated linearly. 1080 / 1920 is 0.5625, about 65
    // percent of the way from 0.75 down to 0.4618, so the size grows from 10 to about 10.98.
    engine::Screen::SetSize(1080, 1920);
    float fitted = GlobalGameHelper::FitCameraToAspect(10, 11.5f, 0);
    EXPECT_NEAR(fitted, 10 + 1.5f * (1080.0f / 1920 - 0.75f) / (1125.0f / 2436 - 0.75f), 1e-4);
    EXPECT_NEAR(lens->ortho, fitted, 1e-4);
    GlobalGameHelper::mainCameraLens = nullptr;
    EXPECT_NEAR(GlobalGameHelper::FitCameraToAspect(10, 11.5f, 0), fitted, 1e-4) << "without a camera: the value";
}

TEST_F(GameConfig, SetupMainCameraPlacesTheCameraWhateverItsTurn) {
    // A tilted start shows that mode 0 leaves the turn as it was and that mode 1 sets an absolute
    // one instead of adding to it.
    lens->Placement().SetEulerAngles({10, 45, 20});
    GlobalGameHelper::SetupMainCamera(0);
    EXPECT_NEAR(lens->Placement().EulerAngles().y, 45, 1e-3);
    GlobalGameHelper::SetupMainCamera(1);
    glm::vec3 p = lens->Placement().Position();
    glm::vec3 e = lens->Placement().EulerAngles();
    EXPECT_NEAR(p.y, 12, 1e-4);
    EXPECT_NEAR(p.z, 12, 1e-4);
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 180, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
}

// The expected 1080 by 1920 is the fake camera's size, not the 540 by 960 of the headless screen.
// The reference width is fixed at 1024, which makes the reference height about 1820.4 and its half
// about 910.2.
TEST_F(GameConfig, ScreenMetricsComeFromTheMainCameraAtStart) {
    engine::CreateObject("g").AddComponent<GlobalGameHelper>();
    Frames(1);
    EXPECT_EQ(GlobalGameHelper::screenWidth, 1080);
    EXPECT_EQ(GlobalGameHelper::halfScreenHeight, 960);
    EXPECT_NEAR(GlobalGameHelper::referenceHeight, 1920.0f / 1080 * 1024, 1e-3);
    EXPECT_NEAR(GlobalGameHelper::halfReferenceHeight, 1920.0f / 1080 * 512, 1e-3);
    EXPECT_NEAR(GlobalGameHelper::pixelToReference, 1024.0f / 1080, 1e-6);
}

TEST_F(GameConfig, BusyFramesCountDownOncePerManagerAndStopAtZero) {
    engine::CreateObject("g").AddComponent<GlobalGameHelper>();
    engine::CreateObject("m").AddComponent<TavikGlobalManager>();
    Frames(1);
    // Both components subtract one per frame, so 5 falls to 3 after a single frame. The remaining
    // 3 is odd, so the stop at zero has to hold between the two subtractions of one frame as well.
    GlobalGameHelper::busyFrames = 5;
    Frames(1);
    EXPECT_EQ(GlobalGameHelper::busyFrames, 3);
    Frames(5);
    EXPECT_EQ(GlobalGameHelper::busyFrames, 0);
}

// Desktop reads entry 0 and PhoneA entry 1, so the order of the list matters; with a single entry
// the PhoneA lookup runs past the end.
TEST_F(GameConfig, StoreLinkByPlatformAndMissingEntries) {
    auto& config = engine::CreateObject("c").AddComponent<TavikGlobalConfig>();
    config.storeUrls = {"store-a", "store-b"};
    EXPECT_EQ(GlobalGameHelper::GetStoreUrl(), "store-a");
    engine::platform::PlatformProfile::Set(engine::platform::Platform::PhoneA);
    EXPECT_EQ(GlobalGameHelper::GetStoreUrl(), "store-b");
    config.storeUrls = {"only"};
    EXPECT_EQ(GlobalGameHelper::GetStoreUrl(), "") << "a missing entry is an empty link, not a crash";
}

TEST_F(GameConfig, LocalizedTextFallsBack) {
    using Velmar::GameLanguage;
    // German appears twice to pin down that the first match wins.
    std::vector<TavikLanguageStrings> names{
        {GameLanguage::DE, "Spiel"}, {GameLanguage::FR, "Jeu"}, {GameLanguage::DE, "second"}};
    EXPECT_EQ(TavikGlobalConfig::LocalizedText(names, "Game", GameLanguage::DE), "Spiel");
    EXPECT_EQ(TavikGlobalConfig::LocalizedText(names, "Game", GameLanguage::EN), "Game");
    EXPECT_EQ(TavikGlobalConfig::LocalizedText({}, "Game", GameLanguage::FR), "Game");
}

// The game name follows the current game language; without a language source that is English.
TEST_F(GameConfig, TheGameNameIsInTheCurrentLanguage) {
    using Velmar::GameLanguage;
    auto& config = engine::CreateObject("c").AddComponent<TavikGlobalConfig>();
    // The English entry differs from the default name, so the first check shows a real lookup in
    // English and not the fallback.
    config.gameNames = {{GameLanguage::DE, "Spiel"}, {GameLanguage::FR, "Jeu"}, {GameLanguage::EN, "Tavik EN"}};
    config.defaultGameName = "Tavik";
    EXPECT_EQ(GlobalGameHelper::GetLocalizedGameName(), "Tavik EN");
    // Being static, it can be read by a lambda that captures nothing, and changing it switches the
    // language without installing the source again. Portuguese has no entry and gives the default
    // name.
    static GameLanguage current = GameLanguage::FR;
    Velmar::SetGameLanguageSource([] { return current; });
    EXPECT_EQ(GlobalGameHelper::GetLocalizedGameName(), "Jeu");
    current = GameLanguage::PT;
    EXPECT_EQ(GlobalGameHelper::GetLocalizedGameName(), "Tavik");
}

TEST_F(GameConfig, ConfigDefaultsServeBeforeTheComponentExists) {
    EXPECT_EQ(GlobalGameHelper::GetVideoRewardCoins(), 20);
    EXPECT_EQ(TavikGlobalConfig::InterstitialPeriod(), 4);
    auto& config = engine::CreateObject("c").AddComponent<TavikGlobalConfig>();
    config.videoRewardCoins = 35;
    EXPECT_EQ(GlobalGameHelper::GetVideoRewardCoins(), 35);
}

TEST_F(GameConfig, TheSleepTimeOutIsAppliedAtStartUnlessZero) {
    using engine::platform::ScreenSleep;
    for (auto [value, expected] : {std::pair{-1, -1}, {120, 120}, {0, ScreenSleep::kSystemSetting}}) {
        engine::Engine::Reset();
        ResetGameState();
        // The setting outlives the scene. Without this line the last row, where 0 means "do not
        // touch", would still find the 120 of the row before.
        ScreenSleep::SetTimeout(ScreenSleep::kSystemSetting);
        auto& config = engine::CreateObject("c").AddComponent<TavikGlobalConfig>();
        config.sleepTimeout = value;
        Frames(1);
        EXPECT_EQ(ScreenSleep::Timeout(), expected) << value;
    }
    ScreenSleep::SetTimeout(ScreenSleep::kSystemSetting);
}

}  // namespace
