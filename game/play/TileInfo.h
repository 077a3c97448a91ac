#pragma once
// One cell of a tile board: its place in the grid and the piece that sits in it. The grid (TileMaker) fills
// these in when it builds the board; the game modes move pieces between cells.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace QarvPuzzle {

class TileData;

class TileInfo : public engine::Component {
public:
    int number = 0;
    int buttonId = 0;
    int index = 0;
    int column = 0;
    int row = 0;
    glm::vec3 position{0.0f};                       // local position in the grid
    std::array<int, 4> neighbours{-1, -1, -1, -1};  // up, right, down, left; -1 none
    int neighbourCount = 0;
    engine::Ref<TileData> piece;  // the piece in this cell, or none
    int groupMark = -1;
};

}  // namespace QarvPuzzle
