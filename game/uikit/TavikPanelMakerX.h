#pragma once
// A row of pages that the player drags left and right: the horizontal twin of TavikPanelMaker. When a glide ends
// the row snaps to the nearest page (with snapToPages) and reports the page shown to onPageChanged. Like the list
// it keeps only the pages within keepRange of the current one, builds missing pages from cellTemplate one layer
// per frame and hands each to onFillCell.
//
// Owners set itemCount, selectedItem, onFillCell, onPageChanged and inputEnabled, then call SetUpPanel; they read
// currentCell (the page shown) and cellCount (the page count). The scroll position is the horizontal anchored
// position of both contents. With direction -1 (the default) page i sits at -i x pageWidth, so a drag to the right
// brings later pages in; with +1 later pages lie to the right. A drag glides at flingStartSpeed units per frame, losing flingDecay per second once the finger is off;
// a drag step of at most 0.05 x dragGain units starts no glide, so a slow drag is followed by no snap and no report.
#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/uikit/PanelCellWindow.h"
#include "game/uikit/PanelDrag.h"

namespace engine::ui {
class RectTransform;
}

class TavikPanelMakerX : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panelRoot;  // drags begin inside its rectangle
    engine::Ref<engine::SceneObject> frontContent;
    engine::Ref<engine::ui::RectTransform> frontContentRect;  // taken at set-up
    engine::Ref<engine::SceneObject> backContent;             // optional
    engine::Ref<engine::ui::RectTransform> backContentRect;
    engine::Ref<engine::SceneObject> background;          // optional: its image takes backgroundColor at set-up
    std::vector<engine::Ref<engine::SceneObject>> cells;  // the live front pages, named by page index
    engine::Template cellTemplate;
    int direction = -1;  // 0 becomes +1 at set-up
    int itemOffset = 0;
    float pageWidth = 1000.0f;
    int itemsPerCell = 4;  // below 1 counts as 1
    int keepRange = 2;
    float loadingDelay = 0.0f;
    float pageHeight = 1024.0f;
    int itemCount = 0;
    int selectedItem = 0;
    int currentCell = 0;  // the page shown
    int cellCount = 0;    // the page count
    float upperLimit = 0.0f;
    float lowerLimit = 0.0f;
    float scrollPos = 0.0f;
    float viewWidth = 0.0f;  // the reference width at set-up
    float halfViewWidth = 0.0f;
    glm::vec4 backgroundColor{1.0f};
    bool inputEnabled = false;
    PanelFillCell onFillCell;
    std::function<void(float)> onScroll;
    bool snapToPages = true;
    float dragGain = 50.0f;
    float flingStartSpeed = 1.0f;  // units per frame
    float flingDecay = 4.0f;       // per second
    float flingSpeed = 0.0f;
    float flingSign = 1.0f;
    // The page shown and the page count, after every glide.
    std::function<void(int page, int pageCount)> onPageChanged;

    TavikPanelMakerX();

    // Lays the row out, puts it on the page of the selected item and builds the pages around it. A pageWidth of 0
    // or below is refused with a log line and builds nothing.
    void SetUpPanel();
    void ScrollBy(float delta);
    // Builds the page shown again (and fills it again).
    void GoToCurrentPage() { RebuildCell(currentCell); }
    // Destroys the live pages of that index, with their back twins, and builds the page again.
    void RebuildCell(int index);
    // Destroys every page of both layers; builds still pending end without building more.
    void ClearCells();
    // Snaps to the nearest page when snapToPages is on, and reports the page either way.
    void SnapToPage();
    // Moved by a drag in the last frame, or still gliding.
    bool IsMoving() const { return dragging_ || flingSpeed > 0.0f; }

    void Update() override;
    void OnDisable() override;

private:
    void ApplyContentPosition();
    void UpdateVisibleCells(int c);
    std::array<glm::vec2, 2> PlaceOf(int index) const;

    PanelCellWindow window_;
    PanelDrag drag_;
    bool dragging_ = false;
};
