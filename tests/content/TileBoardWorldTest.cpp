// The tile-board world in the game's own main scene: a round lays the 4 x 4 board in view of the scene's camera,
// and a tap on a tile picks it through that camera's ray.
#include "MainSceneFixture.h"
#include "TileBoardScene.h"
#include "engine/media/Camera.h"
#include "game/play/GamePackerMoc.h"
#include "game/play/TileMaker.h"

namespace {

class TileBoardWorldTest : public MainSceneTest {
protected:
    // UseTileBoardWorld replaces the main scene's builder and saves the chosen world, so it has to
    // run after the content is registered and before Boot loads that scene.
    void SetUp() override {
        MainSceneTest::SetUp();
        UseTileBoardWorld();
    }
    // Null when the current mode is of another type, which is how the first test notices that the
    // wrong world was loaded.
    Qarv::GamePackerMoc* Board() { return dynamic_cast<Qarv::GamePackerMoc*>(Qarv::GamePacker::currentMode.Get()); }
};

TEST_F(TileBoardWorldTest, ARoundLaysTheBoardAndATapPicksTheTileUnderIt) {
    Boot();
    ASSERT_NE(Board(), nullptr) << "the world's content is the tile board";
    Pc().StartRound();
    Frames(1);
    QarvPuzzle::TileMaker& grid = *Board()->tileMaker;
    ASSERT_EQ(grid.cells.size(), 16u);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // These indices form a diagonal of the 4 x 4 board (5 = 1 * 4 + 1), so every row and column is
    // tapped once.
    for (int index : {0, 5, 10, 15}) {
        glm::vec3 at = camera->WorldToScreenPoint(grid.Cell(index)->transform().Position());
        // A positive z means the tile lies in front of the camera; only then do x and y give a
        // usable tap position.
        ASSERT_GT(at.z, 0.0f);
        ASSERT_GT(at.x, 0.0f);
        ASSERT_LT(at.x, 540.0f) << "cell " << index << " is on the screen";
        ASSERT_GT(at.y, 0.0f);
        ASSERT_LT(at.y, 960.0f) << "cell " << index << " is on the screen";
        // A new capture for each tile, so a message from an earlier pick cannot satisfy this
        // check.
        engine::log::ScopedLogCapture log;
        engine::ui::SimulatedInput::Press({at.x, at.y});
        Frames(1);
        engine::ui::SimulatedInput::Release({at.x, at.y});
        Frames(1);
        EXPECT_TRUE(log.Contains("tile board: cell " + std::to_string(index) + " picked")) << index;
    }
    EXPECT_EQ(Board()->status, 0);
}

TEST_F(TileBoardWorldTest, TheWorldHasNoGoalSoNoShippedListHoldsIt) {
    Boot();
    auto* config = engine::Engine::Get().FindComponent<Qarv::GamePackerWorldConfig>(true);
    ASSERT_NE(config, nullptr);
    // The extra world is appended last, so its index equals kWorldCount and the shipped worlds
    // keep their numbers.
    ASSERT_EQ(config->worlds.size(), static_cast<std::size_t>(content::kWorldCount + 1));
    for (int w = 0; w < content::kWorldCount; ++w)
        EXPECT_NE(config->worlds[static_cast<std::size_t>(w)].mainPrefab.Path(),
                  content::TileBoardWorld().mainPrefab.Path())
            << "world " << w;
    EXPECT_EQ(config->worlds.back().GetDisplayName("^worldname_"), "Tile board");
}

}  // namespace
