#pragma once
// One cell of a tile board: its place in the grid, its four neighbours and the piece that sits in it. The grid
// (TileMaker) fills these in when it builds the board; the game modes move pieces between cells.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

namespace QarvPuzzle {

class TileData;

class TileInfo : public engine::Component {
public:
    static constexpr int kUp = 0, kRight = 1, kDown = 2, kLeft = 3;

    engine::Ref<engine::Component> numberLabel;  // a glyph font (TavikPrefabFont), or a text mesh
    int number = 0;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Ref<engine::SceneObject> marker;  // shown while the round controller shows cell markers
    int buttonId = 0;                         // minus the number of a picked button
    int index = 0;
    int column = 0;
    int row = 0;
    glm::vec3 position{0.0f};                       // local position in the grid
    std::array<int, 4> neighbours{-1, -1, -1, -1};  // up, right, down, left; -1 none
    int neighbourCount = 0;
    engine::Ref<TileData> piece;  // the piece in this cell, or none
    int groupMark = -1;           // -1 unvisited, 0 visited and rejected, 1 in the group

    void Start() override;

    // Adds `value` to the number (sets it when `absolute`) and shows the number on the label.
    void SetNumber(int value, bool absolute);
};

}  // namespace QarvPuzzle
