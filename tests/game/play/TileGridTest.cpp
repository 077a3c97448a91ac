// The tile grid: where BuildGrid puts each cell and which neighbours it gives, the name rules, swaps, the group
// search under symmetric and one-way link rules, the records' small rules, and picks through a camera ray and
// over given hit lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "TileBoardParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/SimulatedInput.h"
#include "engine/ui/TextMesh.h"
#include "game/play/RotateHomeObj.h"
#include "game/play/TileCollider.h"
#include "game/play/TileData.h"
#include "game/play/TileLinker.h"
#include "game/play/TileMaker.h"
#include "support/EngineFixture.h"

namespace {

using QarvPuzzle::TileData;
using QarvPuzzle::TileInfo;
using QarvPuzzle::TileMaker;

constexpr const char* kCell = "Test/TileCell";

class TileGridTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPickableCell(kCell);
    }
    // Returns the grid unbuilt, so a test can still change its fields before calling BuildGrid.
    // The area's x is shared among the columns and its z among the rows.
    TileMaker& Grid(int width, int height, glm::vec3 area = {6, 0, 4}) {
        auto& parent = engine::CreateObject("Board");
        auto& grid = engine::CreateObject("Grid").AddComponent<TileMaker>();
        grid.gridParent = &parent;
        grid.width = width;
        grid.height = height;
        grid.areaSize = area;
        grid.cellTemplate = kCell;
        return grid;
    }
    // A piece sitting in the cell at `index`.
    TileData& PutPiece(TileMaker& grid, int index) {
        // Needs a built grid, as the cell at the index is dereferenced. The link is set both ways:
        // the link rules read the piece from its cell, and a pick on a piece answers with the
        // piece's cell.
        auto& piece = engine::CreateObject("_TileList_Block_" + std::to_string(index)).AddComponent<TileData>();
        piece.cell = grid.Cell(index);
        grid.Cell(index)->piece = &piece;
        return piece;
    }
    // Keeps the order of the list; callers sort the result, since the order in which a search
    // gathers its cells is not part of what they check.
    static std::vector<int> Indices(const std::vector<engine::Ref<TileInfo>>& cells) {
        std::vector<int> out;
        for (const auto& c : cells) out.push_back(c->index);
        return out;
    }
};

TEST_F(TileGridTest, CellsSitWhereTheGridAlgorithmPutsThem) {
    struct Case {
        const char* what;
        int width, height;
        // An origin of 0 on x or z centres the board on that axis, while another value is taken as
        // the corner itself. The y is used as given.
        glm::vec3 area, origin;
        // With fitWidth the size is area x over width, otherwise area z over height. A maxCell of
        // 0 sets no cap.
        bool fitWidth;
        float maxCell;
        float size;
        glm::vec3 corner;
        int cell;
        glm::vec3 position;
    };
    // A cell's index is row times width plus column, and its centre lies half a cell beyond its
    // near edge. In the first case the corner is (-3, -2), so cell 4 sits at -3 + 1.5 * 2 = 0 and
    // -2 + 1.5 * 2 = 1. By the depth, 10 over 2 rows gives cells of 5, and three columns of them
    // start at -7.5.
    const Case cases[] = {
        // 3 x 2 in an area 6 wide: cells of 2, centred on both axes; cell 4 is column 1, row 1.
        {"centred", 3, 2, {6, 0, 4}, {0, 0, 0}, true, 0.0f, 2.0f, {-3, 0, -2}, 4, {0, 0, 1}},
        {"capped", 3, 2, {6, 0, 4}, {0, 0, 0}, true, 1.5f, 1.5f, {-2.25f, 0, -1.5f}, 4, {0, 0, 0.75f}},
        {"the cap above the size", 3, 2, {6, 0, 4}, {0, 0, 0}, true, 5.0f, 2.0f, {-3, 0, -2}, 5, {2, 0, 1}},
        {"by the depth", 3, 2, {6, 0, 10}, {0, 0, 0}, false, 0.0f, 5.0f, {-7.5f, 0, -5}, 1, {0, 0, -2.5f}},
        {"an explicit corner", 3, 2, {6, 0, 4}, {1, 0.5f, 2}, true, 0.0f, 2.0f, {1, 0.5f, 2}, 4, {4, 0.5f, 5}},
        {"centred on x only", 2, 2, {4, 0, 4}, {0, -1, 3}, true, 0.0f, 2.0f, {-2, -1, 3}, 3, {1, -1, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TileMaker& grid = Grid(c.width, c.height, c.area);
        grid.origin = c.origin;
        grid.fitWidth = c.fitWidth;
        grid.maxCellSize = c.maxCell;
        grid.BuildGrid();
        ASSERT_EQ(grid.cells.size(), static_cast<std::size_t>(c.width * c.height));
        EXPECT_EQ(grid.cellCount, c.width * c.height);
        EXPECT_FLOAT_EQ(grid.cellSize, c.size);
        EXPECT_FLOAT_EQ(grid.halfCell, c.size / 2);
        EXPECT_EQ(grid.tileScale, glm::vec3(c.size));
        EXPECT_EQ(grid.gridOrigin, c.corner);
        TileInfo& cell = *grid.Cell(c.cell);
        // Exact comparison works because the sizes and positions used here are multiples of a
        // quarter, which floats hold without rounding.
        EXPECT_EQ(cell.position, c.position);
        EXPECT_EQ(cell.transform().LocalPosition(), c.position);
        EXPECT_EQ(cell.transform().LocalScale(), glm::vec3(c.size));
        EXPECT_EQ(cell.gameObject().Parent(), grid.gridParent.Get());
        // Each case gets an empty engine, and SetUp registers the cell template again. References
        // to this case's grid and cell must not be used past this point.
        engine::Engine::Reset();
        SetUp();
    }
}

TEST_F(TileGridTest, EachCellKnowsItsPlaceNameAndNeighbours) {
    TileMaker& grid = Grid(3, 2);
    // Switches on the lookup table that is read below, keyed by "column,row".
    grid.useCellTable = 1;
    grid.BuildGrid();
    struct Case {
        int index, column, row;
        // The order is row above, column to the right, row below, column to the left, with -1 past
        // an edge. For cell 4 of the 3 x 2 board that gives none, 5, 1 and 3.
        std::array<int, 4> neighbours;
        int count;
    };
    for (const Case& c :
         {Case{0, 0, 0, {3, 1, -1, -1}, 2}, Case{1, 1, 0, {4, 2, -1, 0}, 3}, Case{2, 2, 0, {5, -1, -1, 1}, 2},
          Case{4, 1, 1, {-1, 5, 1, 3}, 3}, Case{5, 2, 1, {-1, -1, 2, 4}, 2}}) {
        TileInfo& cell = *grid.Cell(c.index);
        EXPECT_EQ(cell.index, c.index);
        EXPECT_EQ(cell.column, c.column) << c.index;
        EXPECT_EQ(cell.row, c.row) << c.index;
        EXPECT_EQ(cell.neighbours, c.neighbours) << c.index;
        EXPECT_EQ(cell.neighbourCount, c.count) << c.index;
        EXPECT_EQ(cell.gameObject().Name(), "_TileList_Info_" + std::to_string(c.index));
        EXPECT_EQ(grid.cellTable.at(std::to_string(c.column) + "," + std::to_string(c.row)).Get(), &cell);
    }
    // A negative index gives the name without a number.
    EXPECT_EQ(grid.CellName(-1), "_TileList_Info_");
    grid.namePrefix = "Board_";
    EXPECT_EQ(grid.CellName(12), "Board_Info_12");
}

TEST_F(TileGridTest, ABuildStartsFromNothingAndAnEmptyOrUnmadeBoardBuildsNothing) {
    TileMaker& grid = Grid(3, 2);
    grid.BuildGrid();
    // The second build replaces the first; added to it, the list would hold 12 cells.
    grid.BuildGrid();
    EXPECT_EQ(grid.cells.size(), 6u);
    struct Case {
        int width, height;
    };
    // Zero and negative sizes must both leave an empty board with a count of 0, not the negative
    // product of -2 x 3.
    for (const Case& c : {Case{0, 2}, Case{3, 0}, Case{-2, 3}, Case{3, -1}}) {
        grid.width = c.width;
        grid.height = c.height;
        grid.BuildGrid();  // no division by a width or height of zero
        EXPECT_TRUE(grid.cells.empty()) << c.width << " x " << c.height;
        EXPECT_EQ(grid.cellCount, 0);
    }
    grid.width = 2;
    grid.height = 2;
    // The size is valid again, so the empty template is the one thing left to stop the build.
    grid.cellTemplate = engine::Template();
    engine::log::ScopedLogCapture log;
    grid.BuildGrid();
    EXPECT_TRUE(grid.cells.empty());
    EXPECT_TRUE(log.Contains("no cell template"));
}

TEST_F(TileGridTest, SwappedCellsTakeTheirNewPlacesWithThoseNeighbours) {
    TileMaker& grid = Grid(3, 2);
    grid.BuildGrid();
    // These pointers stay good over the swap: the cell objects keep their identity and change only
    // their place, index, name and neighbours.
    TileInfo* corner = grid.Cell(0);
    TileInfo* middle = grid.Cell(4);
    // Puts the corner cell at index 4 and sends the cell that stood there to the corner's old
    // index, 0.
    grid.SwapCells(4, *corner);
    EXPECT_EQ(grid.Cell(4), corner);
    EXPECT_EQ(grid.Cell(0), middle);
    EXPECT_EQ(corner->index, 4);
    EXPECT_EQ(corner->gameObject().Name(), "_TileList_Info_4");
    EXPECT_EQ(corner->position, glm::vec3(0, 0, 1));
    EXPECT_EQ(corner->transform().LocalPosition(), glm::vec3(0, 0, 1));
    // Neighbours belong to the place and not to the cell, so the moved cell has those of index 4.
    EXPECT_EQ(corner->neighbours, (std::array<int, 4>{-1, 5, 1, 3}));
    EXPECT_EQ(corner->neighbourCount, 3);
    EXPECT_EQ(middle->index, 0);
    EXPECT_EQ(middle->neighbours, (std::array<int, 4>{3, 1, -1, -1}));
    EXPECT_EQ(middle->neighbourCount, 2);
    grid.SwapCells(4, *corner);  // already there: nothing
    EXPECT_EQ(grid.Cell(4), corner);
}

TEST_F(TileGridTest, GroupsFollowTheLinkRule) {
    // 4 x 3, pieces everywhere but cell 5; numbers by cell:
    //   row 2:  1 1 2 2
    //   row 1:  1 . 1 2
    //   row 0:  1 1 3 2
    TileMaker& grid = Grid(4, 3, {8, 0, 6});
    grid.BuildGrid();
    // Listed by index, so the bottom row comes first, the reverse of the drawing above. The 0
    // marks cell 5, which gets no piece.
    const int numbers[12] = {1, 1, 3, 2, 1, 0, 1, 2, 1, 1, 2, 2};
    for (int i = 0; i < 12; ++i)
        if (numbers[i] > 0) PutPiece(grid, i).number = numbers[i];
    // Dereferences the piece, so the search must not put a cell without one to the rule. Cell 5
    // borders cells 1 and 4 of the group and would be a null access here.
    auto number = [](const TileInfo& cell) { return cell.piece->number; };

    EXPECT_TRUE(grid.GroupFrom(0).empty()) << "no rule: no group";
    EXPECT_FALSE(grid.FindGroup(1));

    grid.linkTest = [&](const TileInfo& a, const TileInfo& b) { return number(a) == number(b); };
    auto ones = Indices(grid.GroupFrom(0));
    std::sort(ones.begin(), ones.end());
    // From cell 0 the search reaches 1 and 4, from 4 it reaches 8, and from 8 it reaches 9. Cell 6
    // has the neighbours 10, 7 and 2 with other numbers and the empty 5, so no path leads to it.
    EXPECT_EQ(ones, (std::vector<int>{0, 1, 4, 8, 9})) << "cell 6 is a 1 but not joined to them";
    // After a search the mark is 1 for a member, 0 for a cell that was tested and turned down, and
    // -1 for one the search did not come to. Cell 11 touches just 7 and 10, which are not members,
    // so nothing tests it.
    EXPECT_EQ(grid.Cell(0)->groupMark, 1);
    EXPECT_EQ(grid.Cell(2)->groupMark, 0) << "rejected";
    EXPECT_EQ(grid.Cell(11)->groupMark, -1) << "never reached";
    EXPECT_TRUE(grid.GroupFrom(5).empty()) << "a cell without a piece starts nothing";

    struct Case {
        int minSize;
        bool found;
        std::vector<int> group;
    };
    // The search stops once the group has minSize cells, which is why a size of 1 gives cell 0
    // alone. A size of 6 is more than the largest group has, and a failed search leaves groupCells
    // empty.
    for (const Case& c : {Case{5, true, {0, 1, 4, 8, 9}}, Case{6, false, {}}, Case{1, true, {0}}}) {
        EXPECT_EQ(grid.FindGroup(c.minSize), c.found) << c.minSize;
        auto found = Indices(grid.groupCells);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.group) << c.minSize;
    }
}

TEST_F(TileGridTest, AOneWayRuleRetestsACellRejectedByAnotherMember) {
    // 2 x 2: cells 0 1 below, 2 3 above. The rule joins only 0 -> 2, 2 -> 3 and 3 -> 1, so cell 1 is turned down
    // from cell 0 first and joins later from cell 3.
    TileMaker& grid = Grid(2, 2, {2, 0, 2});
    grid.BuildGrid();
    for (int i = 0; i < 4; ++i) PutPiece(grid, i);
    // The first argument is the cell already in the group and the second the candidate, so a link
    // from 0 to 2 says nothing about 2 to 0.
    grid.linkTest = [](const TileInfo& a, const TileInfo& b) {
        return (a.index == 0 && b.index == 2) || (a.index == 2 && b.index == 3) || (a.index == 3 && b.index == 1);
    };
    struct Case {
        int start;
        std::vector<int> group;
    };
    // From 0 the group grows through 2 and 3 to 1. From 2 the way back to 0 is closed, which
    // leaves three cells, and no link leads out of cell 1.
    for (const Case& c : {Case{0, {0, 1, 2, 3}}, Case{2, {1, 2, 3}}, Case{1, {1}}}) {
        auto group = Indices(grid.GroupFrom(c.start));
        std::sort(group.begin(), group.end());
        EXPECT_EQ(group, c.group) << "from " << c.start;
        // Cell 1 is marked 0 when cell 0 turns it down, and joining later has to overwrite that
        // with 1.
        for (int i : c.group) EXPECT_EQ(grid.Cell(i)->groupMark, 1) << "from " << c.start << ", cell " << i;
    }
    EXPECT_TRUE(grid.FindGroup(4));
    EXPECT_EQ(grid.groupCells.size(), 4u);
}

TEST_F(TileGridTest, AFloodOverALargeBoardNeedsNoDeepStack) {
    // Cells without colliders, and every cell one group: a fill whose depth would be the board's size.
    engine::Templates::Register("Test/PlainCell", [](engine::SceneObject& root) { root.AddComponent<TileInfo>(); });
    TileMaker& grid = Grid(128, 128, {128, 0, 128});
    grid.cellTemplate = "Test/PlainCell";
    grid.gridParent = engine::Ref<engine::SceneObject>();  // cells as roots: each one wakes alone
    grid.BuildGrid();
    // Every cell needs a piece, because a cell without one cannot join a group.
    for (int i = 0; i < 128 * 128; ++i) PutPiece(grid, i);
    grid.linkTest = [](const TileInfo&, const TileInfo&) { return true; };
    // The wanted size is the whole board of 16384 cells, so the search cannot stop early. A
    // recursive fill could nest one call per cell here.
    EXPECT_TRUE(grid.FindGroup(128 * 128));
    EXPECT_EQ(grid.groupCells.size(), 16384u);
}

TEST_F(TileGridTest, NumbersLinksAndPatterns) {
    auto& cellObject = engine::CreateObject("Cell");
    auto& cell = cellObject.AddComponent<TileInfo>();
    auto& cellText = engine::CreateObject("Number", &cellObject).AddComponent<engine::ui::TextMesh>();
    cell.numberLabel = &cellText;
    cell.SetNumber(3, false);
    // With false the value is added to the current number, so 3 and -5 make -2; with true, as used
    // for the piece below, it replaces the number.
    cell.SetNumber(-5, false);
    EXPECT_EQ(cell.number, -2);
    EXPECT_EQ(cellText.text, "-2");
    auto& piece = engine::CreateObject("Piece").AddComponent<TileData>();
    auto& pieceText = engine::CreateObject("Number", &piece.gameObject()).AddComponent<engine::ui::TextMesh>();
    piece.numberLabel = &pieceText;
    piece.SetNumber(4, true);
    EXPECT_EQ(pieceText.text, "4");
    piece.SetNumber(-4, false);
    EXPECT_EQ(pieceText.text, "") << "a piece shows nothing for 0 or less";
    // Sets the largest 32-bit int. Adding 5 with plain int arithmetic would overflow, which is
    // undefined behaviour in C++, so the sum has to be limited before it is stored.
    piece.SetNumber(2147483647, true);
    piece.SetNumber(5, false);
    EXPECT_EQ(piece.number, 2147483647) << "the sum stops at the end of the range";

    auto& linker = engine::CreateObject("Links").AddComponent<QarvPuzzle::TileLinker>();
    for (int d = 0; d < 4; ++d) {
        auto& rotator = engine::CreateObject("Rotator").AddComponent<Qarv::RotateHomeObj>();
        // Rotators start switched off, so one found enabled later was switched on by SetLink.
        rotator.SetEnabled(false);
        linker.rotators.emplace_back(&rotator);
    }
    linker.required = 2;
    // SetLink answers whether at least `required` directions are active, while IsComplete asks for
    // exactly that many. With two required, one active link fails both, two meet both, and three
    // satisfy SetLink alone.
    EXPECT_FALSE(linker.SetLink(0, 1));
    EXPECT_TRUE(linker.rotators[0]->Enabled());
    EXPECT_FALSE(linker.IsComplete());
    // A value above 0 switches a direction on, and 0 or less switches it off, as the -1 further
    // down does.
    EXPECT_TRUE(linker.SetLink(2, 3));
    EXPECT_TRUE(linker.IsComplete());
    EXPECT_TRUE(linker.SetLink(1, 1));
    EXPECT_FALSE(linker.IsComplete()) << "three active, two required";
    // The second call runs only if the first returns true, which it does with two links still
    // active. The count of 1 and the disabled rotator below show that both calls ran.
    EXPECT_FALSE(linker.SetLink(1, 0) && linker.SetLink(0, -1));
    EXPECT_FALSE(linker.rotators[0]->Enabled());
    EXPECT_EQ(linker.activeCount, 1);
    // Directions run from 0 to 3, and one outside them changes neither the count nor a rotator.
    EXPECT_FALSE(linker.SetLink(4, 1)) << "no fifth direction";
    EXPECT_EQ(linker.activeCount, 1);

    auto& other = engine::CreateObject("Other").AddComponent<QarvPuzzle::TileLinker>();
    other.required = 2;
    linker.pattern = other.pattern = {1, 0, 1, 0};
    EXPECT_TRUE(linker.SamePattern(other));
    other.pattern[3] = 1;
    EXPECT_FALSE(linker.SamePattern(other));
}

// --- picks -------------------------------------------------------------------------------------------------------

class TilePickTest : public TileGridTest {
protected:
    // A 3 x 2 board of cells 2 wide seen from straight above.
    TileMaker& Board() {
        // Sets the camera that OnScreen dereferences, so a test builds the board before it asks
        // for a pixel.
        camera = &CameraAboveBoard();
        TileMaker& grid = Grid(3, 2);
        grid.BuildGrid();
        return grid;
    }
    glm::vec2 OnScreen(glm::vec3 world) { return PixelOver(*camera, world); }
    // Presses at `at` and answers the pick of the frame the press arrives in.
    TileInfo* PressAndPick(TileMaker& grid, glm::vec2 at, int kind, int press, int allowButtons = 0) {
        engine::ui::SimulatedInput::Press(at);
        TileInfo* picked = nullptr;
        // A new press lasts for one frame, so the pick has to be made from a component's update
        // inside that frame. Asked after Frames returns, it would come too late.
        auto& probe = engine::CreateObject("Probe").AddComponent<Probe>();
        probe.pick = [&] { picked = grid.PickTileUnderPointer(kind, press, allowButtons); };
        Frames(1);
        // The callback refers to locals of this function, so the probe is destroyed, and the frame
        // that removes it run, before they go out of scope.
        engine::Destroy(&probe.gameObject());
        engine::ui::SimulatedInput::Release(at);
        Frames(1);
        return picked;
    }
    struct Probe : engine::Component {
        std::function<void()> pick;
        void Update() override {
            if (pick) pick();
        }
    };
    // Fills in the collider and the distance alone, which is what the hit-list picks here are
    // decided by. The object needs a collider of its own.
    engine::RaycastHit HitOn(engine::SceneObject& object, float distance) {
        engine::RaycastHit hit;
        hit.collider = object.GetComponent<engine::Collider>();
        hit.distance = distance;
        return hit;
    }
    // A bare collider with a name, for hits that are judged by the object's name or by a component
    // added afterwards.
    engine::SceneObject& Part(const std::string& name) {
        auto& o = engine::CreateObject(name);
        o.AddComponent<engine::BoxCollider>();
        return o;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(TilePickTest, APressOverACellPicksItThroughTheCameraRay) {
    TileMaker& grid = Board();
    grid.pickDistance = 100.0f;
    EXPECT_EQ(PressAndPick(grid, OnScreen({0, 0, 1}), 0, 0), grid.Cell(4));
    EXPECT_EQ(PressAndPick(grid, OnScreen({-2, 0, -1}), 1, 0), grid.Cell(0));
    EXPECT_EQ(PressAndPick(grid, OnScreen({2, 0, 1}), 0, 1), grid.Cell(5)) << "held";
    EXPECT_EQ(PressAndPick(grid, OnScreen({0, 0, 1}), 0, 2), nullptr) << "press 2 is no press";
    EXPECT_EQ(PressAndPick(grid, OnScreen({9, 0, 9}), 0, 0), nullptr) << "beside the board";
    // The grid's distance limits kind 0, while kind 1 reaches 500 whatever the limit says. A limit
    // of 0 below stands for no limit.
    grid.pickDistance = 5.0f;  // the board lies 20 below the camera
    EXPECT_EQ(PressAndPick(grid, OnScreen({0, 0, 1}), 0, 0), nullptr);
    EXPECT_EQ(PressAndPick(grid, OnScreen({0, 0, 1}), 1, 0), grid.Cell(4)) << "cells reach 500";
    grid.pickDistance = 0.0f;
    EXPECT_EQ(PressAndPick(grid, OnScreen({0, 0, 1}), 0, 0), grid.Cell(4)) << "unlimited";
    // Without a press this frame nothing is picked, whatever lies under the pointer.
    TileInfo* picked = grid.Cell(0);
    auto& probe = engine::CreateObject("Probe").AddComponent<Probe>();
    probe.pick = [&] { picked = grid.PickTileUnderPointer(0, 0, 0); };
    Frames(1);
    EXPECT_EQ(picked, nullptr);
}

TEST_F(TilePickTest, HitsAreTakenNearestFirstAndFilteredByKind) {
    TileMaker& grid = Board();
    // This cell stands outside the grid and answers for every button: a hit on a button object
    // returns it, with the number from the object's name stored in it.
    auto& button = engine::CreateObject("ButtonCell").AddComponent<TileInfo>();
    grid.buttonCell = &button;
    grid.buttonPickEnabled = true;
    TileInfo& cell = *grid.Cell(2);
    TileData& piece = PutPiece(grid, 3);
    piece.gameObject().AddComponent<engine::BoxCollider>();
    auto& stray = Part("Lamp");
    auto& btn = Part("_TileList_Btn_7");
    auto& badBtn = Part("_TileList_Btn_7x");
    auto& part = Part("_TileList_Block_Part");
    // Such a part has no cell or piece of its own on its object and passes the hit on to the one
    // it refers to.
    part.AddComponent<QarvPuzzle::TileCollider>().piece = &piece;
    auto& cellPart = Part("_TileList_Info_Part");
    cellPart.AddComponent<QarvPuzzle::TileCollider>().cell = &cell;
    engine::SceneObject& cellObject = cell.gameObject();
    engine::SceneObject& pieceObject = piece.gameObject();

    struct Case {
        const char* what;
        int kind, allowButtons;
        std::vector<std::pair<engine::SceneObject*, float>> hits;
        // Hits beyond this are ignored for kind 0. At 0 or below there is no limit, but then just
        // the nearest hit is looked at, so a stray object in front of a cell leaves nothing
        // picked.
        float distance;
        TileInfo* picked;
    };
    // Kind 1 takes cells, 2 takes pieces and 10 takes collider parts. Hits that do not fit are
    // passed over for the next nearest, with one exception: a button whose name does not end in a
    // number ends the pick with null, even with a cell behind it.
    const Case cases[] = {
        {"the nearer of two cells, the far one given first",
         0,
         0,
         {{&grid.Cell(5)->gameObject(), 9}, {&cellObject, 3}},
         50,
         &cell},
        {"a stray object is passed over", 0, 0, {{&stray, 1}, {&cellObject, 3}}, 50, &cell},
        {"beyond the distance", 0, 0, {{&cellObject, 60}}, 50, nullptr},
        {"cells only: a piece is passed over", 1, 0, {{&pieceObject, 1}, {&cellObject, 2}}, 50, &cell},
        {"pieces only: a cell is passed over", 2, 0, {{&cellObject, 1}, {&pieceObject, 2}}, 50, grid.Cell(3)},
        {"kinds 1 and 2 reach 500", 2, 0, {{&pieceObject, 400}}, 50, grid.Cell(3)},
        {"a button while buttons are allowed", 1, 1, {{&btn, 1}, {&cellObject, 2}}, 50, &button},
        {"a button passed over when not allowed", 1, 0, {{&btn, 1}, {&cellObject, 2}}, 50, &cell},
        {"a button name with a tail that is no number", 1, 1, {{&badBtn, 1}, {&cellObject, 2}}, 50, nullptr},
        {"unlimited: the nearest hit alone, a stray one", 0, 0, {{&cellObject, 5}, {&stray, 2}}, 0, nullptr},
        {"unlimited: the nearest hit alone", 0, 0, {{&stray, 8}, {&cellObject, 2}}, -1, &cell},
        {"a collider part of a piece gives the piece's cell", 10, 0, {{&part, 1}}, 50, grid.Cell(3)},
        {"a collider part of a cell gives the cell", 10, 0, {{&cellPart, 1}}, 50, &cell},
        {"kind 10 without a collider part", 10, 0, {{&cellObject, 1}}, 50, nullptr},
        {"no hits", 0, 1, {}, 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::RaycastHit> hits;
        for (auto [object, d] : c.hits) hits.push_back(HitOn(*object, d));
        EXPECT_EQ(grid.PickFromHits(c.kind, c.allowButtons, hits, c.distance), c.picked);
    }
    grid.PickFromHits(0, 1, {HitOn(btn, 1)}, 50);
    // The id is the number from the name with its sign turned: 7 is stored as -7, and the -3 below
    // as 3.
    EXPECT_EQ(button.buttonId, -7);
    EXPECT_EQ(button.gameObject().Name(), "_TileList_Btn_");
    auto& minus = Part("_TileList_Btn_-3");
    EXPECT_EQ(grid.PickFromHits(0, 1, {HitOn(minus, 1)}, 50), &button);
    EXPECT_EQ(button.buttonId, 3);
    // Without a button cell there is nothing to answer with, so the pick also clears
    // buttonPickEnabled. Setting a new button cell later is not enough; the flag has to be set
    // again too.
    grid.buttonCell = engine::Ref<TileInfo>();
    EXPECT_EQ(grid.PickFromHits(0, 1, {HitOn(btn, 1)}, 50), nullptr) << "no button cell: buttons are off";
    EXPECT_FALSE(grid.buttonPickEnabled);
}

}  // namespace
