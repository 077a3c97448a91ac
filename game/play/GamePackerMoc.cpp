/*
 * Lays a tile grid under the round's level root at every restart and then turns each frame's press
 * into a picked cell. OnRestart sets status to -1 and starts BuildRoutine, which sets it to 0 once
 * the grid is built. Update asks PickCell in every frame, and PickCell answers nullptr until that
 * 0 is there, so no press reaches a half-built board.
 */
#include "game/play/GamePackerMoc.h"

#include "engine/core/Log.h"
#include "game/play/MapManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundState.h"
#include "game/play/TileMaker.h"
#include "game/state/GlobalHelper.h"

namespace Qarv {

void GamePackerMoc::Start() {
    InitMode();
    engine::log::Info("GamePackerMoc ");
}

void GamePackerMoc::OnRestart() {
    status = -1;
    level = PlayerController::level;
    world = PlayerController::world;
    PlayerController* pc = Controller();
    // Without a controller the seed text is the suffix alone.
    seedText = (pc ? pc->levelSeedText : std::string()) + seedSuffix;
    StartRoutine(BuildRoutine());
}

engine::Routine GamePackerMoc::BuildRoutine() {
    PlayerController* pc = Controller();
    QarvPuzzle::TileMaker* board = tileMaker.Get();
    if (!pc || !board) {
        engine::log::Error("tile board: {}; nothing is built",
                           pc ? "the mode has no tile grid" : "no round controller");
        co_return;
    }
    boardRoot = pc->playerContainer;
    board->gridParent = boardRoot;
    board->BuildGrid();
    if (mapTemplate.IsSet()) {
        engine::SceneObject* map = mapTemplate.Instantiate(boardRoot.Get());
        mapObject = map ? map->GetComponent<MapManager>() : nullptr;
    }
    // Reached only with a controller and a tile maker; after the early exit status stays -1 and
    // PickCell ignores presses.
    status = 0;
    engine::log::Info("tile board ready: {} x {}, {} cells", board->width, board->height, board->cells.size());
    if (helpActive) ShowHelp(0);
    co_return;
}

void GamePackerMoc::ShowHelp(int step) {
    helpActive = true;
    if (RoundPanels::Installed()) RoundPanels::Current().SetPanelState(RoundPanels::kModeHelpPanel);
    // With helpStep at 1, a step of -1 gives 2, while a step of 0 starts the help over.
    if (step < 0)
        helpStep += 1;
    else
        helpStep = step;
}

bool GamePackerMoc::TryPaidAction(ControlButton&) { return false; }

void GamePackerMoc::Update() { PickCell(); }

QarvPuzzle::TileInfo* GamePackerMoc::PickCell() {
    RoundState* round = Round();
    QarvPuzzle::TileMaker* board = tileMaker.Get();
    if (!round || round->gameState <= RoundPhase::BeforeFirstRound || status != 0 || !board) return nullptr;
    if (GlobalHelper::IsPointerOverUI()) return nullptr;
    QarvPuzzle::TileInfo* cell = board->PickTileUnderPointer(0, 0, 0);
    if (cell) engine::log::Info("tile board: cell {} picked", cell->index);
    return cell;
}

}  // namespace Qarv
