#include "game/uikit/TavikPanelMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PanelFixture.h"
#include "engine/ui/RectTransform.h"

namespace {

class CellList : public PanelTest {
protected:
    // Ten cells of two items, 100 units high, a view of 300, one cell kept on each side of the current one.
    TavikPanelMaker& MakeList(bool withBack = true) {
        auto& list = view->AddComponent<TavikPanelMaker>();
        list.panelRoot = view;
        list.frontContent = front;
        if (withBack) list.backContent = back;
        list.cellTemplate = cellTemplate;
        list.cellHeight = 100;
        list.viewHeight = 300;
        list.itemsPerCell = 2;
        list.itemCount = 19;
        list.keepRange = 1;
        list.inputEnabled = true;
        list.onFillCell = [this, &list](int cell, std::array<engine::SceneObject*, 2> layers) {
            fills.emplace_back(cell, layers[1] != nullptr);
            // Both layers are the cell's, and the front sits where the cell's items belong.
            EXPECT_EQ(layers[0]->Name(), std::to_string(cell));
            if (layers[1]) {
                EXPECT_EQ(layers[1]->Name(), std::to_string(cell));
            }
            auto* rect = layers[0]->GetComponent<engine::ui::RectTransform>();
            EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, list.spanLength - static_cast<float>(cell) * list.cellHeight);
        };
        return list;
    }
    std::vector<int> Filled() const {
        std::vector<int> out;
        for (auto [cell, hadBack] : fills) out.push_back(cell);
        return out;
    }
};

TEST_F(CellList, BuildsTheCellsNearTheCurrentOneFrameByFrame) {
    auto& list = MakeList();
    struct Step {
        float scroll;  // ScrollBy before the frames (NAN: SetUpPanel)
        int frames;
        std::vector<int> fronts, backs, filled;
    };
    const Step steps[] = {
        {NAN, 0, {0, 1}, {}, {}},                 // the fronts at once, around cell 0
        {0, 1, {0, 1}, {0, 1}, {}},               // one frame later the back layer
        {0, 1, {0, 1}, {0, 1}, {0, 1}},           // and then the fill
        {100, 0, {0, 1, 2}, {0, 1}, {0, 1}},      // cell 1 is current: cell 2 comes near
        {0, 2, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},  //
        {100, 0, {1, 2, 3}, {1, 2}, {0, 1, 2}},   // cell 0 goes with its twin
        {0, 2, {1, 2, 3}, {1, 2, 3}, {0, 1, 2, 3}},
        {-200, 0, {0, 1}, {1}, {0, 1, 2, 3}},  // two cells back: 2 and 3 go, 0 is built anew
        {0, 2, {0, 1}, {0, 1}, {0, 1, 2, 3, 0}},
    };
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("step " + std::to_string(i++));
        if (std::isnan(s.scroll))
            list.SetUpPanel();
        else if (s.scroll != 0)
            list.ScrollBy(s.scroll);
        Frames(s.frames);
        EXPECT_EQ(Live(front), s.fronts);
        EXPECT_EQ(Live(back), s.backs);
        EXPECT_EQ(Filled(), s.filled);
        EXPECT_EQ(static_cast<int>(list.cells.size()), static_cast<int>(s.fronts.size()));
    }
    for (auto [cell, hadBack] : fills) EXPECT_TRUE(hadBack) << cell;
}

TEST_F(CellList, AFastScrollOrAClearMidBuildLeavesNoDuplicateAndNoOrphan) {
    auto& list = MakeList();
    list.SetUpPanel();
    Frames(2);
    fills.clear();
    // Two long jumps a frame apart: the cells of the first are dropped before they are filled.
    list.ScrollBy(550);
    Frames(1);
    EXPECT_EQ(Live(back), (std::vector<int>{4, 5, 6}));
    list.ScrollBy(300);
    EXPECT_EQ(Live(front), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Live(back), (std::vector<int>{}));
    Frames(3);
    EXPECT_EQ(Live(front), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Live(back), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Filled(), (std::vector<int>{7, 8, 9}));

    // A clear before the back layer was built and one after: neither leaves a back cell, nor fills.
    for (int framesBeforeClear : {0, 1}) {
        SCOPED_TRACE(framesBeforeClear);
        list.ClearCells();
        list.selectedItem = 0;
        list.SetUpPanel();
        Frames(framesBeforeClear);
        fills.clear();
        list.ClearCells();
        Frames(4);
        EXPECT_TRUE(Live(front).empty());
        EXPECT_TRUE(Live(back).empty());
        EXPECT_TRUE(fills.empty());
        EXPECT_TRUE(list.cells.empty());
    }
    // Set up again, every cell is there once and filled once.
    list.SetUpPanel();
    Frames(3);
    EXPECT_EQ(Live(front), (std::vector<int>{0, 1}));
    EXPECT_EQ(Live(back), (std::vector<int>{0, 1}));
    EXPECT_EQ(Filled(), (std::vector<int>{0, 1}));
}

TEST_F(CellList, ACellDestroyedBeforeItsBuildEndsGetsNoFill) {
    auto& list = MakeList(false);
    list.SetUpPanel();
    engine::Destroy(list.cells[0].Get());
    Frames(3);
    EXPECT_EQ(Filled(), (std::vector<int>{1}));
}

TEST_F(CellList, LaysOutCellsAndPlacesTheContentOnTheSelectedItem) {
    struct Case {
        const char* what;
        int direction, itemCount, itemOffset, itemsPerCell, selectedItem;
        int cellCount, currentCell;
        float scrollPos;
    };
    const Case cases[] = {
        {"no items still one cell", -1, 0, 0, 4, 0, 1, 0, 0},
        {"12 items of 4 make 4 cells", -1, 12, 0, 4, 0, 4, 0, 0},
        {"selected below the offset", -1, 12, 5, 4, 2, 2, 0, 0},
        {"fewer than one item per cell counts as one", -1, 3, 0, 0, 2, 4, 2, 100},  // clamped to -spanBase
        {"a late selection stops at the extent", -1, 12, 0, 4, 11, 4, 2, 100},
        {"upward, first of its cell: 0.3 cell on", 1, 12, 0, 4, 4, 4, 1, -70},
        {"upward, third of its cell", 1, 12, 0, 4, 6, 4, 1, -100},
        {"direction 0 is upward", 0, 12, 0, 4, 5, 4, 1, -70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& list = MakeList(false);
        list.viewHeight = 600;
        list.direction = c.direction;
        list.itemCount = c.itemCount;
        list.itemOffset = c.itemOffset;
        list.itemsPerCell = c.itemsPerCell;
        list.selectedItem = c.selectedItem;
        list.SetUpPanel();
        EXPECT_EQ(list.cellCount, c.cellCount);
        EXPECT_EQ(list.currentCell, c.currentCell);
        EXPECT_FLOAT_EQ(list.scrollPos, c.scrollPos);
        EXPECT_FLOAT_EQ(front->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y, c.scrollPos);
        list.ClearCells();
        engine::Destroy(&list);
        Frames(1);
    }
}

TEST_F(CellList, RefusesANonPositiveCellHeightAndSaturatesHugeCounts) {
    auto& list = MakeList(false);
    for (float height : {0.0f, -5.0f, NAN}) {
        list.cellHeight = height;
        list.SetUpPanel();
        list.ScrollBy(50);
        Frames(2);
        EXPECT_TRUE(list.cells.empty()) << height;
        EXPECT_TRUE(fills.empty()) << height;
    }
    // Counts far beyond the int range in floating point end at its edge, never beyond.
    list.cellHeight = 1e-30f;
    list.itemCount = 2147483647;
    list.itemOffset = -2147483647;
    list.itemsPerCell = 1;
    list.SetUpPanel();
    EXPECT_EQ(list.cellCount, 2147483647);
    EXPECT_EQ(list.currentCell, 2147483647);
}

TEST_F(CellList, ADragFollowsThePointerAndAFlingGlidesToAStop) {
    auto& list = MakeList(false);
    list.SetUpPanel();
    Frames(2);
    // 10 pixels a frame on a half-scale canvas are 20 units a frame: the list follows the finger one to one.
    Drag({0, 10}, 3, false);
    EXPECT_FLOAT_EQ(list.scrollPos, 60);
    EXPECT_FLOAT_EQ(front->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().y, 60);
    EXPECT_FLOAT_EQ(list.flingSpeed, list.flingStartSpeed);
    engine::ui::SimulatedInput::Release(ViewCentre() + glm::vec2(0, 30));
    Frames(1);
    float released = list.scrollPos;
    Frames(60);
    // 10 units a frame, 0.25 less every frame at 60 frames a second: 195 units on, then at rest.
    EXPECT_NEAR(list.scrollPos - released, 195 - 9.75f, 0.5f);
    EXPECT_LE(list.flingSpeed, 0.0f);
    float rest = list.scrollPos;
    Frames(10);
    EXPECT_FLOAT_EQ(list.scrollPos, rest);
    EXPECT_EQ(list.currentCell, static_cast<int>(std::floor(rest / 100)));
}

TEST_F(CellList, ASlowDragMovesTheListButStartsNoGlide) {
    auto& list = MakeList(false);
    list.SetUpPanel();
    // One pixel a frame is 2 units, 0.04 of the drag gain: below the glide threshold.
    Drag({0, 1}, 5);
    EXPECT_FLOAT_EQ(list.scrollPos, 10);
    EXPECT_FLOAT_EQ(list.flingSpeed, 0);
    Frames(20);
    EXPECT_FLOAT_EQ(list.scrollPos, 10);
}

TEST_F(CellList, TheExtentsStopADragExactlyAndEndTheGlide) {
    auto& list = MakeList(false);
    list.SetUpPanel();
    // Ten cells of 100 in a view of 300 scroll between -100 and 100 - spanBase = 900.
    Drag({0, 200}, 5);
    EXPECT_FLOAT_EQ(list.scrollPos, 900);
    EXPECT_FLOAT_EQ(list.flingSpeed, 0);
    Frames(10);
    EXPECT_FLOAT_EQ(list.scrollPos, 900);
    Drag({0, -300}, 5);
    EXPECT_FLOAT_EQ(list.scrollPos, -100);
    Frames(10);
    EXPECT_FLOAT_EQ(list.scrollPos, -100);
}

TEST_F(CellList, DragsThatBeginOutsideTheListOrGoToOnScrollLeaveItWhereItIs) {
    auto& list = MakeList(false);
    list.SetUpPanel();
    // A press beside the list (the viewport is 400 pixels wide at the screen's centre).
    engine::ui::SimulatedInput::Press({10, 480});
    Frames(1);
    engine::ui::SimulatedInput::MoveTo({10, 580});
    Frames(1);
    engine::ui::SimulatedInput::Release({10, 580});
    Frames(1);
    EXPECT_FLOAT_EQ(list.scrollPos, 0);

    std::vector<float> deltas;
    list.onScroll = [&](float d) { deltas.push_back(d); };
    Drag({0, 10}, 2);
    EXPECT_FLOAT_EQ(list.scrollPos, 0);
    ASSERT_GE(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0], 20);
    EXPECT_FLOAT_EQ(deltas[1], 20);

    list.onScroll = nullptr;
    list.inputEnabled = false;
    Drag({0, 10}, 2);
    EXPECT_FLOAT_EQ(list.scrollPos, 0);
}

}  // namespace
