/*
 * Sets a cell's marker visibility at start, hiding it without a controller, and keeps its number
 * and label together.
 */
#include "game/play/TileInfo.h"

#include <string>

#include "game/play/PlayerController.h"
#include "game/play/TileNumberLabel.h"

namespace QarvPuzzle {

void TileInfo::Start() {
    PlayerController* pc = PlayerController::Instance.Get();
    if (auto* m = marker.Get()) m->SetActive(pc && pc->showCellMarkers);
}

void TileInfo::SetNumber(int value, bool absolute) {
    number = AddedTileNumber(number, value, absolute);
    // Unlike on a piece, 0 and negative numbers are shown too.
    ShowTileNumber(numberLabel.Get(), std::to_string(number));
}

}  // namespace QarvPuzzle
