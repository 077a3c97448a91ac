#pragma once
// A vertical list of cells that the player drags up and down and that glides on after the finger lets go. The
// list holds itemCount items, itemsPerCell to a cell; only the cells within keepRange of the current one exist.
// Cells that scroll away are destroyed, and cells that come near are built from cellTemplate, one layer per frame,
// and handed to onFillCell, which puts the items in. A cell may have a back twin of the same geometry under
// backContent, so an owner can draw parts of a cell behind others.
//
// Owners set itemCount, selectedItem and onFillCell (and, where they wish, viewHeight, cellHeight, inputEnabled,
// selectionLock and firstRowOffset), then call SetUpPanel; after a change of content they call ClearCells and
// SetUpPanel again. currentCell + itemOffset is the first item of the current cell.
//
// Scrolling: scrollPos is the vertical anchored position of both contents. With direction -1 (the default) cells
// stack downward from the top of the view and a positive scrollPos shows later cells; with +1 they stack upward.
// A drag moves the content with the pointer; every frame in which it moved more than 0.05 x dragGain units starts
// a glide of flingStartSpeed units per frame that loses flingDecay per second once the finger is off. A move that
// would pass an extent stops exactly at it and ends the glide. With onScroll set, the deltas go there instead and
// the list does not move.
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

class TavikPanelMaker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panelRoot;  // the panel's own root; drags begin inside its rectangle
    engine::Ref<engine::SceneObject> frontContent;
    engine::Ref<engine::ui::RectTransform> frontContentRect;  // taken at set-up
    engine::Ref<engine::SceneObject> backContent;             // optional
    engine::Ref<engine::ui::RectTransform> backContentRect;
    engine::Ref<engine::SceneObject> background;          // optional: its image takes backgroundColor at set-up
    std::vector<engine::Ref<engine::SceneObject>> cells;  // the live front cells, named by cell index
    engine::Template cellTemplate;
    int direction = -1;  // 0 becomes +1 at set-up
    int itemOffset = 0;  // the first item shown
    float cellHeight = 1000.0f;
    float cellWidth = 1024.0f;
    glm::vec2 cellOffset{512.0f, 0.0f};
    int itemsPerCell = 4;  // below 1 counts as 1
    int keepRange = 2;     // cells kept on each side of the current one
    int currentCell = 0;
    int cellCount = 0;
    float spanLength = 0.0f;
    float spanBase = 0.0f;
    float screenMargin = 200.0f;
    float loadingDelay = 0.0f;
    float scrollPos = 0.0f;
    float viewHeight = 0.0f;  // below 1 at set-up: the reference height less screenMargin
    float halfViewHeight = 0.0f;
    int itemCount = 0;
    int selectedItem = 0;
    glm::vec4 backgroundColor{1.0f};
    bool inputEnabled = false;
    // The owners' two words for their own cells, kept here so every owner means the same: with the selection
    // lock on, the cell of selectedItem shows it as the current choice and takes no press; firstRowOffset is
    // where the first row of a cell sits, measured from the cell's anchor, the other rows following below it.
    bool selectionLock = false;
    float firstRowOffset = 0.0f;
    PanelFillCell onFillCell;
    std::function<void(float)> onScroll;
    float dragGain = 50.0f;
    float flingStartSpeed = 10.0f;  // units per frame
    float flingDecay = 15.0f;       // per second
    float flingSpeed = 0.0f;
    float flingSign = 1.0f;

    TavikPanelMaker();

    // Lays the list out for the current values, puts the content on the selected item and builds the cells around
    // it. A cellHeight of 0 or below is refused with a log line and builds nothing.
    void SetUpPanel();
    // Moves the content by `delta`, within the extents.
    void ScrollBy(float delta);
    // Destroys every cell of both layers; builds still pending end without building more.
    void ClearCells();
    // Moved by a drag in the last frame, or still gliding.
    bool IsMoving() const { return dragging_ || flingSpeed > 0.0f; }

    void Update() override;
    void OnDisable() override;

private:
    void ApplyScrollPos();
    void UpdateVisibleCells(int c);
    std::array<glm::vec2, 2> PlaceOf(int index) const;

    PanelCellWindow window_;
    PanelDrag drag_;
    bool dragging_ = false;
};
