// The message window as a window draws it over the main scene, at a portrait and a landscape window: the game's
// own scene and templates, drawn in this process through the desktop renderer on SDL's offscreen driver.
#ifdef TAVIK_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "CapturedPicture.h"
#include "content/WindowShapeFixture.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/ScenePass.h"
#include "engine/desktop/UiPass.h"
#include "game/state/GlobalHelper.h"
#include "support/TempDir.h"

namespace {

// Adds nothing to the fixture but a suite name of its own, to which the window shapes below are
// bound.
class MessageWindowPicture : public WindowShapeTest {};

TEST_P(MessageWindowPicture, ShowsItsTitleBarMessageAndButtonOverTheShadedScene) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the two variables above when its video and audio start, so they are set before the
    // session opens.
    engine::desktop::DesktopSession session;
    engine::desktop::WindowConfig config;
    config.width = Shape().width;
    config.height = Shape().height;
    config.samples = 0;
    std::string error;
    ASSERT_TRUE(session.Open(E(), config, &error)) << error;
    auto& renderer = session.GetRenderer();
    renderer.AddPass(engine::desktop::Renderer::kScenePass, "scene", std::make_unique<engine::desktop::ScenePass>());
    renderer.AddPass(engine::desktop::Renderer::kUiPass, "ui", std::make_unique<engine::desktop::UiPass>());
    renderer.SetClearColorSource(engine::desktop::ScenePass::MainCameraBackground);

    Boot();
    GlobalHelper::ShowMessageWindow("Can't build service.Please try to reset your port: 40000", "ERROR", std::nullopt,
                                    0);
    auto shot = dir / "message.png";
    // The request has to come before the frame it names; the four rounds below are enough to reach
    // it.
    renderer.Capture().RequestAtFrame(engine::Time::FrameCount() + 3, shot);
    for (int i = 0; i < 4; ++i) {
        session.PumpEvents();
        E().Step(1.0f / 60.0f);
        session.Present();
    }
    session.Close();
    // The copy is made before any check on the picture, so a failing one is kept too. The folder
    // must already exist.
    if (const char* keep = std::getenv("TAVIK_KEEP_PICTURES"))
        std::filesystem::copy_file(shot,
                                   std::filesystem::path(keep) / ("message-" + std::to_string(Shape().width) + "x" +
                                                                  std::to_string(Shape().height) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);

    CapturedPicture picture(shot);
    ASSERT_TRUE(picture.IsValid()) << IMG_GetError();
    const int w = Shape().width, h = Shape().height;
    // The layout's 1080 x 1920 units are fitted whole into the window: 540 x 960 gives 0.5, and
    // 960 x 540 gives min(0.889, 0.281) = 0.281, with the height deciding.
    const float scale = std::min(w / 1080.0f, h / 1920.0f);
    // Takes layout units from the window's centre, y upwards. In 540 x 960, at(-400, 290) reads
    // pixel (270 - 200, 480 + 145) = (70, 625).
    auto at = [&](float x, float y) {
        return picture.At(static_cast<int>(w / 2.0f + x * scale), static_cast<int>(h / 2.0f + y * scale));
    };
    // The title bar (blue) spans the card's top, the button (green) sits under the message.
    for (float x : {-400.0f, 400.0f}) {
        glm::ivec4 bar = at(x, 290);
        EXPECT_NEAR(bar.r, 0x3D, 6);
        EXPECT_NEAR(bar.g, 0x8B, 6);
        EXPECT_NEAR(bar.b, 0xFF, 6);
    }
    glm::ivec4 button = at(-190, -170);
    EXPECT_NEAR(button.r, 0x2F, 6);
    EXPECT_NEAR(button.g, 0xBF, 6);
    EXPECT_NEAR(button.b, 0x71, 6);
    // Some of the message's white letters inside its box.
    int white = 0;
    // The grid is in layout units, 65 rows of 380 points, so `white` counts points and not pixels.
    // At scale 0.5 a step in x is one pixel; at 0.281 it is about half a pixel, and the same pixel
    // can count twice.
    for (int y = -60; y < 200; y += 4)
        for (int x = -380; x < 380; x += 2)
            if (glm::ivec4 p = at(static_cast<float>(x), static_cast<float>(y)); p.r > 230 && p.g > 230 && p.b > 230)
                ++white;
    EXPECT_GT(white, 50);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, MessageWindowPicture,
                         ::testing::Values(WindowShape{540, 960}, WindowShape{960, 540}), ShapeName);

}  // namespace
#endif
