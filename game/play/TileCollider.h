#pragma once
// A collider part of a cell or a piece that points back to it, so a pick that hits the part finds its tile.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace QarvPuzzle {

class TileData;
class TileInfo;

class TileCollider : public engine::Component {
public:
    engine::Ref<TileInfo> cell;
    engine::Ref<TileData> piece;
};

}  // namespace QarvPuzzle
