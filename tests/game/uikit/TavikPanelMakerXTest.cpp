/*
 * Drives a horizontal pager through set-up, pointer drags and rebuilds, and checks where the row
 * rests and which pages it reports. A drag moves scrollPos at two canvas units per screen pixel; a
 * fast one leaves a glide, and when that ends the row snaps to the nearer page and onPageChanged
 * fires. The callbacks append to fills and reports, which the tests read after running enough
 * frames for the glide or the staged cell build to finish. Fields are set before SetUpPanel, since
 * it computes the page count, limits and start position from them.
 */
#include "game/uikit/TavikPanelMakerX.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PanelFixture.h"
#include "engine/ui/RectTransform.h"

namespace {

class PagedPanel : public PanelTest {
protected:
    // Three pages of four items (11 items and one more laid out), 1000 units wide.
    TavikPanelMakerX& MakePager(bool withBack = false) {
        auto& pager = view->AddComponent<TavikPanelMakerX>();
        pager.panelRoot = view;
        pager.frontContent = front;
        if (withBack) pager.backContent = back;
        pager.cellTemplate = cellTemplate;
        pager.itemCount = 11;
        pager.inputEnabled = true;
        // The second layer is null when the pager has no back content, so the flag records whether
        // a back twin was there at fill time.
        pager.onFillCell = [this](int page, std::array<engine::SceneObject*, 2> layers) {
            fills.emplace_back(page, layers[1] != nullptr);
        };
        pager.onPageChanged = [this](int page, int count) { reports.emplace_back(page, count); };
        pager.SetUpPanel();
        return pager;
    }
    // Counts repeated fills of one page, which tells a rebuilt page from one left alone.
    int FillsOf(int page) const {
        int n = 0;
        for (auto [p, hadBack] : fills) n += p == page;
        return n;
    }
    std::vector<std::pair<int, int>> reports;
};

using Reports = std::vector<std::pair<int, int>>;

TEST_F(PagedPanel, CountsPagesAndStartsOnThePageOfTheSelectedItem) {
    struct Case {
        int itemCount, itemsPerCell, selectedItem, direction;
        int pages, page;
        float position, lower, upper;
    };
    // Item 9 at four per page is on page 9 / 4 = 2, so the row starts at 2 * 1000 = 2000.
    // Direction 1 mirrors the position and the limits: -2000, within -2000 to 0.
    const Case cases[] = {
        {5, 4, 0, -1, 2, 0, 0, 0, 1000},       // ceil(6 / 4)
        {11, 4, 9, -1, 3, 2, 2000, 0, 2000},   //
        {11, 4, 9, 1, 3, 2, -2000, -2000, 0},  // pages to the right
        {-8, 4, 0, -1, 1, 0, 0, 0, 0},         // no pages at all is one page
        {3, 0, 2, -1, 4, 2, 2000, 0, 3000},    // fewer than one item per page counts as one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemCount);
        auto& pager = view->AddComponent<TavikPanelMakerX>();
        pager.frontContent = front;
        pager.itemCount = c.itemCount;
        pager.itemsPerCell = c.itemsPerCell;
        pager.selectedItem = c.selectedItem;
        pager.direction = c.direction;
        pager.SetUpPanel();
        EXPECT_EQ(pager.cellCount, c.pages);
        EXPECT_EQ(pager.currentCell, c.page);
        EXPECT_FLOAT_EQ(pager.scrollPos, c.position);
        EXPECT_FLOAT_EQ(pager.lowerLimit, c.lower);
        EXPECT_FLOAT_EQ(pager.upperLimit, c.upper);
        EXPECT_FLOAT_EQ(front->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x, c.position);
        // The pager goes before the next case adds another to the same view, and the frame lets
        // the destruction complete.
        engine::Destroy(&pager);
        Frames(1);
    }
}

TEST_F(PagedPanel, AFlingGlidesThenSnapsToTheNearerPageAndReportsItOnce) {
    auto& pager = MakePager();
    // 300 pixels a frame are 600 units: two frames end at 1200, the glide adds about 7.
    Drag({300, 0}, 2);
    // Neither set-up nor the drag itself reports a page; the report waits until the glide has
    // ended. About 1207 is nearer to 1000 than to 2000, hence page 1.
    EXPECT_TRUE(reports.empty());
    Frames(30);
    EXPECT_EQ(reports, (Reports{{1, 3}}));
    EXPECT_FLOAT_EQ(pager.scrollPos, 1000);
    EXPECT_EQ(pager.currentCell, 1);
    Frames(30);
    EXPECT_EQ(reports.size(), 1u);

    // A shorter fling from there ends at 1400 and goes back to page 1.
    Drag({100, 0}, 2);
    // 100 pixels are 200 units, so two frames lead from 1000 to 1400. The report comes even though
    // the page is the same as before.
    Frames(30);
    EXPECT_EQ(reports, (Reports{{1, 3}, {1, 3}}));
    EXPECT_FLOAT_EQ(pager.scrollPos, 1000);
}

TEST_F(PagedPanel, ASlowDragMovesTheRowButNeitherSnapsNorReports) {
    auto& pager = MakePager();
    Drag({1, 0}, 10);  // 2 units a frame: 0.04 of the drag gain
    Frames(30);
    // Ten frames of 2 units, kept as they are: with no glide there is no glide end to trigger a
    // snap.
    EXPECT_FLOAT_EQ(pager.scrollPos, 20);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PagedPanel, WithoutSnappingTheRowStaysWhereTheGlideEndsAndThePageIsReported) {
    auto& pager = MakePager();
    // The reported page still comes from the resting position, about 1207, but the row is not
    // moved to 1000.
    pager.snapToPages = false;
    Drag({300, 0}, 2);
    Frames(30);
    EXPECT_EQ(reports, (Reports{{1, 3}}));
    EXPECT_GT(pager.scrollPos, 1200);
    EXPECT_LT(pager.scrollPos, 1210);
}

TEST_F(PagedPanel, ADragStoppedByALimitSnapsAtOnce) {
    auto& pager = MakePager();
    // The pointer is still down when the report arrives, because hitting the limit ends the
    // movement. The release further down must not report the page a second time.
    Drag({800, 0}, 2, false);  // 1600, then 3200 held at the upper limit 2000
    EXPECT_EQ(reports, (Reports{{2, 3}}));
    EXPECT_FLOAT_EQ(pager.scrollPos, 2000);
    EXPECT_FLOAT_EQ(pager.flingSpeed, 0);
    engine::ui::SimulatedInput::Release(ViewCentre());
    Frames(10);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(PagedPanel, RebuildingAPageRemovesItsBackTwinAndFillsItAgain) {
    auto& pager = MakePager(true);
    Frames(3);
    EXPECT_EQ(Live(front), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Live(back), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FillsOf(0), 1);
    // Only page 0 is rebuilt: its fill count rises to 2 while page 1 stays at 1, and the cell
    // count stays at 3 because the new cell replaces the old one.
    pager.GoToCurrentPage();
    EXPECT_EQ(Live(front), (std::vector<int>{0, 1, 2}));  // the new front at once
    EXPECT_EQ(Live(back), (std::vector<int>{1, 2}));      // the old twin gone with its front
    Frames(3);
    EXPECT_EQ(Live(back), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FillsOf(0), 2);
    EXPECT_EQ(FillsOf(1), 1);
    EXPECT_EQ(pager.cells.size(), 3u);
}

TEST_F(PagedPanel, RefusesANonPositivePageWidth) {
    auto& pager = view->AddComponent<TavikPanelMakerX>();
    pager.frontContent = front;
    pager.cellTemplate = cellTemplate;
    pager.onFillCell = [this](int page, std::array<engine::SceneObject*, 2>) { fills.emplace_back(page, false); };
    // The width is invalid before set-up, and the scroll that follows must not build cells either.
    pager.pageWidth = 0;
    pager.SetUpPanel();
    pager.ScrollBy(10);
    Frames(3);
    EXPECT_TRUE(pager.cells.empty());
    EXPECT_TRUE(fills.empty());
}

}  // namespace
