// The game-mode framework: the hooks a mode installs, the help rules, the help button's move to another world,
// the control buttons and the tile-piece moves.
#include <set>

#include "RoundFixture.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/TileData.h"
#include "game/play/TileMaker.h"

namespace {

// SetUp registers the level under this path and the worlds name it. A test that registers the path
// again changes what the next Boot builds.
constexpr const char* kFrameworkLevel = "Test/FrameworkLevel";

// A mode that starts the framework and records what reaches it.
class FrameworkMode : public Qarv::GamePacker {
public:
    // Static because the level template creates the mode during Boot, when a test has no object to
    // set yet. The template copies both values into the new mode, so a test must set them before
    // booting.
    static inline int initialHelpCode = 0;
    static inline bool takesScores = false;
    std::vector<int> scores;
    int restarts = 0;

    void Start() override { InitMode(); }
    void OnScore(int score) override { scores.push_back(score); }
    void OnRestart() override {
        ++restarts;
        // A restart leaves the mode idle. The paid action depends on this, as it is refused while
        // status is 1.
        status = 0;
    }
};

class GamePackerTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // Statics outlive a test, so the values of the previous one are put back first.
        FrameworkMode::initialHelpCode = 0;
        FrameworkMode::takesScores = false;
        // Runs whenever the level is built, also after a reload of the main scene, and reads the
        // statics at that moment.
        engine::Templates::Register(kFrameworkLevel, [](engine::SceneObject& root) {
            auto& mode = root.AddComponent<FrameworkMode>();
            mode.modeName = "Framework";
            mode.helpVersion = 1.0f;
            mode.helpCode = FrameworkMode::initialHelpCode;
            mode.takesScoreChanges = FrameworkMode::takesScores;
            mode.actionPrice = 10;
        });
        worlds.clear();
        // All five worlds use the same level, so a move to another world meets this mode again.
        for (int w = 0; w < 5; ++w) worlds.push_back(TestWorld(false, 0, kFrameworkLevel));
    }
    void BootIn(int world, int level) {
        // World and level are written before Boot because Boot reads them from the settings.
        engine::Settings::SetInt(PlayerController::kWorldKey, world);
        SetRecord(world, level, std::max(level, 1), 0);
        Boot();
    }
    // Needs a booted level: without a current mode the cast gives null and is dereferenced.
    FrameworkMode& Framework() { return *dynamic_cast<FrameworkMode*>(Qarv::GamePacker::currentMode.Get()); }
};

TEST_F(GamePackerTest, TheHelpRulesOfTheModesStart) {
    struct Case {
        int code, world, level;
        bool help;
        int codeAfter;
    };
    // Code 0 goes by the version seen, so it shows help even in level 4. Code 1 helps in level 1
    // and not in level 2. Code -13 points to world 3: in level 1 there it turns into code 1 and
    // shows the help, and elsewhere it stays -13 without help.
    for (const Case& c :
         {Case{0, 0, 4, true, 0}, Case{1, 0, 1, true, 1}, Case{1, 0, 2, false, 1}, Case{2, 0, 1, false, 2},
          Case{-13, 3, 1, true, 1}, Case{-13, 0, 1, false, -13}, Case{-13, 3, 2, false, -13}}) {
        // Clears what earlier cases stored, since a help version or level record left behind could
        // change the outcome.
        FreshSettings();
        FrameworkMode::initialHelpCode = c.code;
        BootIn(c.world, c.level);
        EXPECT_EQ(Framework().helpActive, c.help) << "code " << c.code << " world " << c.world << " level " << c.level;
        EXPECT_EQ(Framework().helpCode, c.codeAfter) << "code " << c.code;
        EXPECT_EQ(Framework().world, c.world);
        EXPECT_EQ(Framework().level, c.level);
        // The next case boots again, so both the engine's objects and the class-wide state must go
        // first.
        E().Reset();
        ResetClassWideState();
    }
}

TEST_F(GamePackerTest, AHelpByVersionShowsUntilThatVersionIsSeen) {
    Boot();
    EXPECT_TRUE(Framework().helpActive);  // nothing stored: -1 is below any version
    // The panel is opened so that the check below can see MarkHelpSeen close it.
    Mc().SetPanelState(MainController::kModeHelpPanel);
    Framework().MarkHelpSeen();
    EXPECT_FALSE(Framework().helpActive);
    EXPECT_FALSE(PanelOn(MainController::kModeHelpPanel));
    // The version is stored under a key with the mode's name, so each mode name has its own.
    EXPECT_EQ(engine::Settings::GetFloat("GamePackerHelpVersion_Framework", -1.0f), 1.0f);
    E().Reset();
    ResetClassWideState();
    // Settings survive the reset. The stored 1.0 is not below the mode's version 1.0, so no help
    // is shown.
    Boot();
    EXPECT_FALSE(Framework().helpActive);
    E().Reset();
    ResetClassWideState();
    // The same mode name with version 2.0: the stored 1.0 is now too low, and the help returns.
    engine::Templates::Register(kFrameworkLevel, [](engine::SceneObject& root) {
        auto& mode = root.AddComponent<FrameworkMode>();
        mode.modeName = "Framework";
        mode.helpVersion = 2.0f;
    });
    Boot();
    EXPECT_TRUE(Framework().helpActive);
}

TEST_F(GamePackerTest, TheModesHooksReplaceTheRoundControllersEvents) {
    Boot();
    Pc().StartRound();
    EXPECT_EQ(Framework().restarts, 1);
    AddScore(2);
    EXPECT_TRUE(Framework().scores.empty());  // the controller keeps the score slot
    // Five are needed at the start, as the second half shows, and the controller takes off the
    // score: 5 - 2 = 3.
    EXPECT_EQ(Remaining(), "3");
    E().Reset();
    ResetClassWideState();
    // Must come before Boot, because the template reads it while building the mode.
    FrameworkMode::takesScores = true;
    Boot();
    Pc().StartRound();
    AddScore(2);
    // With takesScoreChanges set the score goes to the mode's OnScore, and the controller's count
    // stays at 5.
    EXPECT_EQ(Framework().scores.back(), 2);
    EXPECT_EQ(Remaining(), "5");  // the controller's own handler is silenced
}

TEST_F(GamePackerTest, TheHelpButtonPlaysLevelOneOfTheHelpsWorldAfterAReload) {
    FrameworkMode::initialHelpCode = -13;
    // World 3 already has a record at level 5, so the test can show what the help button keeps of
    // it.
    SetRecord(3, 5, 7, 2);
    BootIn(0, 4);
    ASSERT_FALSE(Framework().helpActive);
    // The move goes through stored state: it writes the world and its level to the settings and
    // notes the pending world, and the reloaded scene picks these up.
    Framework().ContinueToWorld();
    EXPECT_EQ(engine::Settings::GetInt(PlayerController::kWorldKey, 0), 3);
    // Only the level goes back to 1; the other two numbers of the record stay 7 and 2.
    EXPECT_EQ(Record(3), (LevelRecord{1, 7, 2}));
    EXPECT_EQ(Qarv::GamePacker::pendingHelpWorld, 3);
    Frames(1);  // the main scene is loaded again at the end of the frame
    Frames(1);
    ASSERT_EQ(PlayerController::world, 3);
    EXPECT_EQ(PlayerController::level, 1);
    // Level 1 of world 3 is where code -13 turns into code 1, so the help comes on by the ordinary
    // start rules.
    EXPECT_TRUE(Framework().helpActive);
    EXPECT_EQ(Framework().helpCode, 1);
    // Cleared once used, so a later load does not start a round by itself again.
    EXPECT_EQ(Qarv::GamePacker::pendingHelpWorld, -1);
    Frames(1);  // one frame after the mode started, the round starts
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    // The test never calls StartRound; this one restart comes from the pending help.
    EXPECT_EQ(Framework().restarts, 1);
}

TEST_F(GamePackerTest, TheHelpButtonInTheHelpsOwnWorldReplaysItsFirstLevel) {
    FrameworkMode::initialHelpCode = 1;
    engine::Settings::SetInt(PlayerController::kWorldKey, 2);
    SetRecord(2, 6, 9, 1);
    Boot();
    Pc().StartRound();
    AddScore(1);
    // Pressed in the middle of a round. Since the help belongs to this world no scene reload is
    // needed, and the checks hold without running a frame.
    Framework().ContinueToWorld();
    EXPECT_EQ(Record(2), (LevelRecord{1, 9, 1}));
    EXPECT_TRUE(Framework().helpActive);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    EXPECT_EQ(PlayerController::level, 1);
    // One restart from StartRound above and one from the help button.
    EXPECT_EQ(Framework().restarts, 2);
}

TEST_F(GamePackerTest, ControlButtonsCloseTheHelpAndRunThePaidAction) {
    Boot();
    auto image = &engine::CreateObject("Image");
    Qarv::ControlButton close{Qarv::GamePacker::kCloseHelpCode, 1, {}};
    // Closing the help is handled inside the framework and gives 0, the same result as a refused
    // paid action.
    EXPECT_EQ(Framework().OnControlButton(close), 0);
    EXPECT_FALSE(Framework().helpActive);

    int giftPanels = 0;
    // Stands in for the real panel and counts how often it is asked for.
    Qarv::GamePacker::showGiftPanel = [&] { ++giftPanels; };
    Pc().StartRound();
    Qarv::ControlButton paid{Qarv::GamePacker::kPaidActionCode, 1, image};
    struct Case {
        int freeLevel, coins, status;
        int result, coinsAfter, gifts;
    };
    // The price is 10, so 25 coins leave 15, while 5 coins stay untouched and open the gift panel.
    // In the last case not even the free level helps, because status 1 refuses the action first.
    // The gift count runs on through the cases and therefore stays 1.
    for (const Case& c : {Case{1, 0, 0, 1, 0, 0},       // a free level
                          Case{0, 25, 0, 1, 15, 0},     // paid
                          Case{0, 5, 0, 0, 5, 1},       // too few coins: the gift panel
                          Case{1, 25, 1, 0, 25, 1}}) {  // the mode is running: no action
        // Adds the difference to the present balance, which sets it to exactly c.coins whatever
        // the last case left.
        GlobalHelper::AddCoins(c.coins - GlobalHelper::GetCoins());
        Framework().freeActionLevel = c.freeLevel;
        Framework().status = c.status;
        // Ends a shake left from the previous case, so a running tween below can only come from
        // this press.
        engine::tween::Kill(*image, true);
        EXPECT_EQ(Framework().OnControlButton(paid), c.result) << "coins " << c.coins;
        EXPECT_EQ(GlobalHelper::GetCoins(), c.coinsAfter);
        EXPECT_EQ(giftPanels, c.gifts);
        EXPECT_EQ(engine::tween::IsTweening(*image), c.result == 1) << "the image shakes on success";
    }
    Qarv::ControlButton reward{42, -1, {}};
    // 42 is neither the close code nor the paid one; the result is -1, the number the button
    // itself carries.
    EXPECT_EQ(Framework().OnControlButton(reward), -1);
}

TEST_F(GamePackerTest, TheRunnerModesPaidActionSpendsNothing) {
    Boot();
    // The runner mode on its own object: its paid action is refused before any coin check.
    auto& runner = engine::CreateObject("Runner").AddComponent<Qarv::GameSmashCoin>();
    // Enough coins, an idle mode and a round in play: what the framework's own paid action asks
    // for is met, so the refusal comes from the runner mode.
    GlobalHelper::AddCoins(50);
    runner.status = 0;
    Mc().gameState = Qarv::RoundPhase::Playing;
    Qarv::ControlButton paid{Qarv::GamePacker::kPaidActionCode, 1, {}};
    EXPECT_FALSE(runner.TryPaidAction(paid));
    // The same refusal through the button gives 0, and the balance below shows that neither way
    // took coins.
    EXPECT_EQ(runner.OnControlButton(paid), 0);
    EXPECT_EQ(GlobalHelper::GetCoins(), 50);
}

TEST_F(GamePackerTest, ADestroyedModeReadsAsNone) {
    Boot();
    ASSERT_NE(Qarv::GamePacker::currentMode.Get(), nullptr);
    engine::Destroy(&Framework().gameObject());
    // The object is gone only after a frame has run; the reference to the current mode then reads
    // as null instead of pointing to a dead object.
    Frames(1);
    EXPECT_EQ(Qarv::GamePacker::currentMode.Get(), nullptr);
    // A round cannot start without a mode, and says so.
    engine::log::ScopedLogCapture log;
    // The capture above must exist before this call, or the message would be missed.
    Pc().StartRound();
    EXPECT_TRUE(log.Contains("no game mode"));
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::BeforeFirstRound);
}

class TileMoves : public GamePackerTest {
protected:
    // Lays the cells in a row with cell i at x = i, so a piece's x position tells which cell it
    // was put at. Pieces go into the first cells, one each, and there must not be more pieces than
    // cells.
    void BuildBoard(int cells, int pieces) {
        Boot();
        auto& board = engine::CreateObject("Board").AddComponent<QarvPuzzle::TileMaker>();
        for (int i = 0; i < cells; ++i) {
            auto& cell = engine::CreateObject("Cell" + std::to_string(i), &board.gameObject());
            cell.transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            auto& info = cell.AddComponent<QarvPuzzle::TileInfo>();
            info.index = i;
            board.cells.emplace_back(&info);
        }
        // Set before any piece is placed, because placing looks up the cell by its index on this
        // board.
        Framework().tileMaker = &board;
        for (int i = 0; i < pieces; ++i) {
            auto& piece = engine::CreateObject("Piece" + std::to_string(i)).AddComponent<QarvPuzzle::TileData>();
            Framework().tiles.emplace_back(&piece);
            Framework().PlaceTileData(&piece, i, false, true);
        }
    }
    QarvPuzzle::TileData* PieceIn(int cell) { return Framework().tileMaker->Cell(cell)->piece.Get(); }
    QarvPuzzle::TileData& Piece(int i) { return *Framework().tiles[static_cast<std::size_t>(i)]; }
};

TEST_F(TileMoves, APieceMovesToAnEmptyCellOrSwapsWithItsPiece) {
    BuildBoard(4, 3);
    EXPECT_EQ(Piece(2).transform().Position().x, 2.0f);
    Framework().MoveTileData(2, 3, true);
    // A move has to keep both links in step, the cell's piece and the piece's cell, and also empty
    // the old cell. The next lines check all three.
    EXPECT_EQ(PieceIn(3), &Piece(2));
    EXPECT_EQ(PieceIn(2), nullptr);
    EXPECT_EQ(Piece(2).cell.Get(), Framework().tileMaker->Cell(3));
    EXPECT_EQ(Piece(2).transform().Position().x, 3.0f);
    Framework().MoveTileData(0, 1, false);  // a swap; the piece that moves away is always put in place
    EXPECT_EQ(PieceIn(1), &Piece(0));
    EXPECT_EQ(PieceIn(0), &Piece(1));
    EXPECT_EQ(Piece(1).transform().Position().x, 0.0f);
    EXPECT_EQ(Piece(0).transform().Position().x, 0.0f);  // not snapped
    Framework().MoveTileData(2, 0, true);                // from an empty cell: nothing
    // After the swap piece 1 is in cell 0 and piece 0 in cell 1. Neither of the two refused moves
    // may disturb this.
    EXPECT_EQ(PieceIn(0), &Piece(1));
    Framework().MoveTileData(9, 0, true);  // outside the board: nothing
    EXPECT_EQ(PieceIn(0), &Piece(1));
}

TEST_F(TileMoves, AShuffleLeavesOnePiecePerCell) {
    BuildBoard(5, 5);
    // Seed 1 draws the permutation 2 3 4 1 0, one cycle through every piece: each piece goes to the home of
    // the piece its draw names, so every piece leaves its cell.
    engine::Random::Seed(1);
    Framework().ShuffleTiles(true);
    // The draw read the other way round. Piece 0 goes to cell 2, 1 to 3, 2 to 4, 3 to 1 and 4 to
    // 0, so cell 0 holds piece 4, cell 1 piece 3 and cell 2 piece 0.
    const int pieceInCell[5] = {4, 3, 0, 1, 2};
    std::set<QarvPuzzle::TileData*> seen;
    for (int c = 0; c < 5; ++c) {
        QarvPuzzle::TileData* piece = PieceIn(c);
        ASSERT_NE(piece, nullptr) << c;
        EXPECT_EQ(piece, &Piece(pieceInCell[c])) << "cell " << c;
        EXPECT_EQ(piece->cell.Get(), Framework().tileMaker->Cell(c));
        // The target follows the piece to its new cell, while home, checked at the end, keeps the
        // cell it started in.
        EXPECT_EQ(piece->target, c) << "cell " << c;
        EXPECT_EQ(piece->transform().Position().x, static_cast<float>(c));
        seen.insert(piece);
    }
    // Five different pieces in five cells: none was lost or linked twice.
    EXPECT_EQ(seen.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Piece(i).home, i);
}

TEST_F(TileMoves, PlacingAPieceClearsItsOldCellAndCanReparentIt) {
    BuildBoard(3, 1);
    auto* cell2 = Framework().tileMaker->Cell(2);
    Framework().PlaceTileData(&Piece(0), 2, true, true);
    // The old cell must let go of the piece, or two cells would claim it.
    EXPECT_EQ(PieceIn(0), nullptr);
    EXPECT_EQ(PieceIn(2), &Piece(0));
    EXPECT_EQ(Piece(0).gameObject().Parent(), &cell2->gameObject());
    EXPECT_EQ(Piece(0).transform().Position().x, 2.0f);
    engine::log::ScopedLogCapture log;
    // The board has cells 0 to 2. Placing at 7 logs the cell number and leaves the piece linked
    // where it was.
    Framework().PlaceTileData(&Piece(0), 7, false, false);
    EXPECT_TRUE(log.Contains("cell 7"));
    EXPECT_EQ(PieceIn(2), &Piece(0));
}

}  // namespace
