/*
 * Updates a piece's number and label together, blanking the label unless the result is above 0.
 */
#include "game/play/TileData.h"

#include <string>

#include "game/play/TileNumberLabel.h"

namespace QarvPuzzle {

void TileData::SetNumber(int value, bool absolute) {
    number = AddedTileNumber(number, value, absolute);
    ShowTileNumber(numberLabel.Get(), number > 0 ? std::to_string(number) : std::string());
}

}  // namespace QarvPuzzle
