// GamePacker: moving the pieces of the mode's tile board between its cells.

#include "engine/core/Log.h"
#include "game/play/GamePacker.h"
#include "game/play/TileData.h"
#include "game/play/TileMaker.h"
#include "game/state/GlobalHelper.h"

namespace Qarv {

using QarvPuzzle::TileData;
using QarvPuzzle::TileInfo;

void GamePacker::PutAtCell(TileData& piece, engine::SceneObject& cell) {
    piece.transform().SetPosition(cell.transform().Position());
}

// Swaps two cells' pieces: with A in cell 2 and B in cell 5, a move from 2 to 5 leaves A in 5 and
// B in 2. Cell and piece point at each other, so both links are changed together.
void GamePacker::MoveTileData(int from, int to, bool snap) {
    QarvPuzzle::TileMaker* board = tileMaker.Get();
    if (!board) return;
    TileInfo* fromCell = board->Cell(from);
    TileInfo* toCell = board->Cell(to);
    if (!fromCell || !toCell) return;
    TileData* moving = fromCell->piece.Get();
    if (!moving) return;
    TileData* displaced = toCell->piece.Get();
    toCell->piece = moving;
    moving->cell = toCell;
    if (snap) PutAtCell(*moving, toCell->gameObject());
    // When from equals to, displaced is the moving piece itself; neither branch runs and the cell
    // keeps it.
    if (displaced && displaced != moving) {
        fromCell->piece = displaced;
        displaced->cell = fromCell;
        // snap governs the moving piece only; the displaced one is repositioned at once.
        PutAtCell(*displaced, fromCell->gameObject());
    } else if (!displaced) {
        fromCell->piece.Reset();
    }
}

void GamePacker::ShuffleTiles(bool snap) {
    int count = static_cast<int>(tiles.size());
    if (count == 0) return;
    for (auto& ref : tiles) {
        if (TileData* piece = ref.Get()) {
            TileInfo* cell = piece->cell.Get();
            piece->home = cell ? cell->index : -1;
            piece->target = -1;
        }
    }
    // Homes were noted first because the swaps below change cells as they go. With homes 0, 1, 2
    // and perm 2, 0, 1 the targets are 2, 0, 1: piece 0 swaps with piece 2, piece 1 then takes
    // cell 0, and piece 2 is already in cell 1.
    std::vector<int> perm = GlobalHelper::RandomArray(0, count - 1, count);
    for (int i = 0; i < count && i < static_cast<int>(perm.size()); ++i) {
        TileData* piece = tiles[static_cast<std::size_t>(i)].Get();
        int other = perm[static_cast<std::size_t>(i)];
        TileData* source = other >= 0 && other < count ? tiles[static_cast<std::size_t>(other)].Get() : nullptr;
        if (!piece || !source) continue;
        piece->target = source->home;
        TileInfo* cell = piece->cell.Get();
        if (cell && piece->target >= 0) MoveTileData(cell->index, piece->target, false);
    }
    if (!snap) return;
    for (auto& ref : tiles)
        if (TileData* piece = ref.Get())
            if (TileInfo* cell = piece->cell.Get()) PutAtCell(*piece, cell->gameObject());
}

void GamePacker::PlaceTileData(TileData* piece, int cellIndex, bool reparent, bool snap) {
    QarvPuzzle::TileMaker* board = tileMaker.Get();
    TileInfo* cell = board ? board->Cell(cellIndex) : nullptr;
    if (!piece || !cell) {
        engine::log::Warn("tile piece cannot go to cell {}", cellIndex);
        return;
    }
    // The old cell is emptied only if it still holds this piece, and before the new link is set:
    // placing a piece in its own cell would otherwise end with that cell empty.
    if (TileInfo* old = piece->cell.Get(); old && old->piece.Get() == piece) old->piece.Reset();
    piece->cell = cell;
    cell->piece = piece;
    if (reparent) piece->gameObject().SetParent(&cell->gameObject(), engine::ParentMode::KeepWorld);
    if (snap) PutAtCell(*piece, cell->gameObject());
}

}  // namespace Qarv
