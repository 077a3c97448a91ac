/*
 * Checks a drawn board by sampling pixels of a captured frame instead of comparing it with a
 * stored image. The fixture opens a desktop session on the engine of its base class, adds the
 * scene and UI passes and picks the world, all before the test loads the scene. The test then
 * starts a round, numbers the tiles, captures one frame and projects world points through the main
 * camera to find the pixels to judge.
 */
#ifdef TAVIK_HAS_DESKTOP
// A tile board as the player sees it: the game's main scene with the tile-board world, drawn by the desktop
// renderer in an offscreen window at 540 x 960, with one round started and the tiles numbered.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "CapturedPicture.h"
#include "content/Content.h"
#include "content/TileBoardScene.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/ScenePass.h"
#include "engine/desktop/UiPass.h"
#include "engine/media/Camera.h"
#include "game/play/GamePacker.h"
#include "game/play/TileMaker.h"
#include "game/state/StateFixture.h"

namespace {

class TileBoardPicture : public StateTest {
protected:
    // The SDL driver variables have to be set before the session opens, since SDL reads them when
    // it initialises. A failed open ends the set-up and skips the test body, but TearDown still
    // runs.
    void SetUp() override {
        StateTest::SetUp();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::desktop::WindowConfig config;
        config.width = 540;
        config.height = 960;
        config.vsync = false;
        config.samples = 0;
        std::string error;
        ASSERT_TRUE(session.Open(E(), config, &error)) << error;
        auto& renderer = session.GetRenderer();
        renderer.AddPass(engine::desktop::Renderer::kScenePass, "scene",
                         std::make_unique<engine::desktop::ScenePass>());
        renderer.AddPass(engine::desktop::Renderer::kUiPass, "ui", std::make_unique<engine::desktop::UiPass>());
        renderer.SetClearColorSource(engine::desktop::ScenePass::MainCameraBackground);
        content::RegisterAll();
        engine::Settings::SetString("game_language", "EN");
        UseTileBoardWorld();
    }
    // Undoes SetUp in reverse: the session was opened on the base fixture's engine, so it closes
    // first.
    void TearDown() override {
        session.Close();
        StateTest::TearDown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            session.PumpEvents();
            session.SyncScreenSize();
            E().Step(1.0f / 60.0f);
            session.Present();
        }
    }
    engine::desktop::DesktopSession session;
};

TEST_F(TileBoardPicture, TheBoardShowsItsSixteenTilesWithTheirNumbers) {
    ASSERT_TRUE(E().LoadSceneNow(content::kMainScene));
    Step(2);
    ASSERT_NE(PlayerController::Instance.Get(), nullptr);
    PlayerController::Instance->StartRound();
    Step(2);
    auto* grid = dynamic_cast<QarvPuzzle::TileMaker*>(PlayerController::Instance->tileMaker.Get());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->cells.size(), 16u);
    for (int i = 0; i < 16; ++i) grid->Cell(i)->SetNumber(i + 1, true);
    auto shot = dir.Path() / "tile-board.png";
    // The request comes before the step, whose Present draws the frame to be captured; the file is
    // read only after that.
    session.GetRenderer().Capture().RequestNextFrame(shot);
    Step(1);
    CapturedPicture picture(shot);
    ASSERT_TRUE(picture.IsValid()) << IMG_GetError();
    ASSERT_EQ(picture.Width(), 540);
    ASSERT_EQ(picture.Height(), 960);
    // Each tile shows the sand colour near its corner and its number's dark glyphs about its centre.
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto sandy = [](glm::ivec4 p) { return p.r > 150 && p.g > 110 && p.b < 140 && p.r > p.b + 60; };
    // No pixel passes both tests, as sand needs red above 150 and ink red below 130. For example,
    // (200, 160, 100) is sand and (90, 60, 40) is ink.
    auto inked = [](glm::ivec4 p) { return p.r < 130 && p.r > p.b + 20 && p.g > p.b; };
    auto pixel = [&](glm::vec3 world) {
        glm::vec3 at = camera->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const float quarter = grid->cellSize * 0.3f;
    int sand = 0, numbered = 0;
    for (int i = 0; i < 16; ++i) {
        glm::vec3 centre = grid->Cell(i)->transform().Position() + glm::vec3(0, 0.08f, 0);
        if (sandy(pixel(centre + glm::vec3(-quarter, 0, -quarter)))) ++sand;
        int ink = 0;
        // Nine steps per axis give 81 samples a tile, and one inked sample is enough. The limit of
        // 0.21 keeps the step at 0.2 despite float rounding.
        for (float dx = -0.2f; dx <= 0.21f; dx += 0.05f)
            for (float dz = -0.2f; dz <= 0.21f; dz += 0.05f) ink += inked(pixel(centre + glm::vec3(dx, 0, dz)));
        if (ink > 0) ++numbered;
    }
    EXPECT_EQ(sand, 16);
    EXPECT_EQ(numbered, 16) << "every tile's number is drawn";
    // Sand halfway between two tiles would mean one unbroken surface, which could pass the count
    // of 16 above.
    glm::vec3 gap = camera->WorldToScreenPoint(
        (grid->Cell(0)->transform().Position() + grid->Cell(1)->transform().Position()) * 0.5f);
    EXPECT_FALSE(sandy(picture.At(static_cast<int>(gap.x), static_cast<int>(gap.y))));
}

}  // namespace
#endif
