#pragma once
// A piece of a tile board: the cell it sits in, and the cells it came from and is bound for while the board is
// shuffled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace QarvPuzzle {

class TileInfo;

class TileData : public engine::Component {
public:
    int home = -1;    // cell index the piece started a shuffle from
    int target = -1;  // cell index the shuffle sends it to
    int number = 0;
    int pieceIndex = 0;  // its place in the mode's piece list
    engine::Ref<TileInfo> cell;
};

}  // namespace QarvPuzzle
