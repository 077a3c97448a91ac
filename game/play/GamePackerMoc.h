#pragma once
// The tile-board mode: each round lays a fresh tile grid (the mode's TileMaker) into the round's level root and,
// while the board is ready, picks the cell under each press. It adds no rule of its own: scoring, the target and
// the round's end stay with the round controller, and the status stays 0 once the board is built.
#include "engine/core/Routine.h"
#include "game/play/GamePacker.h"

namespace QarvPuzzle {
class TileInfo;
}

namespace Qarv {

class GamePackerMoc : public GamePacker {
public:
    void Start() override;
    // While a round is under way, the board is ready and the pointer is over no interface element: the cell
    // under a press of this frame.
    void Update() override;

    void OnRestart() override;
    // Nothing is bought with the paid action here, so it never spends coins.
    bool TryPaidAction(ControlButton& button) override;
    void OnContinue() override {}
    void OnBlockCollision(BlockManager*, BlockManager*, bool, const engine::Collision*) override {}
    void OnBlocksParted(BlockManager*, BlockManager*, int) override {}

    // Opens the help panel; a step below 0 advances the help by one, any other step is stored.
    void ShowHelp(int step);
    // Builds the board under the level root, then the mode's scenery; a missing tile maker builds nothing.
    engine::Routine BuildRoutine();
    // The cell picked under this frame's press, or nullptr; the board does nothing more with it.
    QarvPuzzle::TileInfo* PickCell();
};

}  // namespace Qarv
