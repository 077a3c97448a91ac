/*
 * Builds a board of cells from a template, gathers groups of linked pieces and turns a pointer
 * press into the cell under it. BuildGrid comes before placing or searching: it sets the size and
 * corner that CellPosition uses and fills the list that the other methods index. Neighbours are
 * stored as indices into that list, so a cell that changes place has to be linked again. The group
 * searches share the marks on the cells and one result list. Picking goes by object names, so the
 * names given here must keep their prefixes.
 */
#include "game/play/TileMaker.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/media/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/text/StrictParse.h"
#include "game/play/PlayerController.h"
#include "game/play/TileCollider.h"
#include "game/play/TileData.h"

namespace QarvPuzzle {
namespace {

bool StartsWith(const std::string& name, const std::string& prefix) { return name.rfind(prefix, 0) == 0; }

bool ShowsCellMarkers() {
    PlayerController* pc = PlayerController::Instance.Get();
    return pc && pc->showCellMarkers;
}

}  // namespace

// Gives the centre of a cell, half a cell in from the grid corner. With four columns of size 2
// centred on 0 the corner is -4, so the columns sit at -3, -1, 1 and 3.
glm::vec3 TileMaker::CellPosition(int column, int row) const {
    return {halfCell + gridOrigin.x + static_cast<float>(column) * cellSize, gridOrigin.y,
            halfCell + gridOrigin.z + static_cast<float>(row) * cellSize};
}

void TileMaker::BuildGrid() {
    // 1. and 2. from nothing
    cells.clear();
    if (useCellTable == 1) cellTable.clear();
    groupCells.clear();
    gridOrigin = origin;
    // Multiplied in 64 bits so that a large board, such as 65536 x 65536, reaches the range check
    // below instead of overflowing an int.
    std::int64_t count = static_cast<std::int64_t>(width) * height;
    if (width <= 0 || height <= 0 || count > std::numeric_limits<int>::max()) {
        // A 0 x 0 board counts as intentionally empty and is not logged.
        if (width != 0 || height != 0) engine::log::Warn("tile grid {} x {}: nothing to build", width, height);
        cellCount = 0;
        return;
    }
    cellCount = static_cast<int>(count);
    // 3. the cell size
    cellSize = fitWidth ? areaSize.x / static_cast<float>(width) : areaSize.z / static_cast<float>(height);
    // A maximum of 0 or less means no cap. The cap comes before the half size, scale and centring,
    // which all derive from the final cell size.
    if (maxCellSize > 0.0f && cellSize > maxCellSize) cellSize = maxCellSize;
    halfCell = cellSize * 0.5f;
    tileScale = glm::vec3(1.0f) * cellSize;
    // 4. centred on an axis whose corner is exactly 0
    if (origin.x == 0.0f) gridOrigin.x = cellSize * static_cast<float>(width) * -0.5f;
    if (origin.z == 0.0f) gridOrigin.z = cellSize * static_cast<float>(height) * -0.5f;
    if (!cellTemplate.IsSet()) {
        engine::log::Error("tile grid has no cell template; nothing is built");
        return;
    }
    // 6. the cells, row by row
    cells.reserve(static_cast<std::size_t>(cellCount));
    for (int c = 0; c < cellCount; ++c) {
        engine::SceneObject* object = cellTemplate.Instantiate(gridParent.Get());
        if (!object) {
            engine::log::Error("tile grid: cell {} could not be made; the board stops there", c);
            return;
        }
        object->transform().SetLocalScale(tileScale);
        object->SetName(CellName(c));
        TileInfo* info = object->GetComponent<TileInfo>();
        if (!info) {
            engine::log::Warn("tile grid: the cell template has no cell part; one is added");
            info = &object->AddComponent<TileInfo>();
        }
        info->index = c;
        info->column = c % width;
        info->row = c / width;
        cells.emplace_back(info);
        if (useCellTable == 1) cellTable[std::to_string(info->column) + "," + std::to_string(info->row)] = info;
        info->position = CellPosition(info->column, info->row);
        object->transform().SetLocalPosition(info->position);
        // Links are plain indices, so they can name cells that the loop has not made yet.
        Link(*info);
    }
}

// On a board 4 wide and 3 high, cell 5 (column 1, row 1) gets 9, 6, 1 and 4, while corner cell 0
// gets only 4 above and 1 to the right. The edge tests keep a step of 1 from wrapping into the
// next row.
void TileMaker::Link(TileInfo& cell) const {
    // 5. up +width, right +1, down -width, left -1, where the board goes on
    cell.neighbours = {-1, -1, -1, -1};
    cell.neighbourCount = 0;
    const bool onBoard[4] = {cell.row<height - 1, cell.column<width - 1, cell.row> 0, cell.column> 0};
    const int step[4] = {width, 1, -width, -1};
    for (int d = 0; d < 4; ++d) {
        if (!onBoard[d]) continue;
        cell.neighbours[static_cast<std::size_t>(d)] = cell.index + step[d];
        cell.neighbourCount += 1;
    }
}

std::string TileMaker::CellName(int index) const {
    // A negative index gives the bare cell prefix without a number.
    return namePrefix + kCellPart + (index >= 0 ? std::to_string(index) : std::string());
}

// Writes one cell into a slot and brings its index, position and name into line. The cell that
// held the slot before is not touched and still carries the old index, so an exchange needs a
// second call, as in SwapCells. Without relink the neighbours stay those of the former place.
void TileMaker::SetCell(int index, TileInfo& cell, bool relink) {
    if (index < 0 || index >= static_cast<int>(cells.size()) || width <= 0) {
        engine::log::Warn("tile grid has no place {}", index);
        return;
    }
    cells[static_cast<std::size_t>(index)] = &cell;
    cell.index = index;
    cell.column = index % width;
    cell.row = index / width;
    cell.position = CellPosition(cell.column, cell.row);
    cell.transform().SetLocalPosition(cell.position);
    cell.gameObject().SetName(CellName(index));
    if (useCellTable == 1) cellTable[std::to_string(cell.column) + "," + std::to_string(cell.row)] = &cell;
    if (relink) Link(cell);
}

void TileMaker::SwapCells(int index, TileInfo& cell) {
    if (cell.index == index) return;
    // The other cell and the old index are read before the first SetCell, which overwrites both
    // the slot and cell.index. Only these two cells need new links, because the cells around them
    // refer to places, not to objects.
    TileInfo* other = Cell(index);
    int from = cell.index;
    if (!other || !Cell(from)) {
        engine::log::Warn("tile grid cannot swap places {} and {}", from, index);
        return;
    }
    SetCell(index, cell, true);
    SetCell(from, *other, true);
}

void TileMaker::MarkAll(int mark) {
    for (auto& ref : cells)
        if (TileInfo* cell = ref.Get()) cell->groupMark = mark;
}

// Grows a group from the start cell with a stack of members whose neighbours are still to be
// tested. It expects fresh marks, since a cell already marked 1 is skipped, and a link test that
// is set, which both callers check first.
void TileMaker::Flood(int start, int limit) {
    TileInfo* first = Cell(start);
    if (!first || !first->piece) return;
    first->groupMark = 1;
    groupCells.emplace_back(first);
    // With a limit of 1 the start cell alone is enough, and no neighbour is tested.
    if (limit > 0 && static_cast<int>(groupCells.size()) >= limit) return;
    std::vector<TileInfo*> pending{first};
    while (!pending.empty()) {
        TileInfo* member = pending.back();
        pending.pop_back();
        for (int n : member->neighbours) {
            TileInfo* next = Cell(n);
            // A member stays a member; a cell rejected from one member is tested again from the next.
            if (!next || next->groupMark == 1) continue;
            // The test compares neighbouring pairs, so a group is a chain: its two ends need not
            // pass the test with each other.
            if (next->piece && linkTest(*member, *next)) {
                // Marked before it is pushed, so a cell reached from two members enters the group
                // once.
                next->groupMark = 1;
                groupCells.emplace_back(next);
                pending.push_back(next);
            } else {
                next->groupMark = 0;
            }
        }
    }
}

// The returned reference is to the shared list, which the next search or BuildGrid clears; copy it
// to keep the group. It is empty when the start has no piece.
const std::vector<engine::Ref<TileInfo>>& TileMaker::GroupFrom(int start) {
    groupCells.clear();
    if (!linkTest) return groupCells;
    MarkAll(-1);
    Flood(start, 0);
    return groupCells;
}

bool TileMaker::FindGroup(int minSize) {
    groupCells.clear();
    if (!linkTest) return false;
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        TileInfo* cell = Cell(c);
        if (!cell || !cell->piece) continue;
        groupCells.clear();
        // Marks left by the previous start would block cells from joining this group.
        MarkAll(-1);
        Flood(c, minSize);
        // On success the list and the marks are left holding the group that was found.
        if (static_cast<int>(groupCells.size()) >= minSize) return true;
    }
    groupCells.clear();
    return false;
}

TileInfo* TileMaker::PickTileUnderPointer(int kind, int press, int allowButtons) {
    // 1. a press of this frame, or the button held
    if (press == 1) {
        if (!engine::Input::GetMouseButton(0)) return nullptr;
    } else if (press == 0) {
        if (!engine::Input::GetMouseButtonDown(0)) return nullptr;
    } else {
        return nullptr;
    }
    // 2. to 4. the ray
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    return PickFromHits(kind, allowButtons, engine::Physics::RaycastAll(ray),
                        ShowsCellMarkers() ? pickDistanceAlt : pickDistance);
}

TileInfo* TileMaker::PickFromHits(int kind, int allowButtons, std::vector<engine::RaycastHit> hits, float distance) {
    // Button answers are written into this cell, so without it button picking is switched off; the
    // dereference further down relies on that.
    if (!buttonCell) buttonPickEnabled = false;
    std::string prefix = namePrefix;
    if (kind == 2) {
        prefix += kPiecePart;
        distance = kKindPickDistance;
    } else if (kind == 1) {
        prefix += kCellPart;
        distance = kKindPickDistance;
    }
    const std::string buttonPrefix = namePrefix + kButtonPart;
    // Nearest first, so that the loop can stop at the first hit beyond the distance.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    // 4. the hit to read
    engine::SceneObject* hit = nullptr;
    for (const engine::RaycastHit& h : hits) {
        engine::SceneObject* object = h.gameObject();
        if (!object) continue;
        // With no positive distance the nearest object is taken whatever its name, and the name
        // checks after the loop decide whether it counts.
        if (distance <= 0.0f) {
            hit = object;
            break;
        }
        if (h.distance > distance) break;
        const std::string& name = object->Name();
        if (StartsWith(name, prefix) || (allowButtons == 1 && buttonPickEnabled && StartsWith(name, buttonPrefix))) {
            hit = object;
            break;
        }
    }
    if (!hit) return nullptr;
    const std::string& name = hit->Name();
    // 5. a button answers with its number, negated
    if (buttonPickEnabled && StartsWith(name, buttonPrefix)) {
        std::optional<int> n = engine::text::ParseInt(std::string_view(name).substr(buttonPrefix.size()));
        // The smallest int has no positive counterpart, so it is refused before the negation.
        if (!n || *n == std::numeric_limits<int>::min()) return nullptr;
        TileInfo* button = buttonCell.Get();
        // One cell carries the answer for whichever button was hit: a name ending in 7 gives
        // buttonId -7. Its own name goes back to the bare button prefix.
        button->buttonId = -*n;
        button->gameObject().SetName(buttonPrefix);
        return button;
    }
    // 6. a cell or a piece
    if (!StartsWith(name, prefix)) return nullptr;
    if (kind == kColliderKind) {
        auto* part = hit->GetComponent<TileCollider>();
        if (!part) return nullptr;
        // The piece takes precedence over the cell reference, and one that sits in no cell gives
        // nullptr.
        if (TileData* piece = part->piece.Get()) return piece->cell.Get();
        return part->cell.Get();
    }
    if (auto* info = hit->GetComponent<TileInfo>()) return info;
    if (auto* piece = hit->GetComponent<TileData>()) return piece->cell.Get();
    return nullptr;
}

}  // namespace QarvPuzzle
