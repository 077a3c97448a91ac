#pragma once
// Plain records that group the pieces of a tile board: a run of grid points that starts at one piece, and a set
// of pieces on one grid.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace QarvPuzzle {

class TileData;
class TileMaker;

struct PuzzleTileRun {
    engine::Ref<TileData> piece;
    std::array<int, 5> values{0, 0, 0, 0, 0};
    std::vector<glm::ivec2> points;

    int Count() const { return static_cast<int>(points.size()); }
    void AddPoint(int x, int y) { points.emplace_back(x, y); }
};

struct PuzzleTileSet {
    std::vector<engine::Ref<TileData>> pieces;
    engine::Ref<TileMaker> maker;
};

}  // namespace QarvPuzzle
