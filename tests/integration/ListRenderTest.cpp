/*
 * Each test reads the layout and the pixels from two separate runs. The scene is first stepped in
 * the test process at the parameter's window size, which gives the screen rectangles of a title
 * and a button. The game binary then draws the same scene in a window of that size and saves one
 * frame, and the pixels inside those rectangles are counted by colour. The two runs have only the
 * scene and the window size in common, so both must go on until the layout has settled.
 */
#ifdef TAVIK_HAS_DESKTOP
// The world list of "LevelScene" and the paged language list of "MainScene" as a window draws them, portrait and
// landscape: the list's title and its way out (Home, Close) are on the screen, in their colours, where the layout
// puts them. Where that is comes from the same scene laid out here at the same window shape.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "CapturedPicture.h"
#include "ScriptedRun.h"
#include "content/MainSceneFixture.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/MenuColors.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

struct Shape {
    int width, height;
};

// Rounding brings a channel stored as n/255 back to n even when the product lands just below it,
// where a plain cast would give n - 1.
glm::ivec4 Bytes(glm::vec4 c) { return glm::ivec4(glm::round(c * 255.0f)); }

// Pixels within `tolerance` of `colour` inside the element's rectangle on the screen.
int CountIn(const CapturedPicture& p, const engine::ui::Rect& r, glm::ivec4 colour, int tolerance) {
    int n = 0;
    // Bounds are cut to whole pixels with the upper one left out, so 10.7 to 20.3 covers pixels 10
    // to 19. Clamping to the picture means a rectangle wholly outside it counts 0. The y goes to
    // At unchanged, since both count rows from the bottom.
    for (int y = std::max(0, static_cast<int>(r.min.y)); y < std::min(p.Height(), static_cast<int>(r.max.y)); ++y)
        for (int x = std::max(0, static_cast<int>(r.min.x)); x < std::min(p.Width(), static_cast<int>(r.max.x)); ++x) {
            glm::ivec4 c = p.At(x, y);
            // Each channel is held to the tolerance by itself and alpha is ignored: white with
            // tolerance 12 takes anything from 243 up in all three.
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance)
                ++n;
        }
    return n;
}

class ListRender : public MainSceneTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // Set before a test loads its scene, so the first layout already has this shape.
        engine::Screen::SetSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        // The size is static and outlives the fixture, so it is put back for the tests that
        // follow.
        engine::Screen::SetSize(540, 960);
        MainSceneTest::TearDown();
    }
    std::string Window() const { return fmt::format("{}x{}", GetParam().width, GetParam().height); }
    engine::ui::Rect RectOf(const std::string& path) {
        engine::SceneObject* o = E().FindObject("Canvas")->Find(path);
        // An ASSERT cannot be used in a function that returns a value. A missing path is recorded
        // as a failure here, and the default rectangle lets the test go on without a null access.
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<engine::ui::RectTransform>()->ScreenRect() : engine::ui::Rect{};
    }
    // The title and the button lie whole on the screen, the title shows white text and the button its grey.
    void ExpectTitleAndWayOut(const CapturedPicture& picture, const engine::ui::Rect& title,
                              const engine::ui::Rect& button) {
        ASSERT_TRUE(picture.IsValid()) << IMG_GetError();
        // The rectangles only fit a picture of the size they were laid out for, so another size
        // ends the check here.
        ASSERT_EQ(picture.Width(), GetParam().width);
        ASSERT_EQ(picture.Height(), GetParam().height);
        for (const engine::ui::Rect& r : {title, button}) {
            EXPECT_GE(r.min.x, 0.0f);
            EXPECT_GE(r.min.y, 0.0f);
            EXPECT_LE(r.max.x, static_cast<float>(GetParam().width));
            EXPECT_LE(r.max.y, static_cast<float>(GetParam().height));
        }
        float titleArea = (title.max.x - title.min.x) * (title.max.y - title.min.y);
        float buttonArea = (button.max.x - button.min.x) * (button.max.y - button.min.y);
        // Letters fill little of their box, while the button is mostly its own colour. A title of
        // 300 x 50 needs more than 300 white pixels, a button of 100 x 40 more than 2000 grey
        // ones. A rectangle without area fails both, as 0 is not above 0.
        EXPECT_GT(CountIn(picture, title, {255, 255, 255, 255}, 12), titleArea * 0.02f) << "no title text";
        EXPECT_GT(CountIn(picture, button, Bytes(content::menu::kGrey), 10), buttonArea * 0.5f) << "no button";
    }
};

TEST_P(ListRender, TheWorldListShowsItsTitleAndHomeButton) {
    ASSERT_TRUE(E().LoadSceneNow(content::kLevelScene));
    Frames(3);
    engine::ui::Rect title = RectOf("Stage/WorldPagerHeader/Title");
    engine::ui::Rect home = RectOf("Stage/WorldPagerHeader/BtnHome");
    TempDir data;
    auto shot = data / "worlds.png";
    auto r =
        RunWindowed(fmt::format("--scene LevelScene --window {} --frames 20 --fixed-dt 0.016667 --capture 20:{} "
                                "--data-dir {}",
                                Window(), shot.string(), data.Path().string()));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ExpectTitleAndWayOut(CapturedPicture(shot), title, home);
}

TEST_P(ListRender, TheLanguageListShowsItsTitleAndCloseButton) {
    Boot();
    // Read while the home panel stands alone, as it does in the binary when the tap comes.
    ScriptPoint language = ButtonAt(*E().FindObject("Canvas")->Find("HomePanel/BtnLanguage"));
    Mc().ShowPanel(MainController::kLanguageKind);
    Frames(60);  // it grows in
    engine::ui::Rect title = RectOf("LanguagePanel/Card/Title");
    engine::ui::Rect close = RectOf("LanguagePanel/Card/BtnClose");
    TempDir data;
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the binary starts. The tap falls near frame 30, which leaves about 70 frames until
    // the capture, more than the 60 the panel gets here to grow.
    std::ofstream(data / "input.txt") << fmt::format("0.5 tap {} {}\n", language.x, language.y);
    auto shot = data / "languages.png";
    auto r =
        RunWindowed(fmt::format("--scene MainScene --window {} --frames 100 --fixed-dt 0.016667 --input {} "
                                "--capture 100:{} --data-dir {}",
                                Window(), (data / "input.txt").string(), shot.string(), data.Path().string()));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Without this a tap that missed the button would look like a drawing fault.
    ASSERT_TRUE(r.Has("button BtnLanguage pressed")) << r.output;
    ExpectTitleAndWayOut(CapturedPicture(shot), title, close);
}

INSTANTIATE_TEST_SUITE_P(Windows, ListRender, ::testing::Values(Shape{540, 960}, Shape{960, 540}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // gtest takes only letters, digits and underscores in these names,
                             // hence "540x960".
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
#endif
