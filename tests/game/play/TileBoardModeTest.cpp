// The tile-board mode: each round start lays the board afresh under the level root; the cell under a press is
// picked only while a round is under way, the board is ready and no interface element covers the pointer.
#include <string>

#include "RoundFixture.h"
#include "TileBoardParts.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "game/play/GamePackerMoc.h"
#include "game/play/TileInfo.h"
#include "game/play/TileMaker.h"

namespace {

constexpr const char* kBoardLevel = "Test/TileBoardLevel";
constexpr const char* kBoardCell = "Test/TileBoardCell";

class TileBoardModeTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        RegisterPickableCell(kBoardCell);
        // The builder runs when the level is created and reads withGrid then, so a test must set
        // the flag before Boot.
        engine::Templates::Register(kBoardLevel, [](engine::SceneObject& root) {
            if (withGrid) {
                auto& grid = root.AddComponent<QarvPuzzle::TileMaker>();
                grid.width = 3;
                grid.height = 2;
                // Six units over three columns give cells of 2, which puts the centre of cell 4
                // (column 1, row 1) at (0, 0, 1), the point PressPicks aims at.
                grid.areaSize = {6, 0, 4};
                grid.cellTemplate = kBoardCell;
            }
            auto& mode = root.AddComponent<Qarv::GamePackerMoc>();
            mode.modeName = "TileBoard";
            mode.helpCode = 2;
        });
        worlds = {TestWorld(false, 0, kBoardLevel)};
    }
    // The board seen from straight above, and the pixel over a point of it.
    void Eye() { camera = &CameraAboveBoard(); }
    // Needs Eye() to have run, as the camera pointer is null until then.
    glm::vec2 Over(glm::vec3 world) { return PixelOver(*camera, world); }
    // The current mode is held by its base type. The cast gives null for another mode, so this may
    // be called only while the board level is loaded.
    Qarv::GamePackerMoc& Board() { return *dynamic_cast<Qarv::GamePackerMoc*>(Qarv::GamePacker::currentMode.Get()); }
    QarvPuzzle::TileMaker& Grid() { return *Board().tileMaker; }
    int CellsUnderLevelRoot() {
        int n = 0;
        // Destroyed cells stay among the children until the frame ends, so they are left out of
        // the count.
        for (auto* child : Pc().playerContainer->Children())
            if (!child->IsDestroyed() && child->GetComponent<QarvPuzzle::TileInfo>()) ++n;
        return n;
    }
    // Whether a press over cell 4 is picked.
    bool PressPicks() {
        // A new capture for each press keeps the message of an earlier pick from counting for this
        // one.
        engine::log::ScopedLogCapture log;
        Tap(Over({0, 0, 1}));
        return log.Contains("tile board: cell 4 picked");
    }

    // Static, so the level builder can read it without capturing the fixture. It therefore carries
    // over between tests, and each test here sets it before booting.
    static inline bool withGrid = true;
    engine::Camera* camera = nullptr;
};

TEST_F(TileBoardModeTest, EveryRoundStartLaysAFreshBoardUnderTheLevelRoot) {
    withGrid = true;
    engine::log::ScopedLogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("GamePackerMoc "));
    // The status is -1 until a board has been laid and 0 once it is ready for presses.
    EXPECT_EQ(Board().status, -1);
    EXPECT_EQ(Grid().cells.size(), 0u);
    Pc().StartRound();
    EXPECT_EQ(Board().status, 0) << "built at once";
    EXPECT_EQ(Board().boardRoot.Get(), Pc().playerContainer.Get());
    EXPECT_EQ(Grid().gridParent.Get(), Pc().playerContainer.Get());
    ASSERT_EQ(Grid().cells.size(), 6u);
    EXPECT_EQ(CellsUnderLevelRoot(), 6);
    // Kept for its address alone; the cell it points to is gone after the restart and must not be
    // read.
    QarvPuzzle::TileInfo* firstBoard = Grid().Cell(0);
    EXPECT_EQ(Pc().tileMaker.Get(), &Grid());

    Pc().OnResultButton("Restart");
    Frames(1);  // the old cells go at the end of the frame
    EXPECT_EQ(Board().status, 0);
    ASSERT_EQ(Grid().cells.size(), 6u);
    EXPECT_NE(Grid().Cell(0), firstBoard);
    EXPECT_EQ(CellsUnderLevelRoot(), 6) << "exactly one board";
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap) << "no rule ends the round";
}

TEST_F(TileBoardModeTest, APressPicksOnlyWhileTheBoardIsReadyInARoundAndNotUnderTheInterface) {
    withGrid = true;
    Boot();
    Eye();
    EXPECT_FALSE(PressPicks()) << "before the first round";
    Pc().StartRound();
    EXPECT_TRUE(PressPicks());
    EXPECT_TRUE(PressPicks()) << "the round goes on with status 0";
    EXPECT_EQ(Board().status, 0);

    // Set by hand with the cells still in place, so the status alone has to stop the pick.
    Board().status = -1;
    EXPECT_FALSE(PressPicks()) << "while the board is building";
    Board().status = 0;

    // The cover hangs under a menu panel and is 4000 units on each side, so it lies over the
    // pointer wherever the cell appears on the screen. The frame run after adding it lets the
    // interface take it in.
    auto& cover = engine::CreateObject("Cover", Mc().panels[0].Get());
    cover.AddComponent<engine::ui::RectTransform>().sizeDelta = {4000, 4000};
    cover.AddComponent<engine::ui::Image>();
    Frames(1);
    EXPECT_FALSE(PressPicks()) << "a menu covers the pointer";
    engine::Destroy(&cover);
    // The destroyed cover goes at the end of a frame, so one has to pass before the next press.
    Frames(1);
    EXPECT_TRUE(PressPicks());

    // The board is still ready and uncovered, which leaves the round's phase as the one reason to
    // refuse.
    Mc().gameState = Qarv::RoundPhase::Ended;
    EXPECT_FALSE(PressPicks()) << "after the round";
}

TEST_F(TileBoardModeTest, WithoutAGridTheModeBuildsNothingAndSaysSo) {
    withGrid = false;
    Boot();
    // Opened after Boot, so the message must come from the round start.
    engine::log::ScopedLogCapture log;
    Pc().StartRound();
    EXPECT_TRUE(log.Contains("the mode has no tile grid"));
    EXPECT_EQ(Board().status, -1);
    EXPECT_EQ(CellsUnderLevelRoot(), 0);
    // The flag is shared by the whole class, so the usual value is put back.
    withGrid = true;
}

TEST_F(TileBoardModeTest, ThePaidActionSpendsNothingOnTheBoard) {
    withGrid = true;
    Boot();
    Pc().StartRound();
    GlobalHelper::AddCoins(50);
    // With a price of 10, a charged action would leave 40 of the 50 coins.
    Board().actionPrice = 10;
    Qarv::ControlButton paid{Qarv::GamePacker::kPaidActionCode, 1, {}};
    EXPECT_EQ(Board().OnControlButton(paid), 0);
    EXPECT_EQ(GlobalHelper::GetCoins(), 50);
}

TEST_F(TileBoardModeTest, TheHelpOpensThePanelAndCountsItsSteps) {
    withGrid = true;
    Boot();
    Board().ShowHelp(0);
    EXPECT_TRUE(Board().helpActive);
    EXPECT_TRUE(PanelOn(MainController::kModeHelpPanel));
    // A step of -1 moves on by one, so two calls go from 0 to 2, while a step of 0 or more is
    // taken as given.
    Board().ShowHelp(-1);
    Board().ShowHelp(-1);
    EXPECT_EQ(Board().helpStep, 2);
    Board().ShowHelp(5);
    EXPECT_EQ(Board().helpStep, 5);
    // The step still stands at 5 here, so the 0 below can come only from the build opening the
    // help again.
    Board().helpActive = true;
    Pc().StartRound();  // a build with the help on opens it at step 0
    EXPECT_EQ(Board().helpStep, 0);
}

}  // namespace
