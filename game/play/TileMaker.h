#pragma once
// A board of square cells for tile puzzles. BuildGrid lays width x height cells from a template under the grid
// parent, row by row from the grid corner along +x and then +z, names them namePrefix + "Info_" + index, and
// gives each its four neighbours (up is +width, right +1, down -width, left -1, where the board goes on). A pick
// casts a ray from the main camera through the pointer and answers the cell, the piece's cell or the button
// under it. Groups are flood fills over neighbouring cells that hold pieces and pass the link rule.
//
// Every name this grid gives and tests starts with namePrefix: "Info_" cells, "Block_" pieces, "Btn_" buttons
// (a button's name ends in its number).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/RaycastHit.h"
#include "game/play/TileInfo.h"

namespace QarvPuzzle {

class TileMaker : public engine::Component {
public:
    static constexpr const char* kDefaultPrefix = "_TileList_";
    static constexpr const char* kCellPart = "Info_";
    static constexpr const char* kPiecePart = "Block_";
    static constexpr const char* kButtonPart = "Btn_";
    // Picks of kind 1 (cells) and 2 (pieces) reach this far whatever the grid's own pick distance.
    static constexpr float kKindPickDistance = 500.0f;
    // Kind 10 reads the hit's collider part.
    static constexpr int kColliderKind = 10;

    // --- set in the scene, in declaration order ---
    engine::Ref<engine::SceneObject> gridParent;  // the mode sets it to its board root
    int cellCount = 0;                            // width x height
    int width = 0;
    int height = 0;
    glm::vec3 areaSize{0.0f};       // x the width to fill, z the depth
    bool fitWidth = true;           // the cell size from areaSize.x / width, else from areaSize.z / height
    glm::vec3 origin{0.0f};         // grid corner; an x or z of exactly 0 centres the grid on that axis
    engine::Template cellTemplate;  // one cell, carrying a TileInfo
    float pickDistance = 0.0f;      // 0 or less: the nearest hit at any distance
    float pickDistanceAlt = 0.0f;   // used while the round controller shows cell markers
    float maxCellSize = 0.0f;       // upper bound of the cell size when above 0
    float cellSize = 0.0f;
    float halfCell = 0.0f;
    glm::vec3 tileScale{0.0f};
    std::vector<engine::Ref<TileInfo>> cells;
    int useCellTable = 0;                                    // 1: keep cellTable
    std::map<std::string, engine::Ref<TileInfo>> cellTable;  // "column,row"
    glm::vec3 gridOrigin{0.0f};
    std::string namePrefix = kDefaultPrefix;
    bool buttonPickEnabled = false;
    engine::Ref<TileInfo> buttonCell;  // answered for a button hit
    // The rule that joins a cell and its neighbour into one group.
    std::function<bool(const TileInfo& cell, const TileInfo& neighbour)> linkTest;
    std::vector<engine::Ref<TileInfo>> groupCells;  // the last group found

    // Builds the board again from nothing: the cell list (and table) is emptied first. A width or height of 0 or
    // less, or a missing template, builds nothing (the latter with a log line). The old cells' objects are not
    // destroyed here; they go with the grid parent's children.
    void BuildGrid();
    // The cell, piece's cell or button cell under a press of the primary pointer button: press 1 while it is
    // held, 0 on the frame it went down; any other press value answers none. Kind 1 takes cells ("Info_"), 2
    // pieces ("Block_"), others any name with the prefix; allowButtons 1 lets buttons answer too.
    TileInfo* PickTileUnderPointer(int kind, int press, int allowButtons);
    // The pick over the hits of one ray, in any order: they are taken nearest first. `distance` above 0 examines
    // the hits within it; 0 or less takes the nearest hit only.
    TileInfo* PickFromHits(int kind, int allowButtons, std::vector<engine::RaycastHit> hits, float distance);

    std::string CellName(int index) const;
    // Puts `cell` at list position `index` with that place's column, row, position and name; with relink its
    // neighbours are computed again. An index outside the list changes nothing.
    void SetCell(int index, TileInfo& cell, bool relink);
    // The cell at `index` and `cell` exchange places; each keeps the neighbours of its new place.
    void SwapCells(int index, TileInfo& cell);
    // The group of linked pieces that contains the cell at `start` (empty without a link rule or a piece there).
    const std::vector<engine::Ref<TileInfo>>& GroupFrom(int start);
    // Looks for a group of at least `minSize` from each cell with a piece, in index order; true when one is found
    // (it is then in groupCells), false with groupCells empty otherwise.
    bool FindGroup(int minSize);

    // The cell at `index`, or nullptr for an index outside the list or a cell that is gone.
    TileInfo* Cell(int index) const {
        if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
        return cells[static_cast<std::size_t>(index)].Get();
    }
    // The local position of the cell at column, row (as BuildGrid places it).
    glm::vec3 CellPosition(int column, int row) const;

private:
    void Link(TileInfo& cell) const;
    void MarkAll(int mark);
    // Adds the start cell and every cell linked to it through neighbours; with limit above 0 the start alone
    // ends the fill when it already makes the limit. Iterative, so the board's size sets no depth.
    void Flood(int start, int limit);
};

}  // namespace QarvPuzzle
