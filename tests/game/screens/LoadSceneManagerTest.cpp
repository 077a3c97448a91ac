#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenSnapshot.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "engine/ui/TextLabel.h"
#include "game/net/ClassWideState.h"
#include "game/screens/LoadSceneManager.h"
#include "support/EngineFixture.h"

using engine::SceneObject;
using engine::ui::Image;
using engine::ui::TextLabel;

namespace {

// Time steps and load lengths in exact binary fractions, so every reading of the load timer is exact.
constexpr float kDt = 0.125f;
constexpr int kLoadFrames = 5;  // the background load reaches its ceiling after 5 frames: 625 ms at kDt

// What the scene "LoaderHome" puts on its loader.
struct LoaderSetup {
    bool panel = true;
    bool percentText = true;
    bool fillImage = true;
    bool loadedHide = true;
    bool hideInScene = false;  // loadedHide is an object of the scene, gone once the next one is active
    std::string defaultScene = "LoaderTarget";
    float minLoadMs = 0.0f;
    float firstLoadExtraMs = 1000.0f;
};

LoaderSetup g_setup;

// A loader on a canvas root, as a scene would author it.
LoadSceneManager& BuildLoader(const LoaderSetup& setup) {
    auto& root = engine::CreateObject("LoadScreen");
    root.AddComponent<engine::ui::Canvas>().referenceResolution = {1024, 1820};
    auto& loader = root.AddComponent<LoadSceneManager>();
    loader.defaultScene = setup.defaultScene;
    loader.minLoadMs = setup.minLoadMs;
    loader.firstLoadExtraMs = setup.firstLoadExtraMs;
    if (setup.panel) {
        auto& panel = engine::CreateObject("LoadingPanel", &root);
        panel.AddComponent<engine::ui::RectTransform>();
        panel.AddComponent<Image>();
        loader.loadingPanel = &panel;
        if (setup.percentText) {
            auto& text = engine::CreateObject("Percent", &panel);
            text.AddComponent<engine::ui::RectTransform>();
            loader.percentText = &text.AddComponent<TextLabel>();
        }
        if (setup.fillImage) {
            auto& fill = engine::CreateObject("Fill", &panel);
            fill.AddComponent<engine::ui::RectTransform>();
            loader.fillImage = &fill.AddComponent<Image>();
        }
    }
    if (setup.loadedHide) {
        auto& hide = setup.hideInScene ? engine::CreateObject("Splash") : engine::CreateObject("Splash", &root);
        loader.loadedHide = &hide;
    }
    return loader;
}

// Records what it captured and released; every capture gives a new sprite name.
class RecordingSnapshot : public engine::platform::ScreenSnapshot {
public:
    std::optional<std::string> Capture(int width, int height) override {
        captures.push_back({width, height});
        return "capture/" + std::to_string(captures.size());
    }
    void Release(const std::string& sprite) override { released.push_back(sprite); }
    std::vector<std::pair<int, int>> captures;
    std::vector<std::string> released;
};

// Notes where its object stood when it was destroyed.
class LastPosition : public engine::Component {
public:
    static inline float y = -1.0f;
    void OnDestroy() override { y = transform().LocalPosition().y; }
};

class SceneLoading : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
        g_setup = LoaderSetup{};
        E().SetBackgroundLoadFrames(kLoadFrames);
        E().RegisterScene("LoaderHome", [](engine::Scene&) { BuildLoader(g_setup); });
        E().RegisterScene("LoaderTarget", [](engine::Scene&) { engine::CreateObject("TargetMarker"); });
        E().RegisterScene("LoaderOther", [](engine::Scene&) {
            LoaderSetup copy;
            copy.defaultScene = "LoaderTarget";
            BuildLoader(copy);
            engine::CreateObject("OtherMarker");
        });
    }
    void TearDown() override {
        engine::platform::SetScreenSnapshots(nullptr);
        E().SetBackgroundLoadFrames(3);
        ResetClassWideState();
        EngineTest::TearDown();
    }
    LoadSceneManager& Home() {
        E().LoadSceneNow("LoaderHome");
        return *LoadSceneManager::Instance;
    }
    std::string Percent(LoadSceneManager& m) { return m.percentText ? m.percentText->text : "-"; }
    std::string Scene() { return E().ActiveScene().Name(); }
    void Step() { E().Step(kDt); }
};

TEST_F(SceneLoading, PercentFormulas) {
    struct Loading {
        float progress;
        int percent;
    };
    // The first reading of a load is 0, never -1.
    for (auto [progress, percent] : {Loading{0.0f, 0}, {0.005f, 0}, {0.5f, 49}, {0.18f, 17}, {0.899f, 88}})
        EXPECT_EQ(LoadSceneManager::LoadingPercent(progress), percent) << progress;
    struct Waiting {
        double elapsed, end;
        int percent;
    };
    for (auto [elapsed, end, percent] : {Waiting{0, 1000, 0}, {300, 1300, 23}, {999, 1000, 99}, {625, 1625, 38}})
        EXPECT_EQ(LoadSceneManager::WaitingPercent(elapsed, end), percent) << elapsed << " of " << end;
}

TEST_F(SceneLoading, FirstLoadCountsUpThenWaitsItsExtraTimeAfterTheSwitch) {
    LoadSceneManager& m = Home();
    EXPECT_EQ(m.gameObject().GetScene(), &E().KeptScene());
    struct Frame {
        std::string percent;
        float fill;
        std::string scene;  // active after the frame
        bool panel;
    };
    // 5 frames of loading; at 625 ms the load is at its ceiling and the waiting phase counts 625 of 1625 ms; the
    // scene switches at the end of that frame; at 1625 ms the bar is full for one drawn frame, then the panel goes.
    // The count starts below what the loading left on the bar (38% < 71%), so the bar holds until it passes.
    const std::vector<Frame> expected = {
        {"0%", 0.0f, "LoaderHome", true},
        {"17%", 0.2f, "LoaderHome", true},
        {"35%", 0.4f, "LoaderHome", true},
        {"52%", 0.6f, "LoaderHome", true},  // the third step reads 0.53999996
        {"71%", 0.8f, "LoaderHome", true},
        {"71%", 0.8f, "LoaderTarget", true},
        {"71%", 0.8f, "LoaderTarget", true},
        {"71%", 0.8f, "LoaderTarget", true},
        {"71%", 0.8f, "LoaderTarget", true},
        {"71%", 0.8f, "LoaderTarget", true},
        {"76%", 0.8f, "LoaderTarget", true},
        {"84%", 1375.0f / 1625, "LoaderTarget", true},
        {"92%", 1500.0f / 1625, "LoaderTarget", true},
        {"100%", 1.0f, "LoaderTarget", true},
        {"100%", 1.0f, "LoaderTarget", false},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Step();
        const Frame& f = expected[i];
        EXPECT_EQ(Percent(m), f.percent) << "frame " << i + 1;
        EXPECT_NEAR(m.fillImage->fillAmount, f.fill, 1e-4) << "frame " << i + 1;
        EXPECT_EQ(Scene(), f.scene) << "frame " << i + 1;
        EXPECT_EQ(m.loadingPanel->ActiveSelf(), f.panel) << "frame " << i + 1;
        EXPECT_EQ(m.isLoading, f.panel) << "frame " << i + 1;
        EXPECT_EQ(m.loadedHide->ActiveSelf(), f.panel) << "frame " << i + 1;
    }
    EXPECT_EQ(m.loadCount, 1);
    EXPECT_FALSE(m.loadTimer.IsRunning());
    EXPECT_DOUBLE_EQ(m.loadTimer.ElapsedMs(), 1750.0);
    EXPECT_NE(E().FindObject("TargetMarker"), nullptr);
}

TEST_F(SceneLoading, LaterLoadsKeepThePanelUpForTheMinimumTimeFromTheirStart) {
    g_setup.minLoadMs = 1000.0f;
    LoadSceneManager& m = Home();
    E().Run(20, kDt);
    ASSERT_EQ(m.loadCount, 1);

    m.fillImage->fillAmount = 1.0f;
    m.LoadScene("LoaderHome");
    EXPECT_TRUE(m.loadingPanel->ActiveSelf());
    EXPECT_EQ(Percent(m), "0%");  // the load shows its first reading at once
    EXPECT_EQ(m.fillImage->fillAmount, 0.0f);
    int frames = 0;
    while (m.isLoading && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 9);  // 1000 ms at 125 ms a frame, counted from the frame the load began in, and the full bar
    EXPECT_EQ(Percent(m), "100%");
    EXPECT_EQ(m.loadCount, 2);
    EXPECT_EQ(Scene(), "LoaderHome");

    // With no minimum the panel goes as soon as the new scene is there.
    m.minLoadMs = 0.0f;
    m.LoadScene("LoaderTarget");
    frames = 0;
    while (m.isLoading && frames < 100) {
        Step();
        ++frames;
    }
    // The frame that sees the ceiling switches; the next one sees the scene and draws the full bar.
    EXPECT_EQ(frames, kLoadFrames + 3);
    EXPECT_EQ(Percent(m), "100%");
    EXPECT_EQ(Scene(), "LoaderTarget");
}

TEST_F(SceneLoading, ADoubleTapStartsOneLoad) {
    g_setup.minLoadMs = 500.0f;
    LoadSceneManager& m = Home();
    E().Run(20, kDt);
    ASSERT_FALSE(m.isLoading);

    // A button in the scene that asks for a load, as the game's buttons do.
    engine::Screen::SetSize(1024, 1820);
    auto& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>().referenceResolution = {1024, 1820};
    auto& go = engine::CreateObject("BtnGo", &canvas);
    go.AddComponent<engine::ui::RectTransform>().sizeDelta = {300, 120};
    go.AddComponent<Image>();
    int clicks = 0;
    go.AddComponent<engine::ui::Button>().onClick.AddListener([&] {
        ++clicks;
        LoadSceneManager::Instance->LoadScene("LoaderOther");
    });
    // The loading panel would catch the second tap; here it lets it through to show the loader's own guard.
    for (auto* g : m.gameObject().GetComponentsInChildren<engine::ui::Graphic>(true)) g->raycastTarget = false;
    Step();

    engine::log::ScopedLogCapture log;
    glm::vec2 at{512, 910};
    for (int tap = 0; tap < 2; ++tap) {
        engine::ui::SimulatedInput::Press(at);
        Step();
        engine::ui::SimulatedInput::Release(at);
        Step();
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.Count("loading screen: loading LoaderOther"), 1);
    EXPECT_EQ(log.Count("LoaderOther is still loading; LoaderOther ignored"), 1);
    E().Run(20, kDt);
    EXPECT_EQ(m.loadCount, 2);
    EXPECT_EQ(Scene(), "LoaderOther");
    EXPECT_EQ(log.Count("loading screen: LoaderOther loaded"), 1);
    EXPECT_FALSE(log.Contains("already loading"));  // the engine was never asked twice
    engine::Screen::SetSize(540, 960);
}

TEST_F(SceneLoading, ACopyArrivingWithALaterSceneRemovesItselfAtOnce) {
    LoadSceneManager& m = Home();
    m.defaultScene = "LoaderOther";
    m.LoadScene("LoaderOther");  // ignored: the start-up load is still running
    E().Run(20, kDt);
    m.LoadScene("LoaderOther");
    E().Run(20, kDt);
    EXPECT_EQ(Scene(), "LoaderOther");
    EXPECT_NE(E().FindObject("OtherMarker"), nullptr);
    std::vector<LoadSceneManager*> all = E().FindComponents<LoadSceneManager>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], &m);
    EXPECT_EQ(LoadSceneManager::Instance.Get(), &m);
    EXPECT_EQ(m.loadCount, 2);  // the copy never started a load of its own
}

TEST_F(SceneLoading, MissingOptionalWidgetsAreSkipped) {
    struct Case {
        const char* what;
        LoaderSetup setup;
    };
    const Case cases[] = {
        {"no percentage", {.percentText = false}},
        {"no fill", {.fillImage = false}},
        {"no percentage and no fill", {.percentText = false, .fillImage = false}},
        {"nothing to hide", {.loadedHide = false}},
        {"the object to hide went with its scene", {.hideInScene = true}},
    };
    for (const Case& c : cases) {
        E().Reset();
        ResetClassWideState();
        g_setup = c.setup;
        LoadSceneManager& m = Home();
        E().Run(20, kDt);
        EXPECT_EQ(m.loadCount, 1) << c.what;
        EXPECT_FALSE(m.isLoading) << c.what;
        EXPECT_FALSE(m.loadingPanel->ActiveSelf()) << c.what;
        EXPECT_EQ(Scene(), "LoaderTarget") << c.what;
        if (m.percentText) {
            EXPECT_EQ(m.percentText->text, "100%") << c.what;
        }
    }
}

TEST_F(SceneLoading, AnUnknownTargetEndsTheLoadWhereThePlayerIs) {
    g_setup.defaultScene = "NoSuchScene";
    engine::log::ScopedLogCapture log;
    LoadSceneManager& m = Home();
    Step();
    EXPECT_TRUE(log.Contains("loading screen: NoSuchScene cannot be loaded"));
    EXPECT_FALSE(m.isLoading);
    EXPECT_FALSE(m.loadingPanel->ActiveSelf());
    EXPECT_EQ(m.loadCount, 0);
    EXPECT_EQ(Scene(), "LoaderHome");

    m.LoadScene("LoaderTarget");  // the next request works, and is still the first load
    E().Run(20, kDt);
    EXPECT_EQ(Scene(), "LoaderTarget");
    EXPECT_EQ(m.loadCount, 1);
}

TEST_F(SceneLoading, WithoutAPanelACaptureOfTheScreenSlidesAway) {
    RecordingSnapshot snapshot;
    engine::platform::SetScreenSnapshots(&snapshot);
    engine::Screen::SetSize(1000, 2000);
    g_setup.panel = false;
    LoadSceneManager& m = Home();
    for (int i = 0; i < kLoadFrames + 1; ++i) Step();  // the frame that reaches the ceiling captures at its end
    ASSERT_EQ(snapshot.captures.size(), 1u);
    EXPECT_EQ(snapshot.captures[0], std::make_pair(1000, 2000));
    SceneObject* image = m.gameObject().FindChild("LoadScreenImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetComponent<Image>()->sprite, "capture/1");
    EXPECT_EQ(Scene(), "LoaderTarget");
    EXPECT_TRUE(engine::tween::IsTweening(*image));

    engine::Ref<SceneObject> slid(image);
    image->AddComponent<LastPosition>();
    E().Run(7, kDt);
    ASSERT_TRUE(slid);
    EXPECT_GT(slid->transform().LocalPosition().y, 0.0f);
    Step();  // 1 s after the capture: up by the screen's height on the 1024-wide canvas, and gone
    EXPECT_FALSE(slid);
    EXPECT_NEAR(LastPosition::y, 2.0f * 1024.0f + 10.0f, 1e-3);
    EXPECT_EQ(m.loadCount, 1);
    E().Run(16, kDt);  // 3.0 s after the capture
    EXPECT_TRUE(snapshot.released.empty());
    Step();  // past 3.1 s
    EXPECT_EQ(snapshot.released, std::vector<std::string>{"capture/1"});
    engine::Screen::SetSize(540, 960);
}

TEST_F(SceneLoading, WithNothingToCaptureTheImageStillSlidesAway) {
    g_setup.panel = false;
    engine::log::ScopedLogCapture log;
    LoadSceneManager& m = Home();
    for (int i = 0; i < kLoadFrames + 1; ++i) Step();
    SceneObject* image = m.gameObject().FindChild("LoadScreenImage");
    ASSERT_NE(image, nullptr);  // the template is not registered here: a bare image stands in
    EXPECT_TRUE(log.Contains(LoadSceneManager::kLoadScreenImage));
    EXPECT_EQ(image->GetComponent<Image>()->sprite, "");
    engine::Ref<SceneObject> slid(image);
    E().Run(10, kDt);
    EXPECT_FALSE(slid);
}

}  // namespace
