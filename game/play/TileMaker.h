#pragma once
// The cells of a tile board by index. The game modes move pieces between these cells; building the grid from
// its template and picking a cell under the pointer belong to the grid itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/play/TileInfo.h"

namespace QarvPuzzle {

class TileMaker : public engine::Component {
public:
    std::vector<engine::Ref<TileInfo>> cells;

    // The cell at `index`, or nullptr for an index outside the list or a cell that is gone.
    TileInfo* Cell(int index) const {
        if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
        return cells[static_cast<std::size_t>(index)].Get();
    }
};

}  // namespace QarvPuzzle
