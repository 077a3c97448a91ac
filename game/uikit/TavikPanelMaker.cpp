#include "game/uikit/TavikPanelMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/GlobalGameHelper.h"

namespace {

// Drags of less than this (in units of dragGain) per frame move the list but start no glide.
constexpr float kGlideThreshold = 0.05f;

}  // namespace

TavikPanelMaker::TavikPanelMaker()
    : window_({this, &cells, &frontContent, &backContent, &cellTemplate, &loadingDelay, &onFillCell,
               [this](int index) { return PlaceOf(index); }}) {}

void TavikPanelMaker::SetUpPanel() {
    if (!(cellHeight > 0.0f)) {
        engine::log::Error("cell list {}: cell height {} refused", gameObject().Name(), cellHeight);
        return;
    }
    // 1. the direction and the content rectangles
    if (direction == 0) direction = 1;
    frontContentRect = frontContent ? frontContent->GetComponent<engine::ui::RectTransform>() : nullptr;
    backContentRect = backContent ? backContent->GetComponent<engine::ui::RectTransform>() : nullptr;
    // 2. the visible height
    if (viewHeight < 1.0f) viewHeight = GlobalGameHelper::referenceHeight - screenMargin;
    halfViewHeight = viewHeight * 0.5f;
    // 3. the background's tint
    if (auto* image = background ? background->GetComponent<engine::ui::Image>() : nullptr)
        image->color = backgroundColor;
    // 4. the cell count: one more item than the list holds is laid out, so 12 items of 4 make 4 cells
    int perCell = std::max(1, itemsPerCell);
    double items = static_cast<double>(itemCount) - itemOffset + 1.0;
    cellCount = std::max(1, PanelIntegerPart(std::ceil(static_cast<float>(items) / static_cast<float>(perCell))));
    // 5. the extents
    if (direction < 0) {
        spanLength = viewHeight - cellHeight;
        spanBase = std::min(viewHeight - static_cast<float>(cellCount) * cellHeight - 100.0f, -100.0f);
    } else {
        spanBase = std::max(std::min(viewHeight - cellHeight, 300.0f), 100.0f);
        spanLength = spanBase + cellHeight * static_cast<float>(cellCount - 1) + 100.0f;
    }
    // 6. the current cell
    double selected = static_cast<double>(selectedItem) - itemOffset;
    currentCell = std::max(0, PanelIntegerPart(std::floor(selected / perCell)));
    // 7. the content's place
    scrollPos = static_cast<float>(currentCell) * cellHeight * static_cast<float>(-direction);
    if (direction < 0) {
        if (cellCount >= 2 && scrollPos > -spanBase) scrollPos = -spanBase;
    } else {
        int remainder = PanelIntegerPart(selected) % perCell;
        if (static_cast<float>(remainder) < static_cast<float>(perCell) / 3.0f) scrollPos += 0.3f * cellHeight;
        scrollPos = std::min(std::max(scrollPos, -spanLength), spanBase);
    }
    // 8. both contents there
    ApplyScrollPos();
    // 9. the cells around the current one
    UpdateVisibleCells(currentCell);
}

void TavikPanelMaker::ScrollBy(float delta) {
    if (onScroll) {
        onScroll(delta);
        return;
    }
    if (!(cellHeight > 0.0f) || !std::isfinite(delta)) return;
    float a = scrollPos + delta;
    bool limited = false;
    if (direction >= 0) {
        if (a > spanBase) delta = spanBase - scrollPos, limited = true;
        if (a < -spanLength) delta = -spanLength - scrollPos, limited = true;
    } else {
        if (a < -100.0f) delta = -100.0f - scrollPos, limited = true;
        if (a > 100.0f - spanBase) delta = 100.0f - spanBase - scrollPos, limited = true;
    }
    if (limited) flingSpeed = 0.0f;
    scrollPos += delta;
    ApplyScrollPos();
    UpdateVisibleCells(PanelIntegerPart(std::floor(scrollPos * static_cast<float>(-direction) / cellHeight)));
}

void TavikPanelMaker::ClearCells() { window_.ClearCells(); }

void TavikPanelMaker::Update() {
    dragging_ = false;
    if (!inputEnabled) {
        drag_.Reset();
        return;
    }
    glm::vec2 moved;
    if (drag_.Sample(panelRoot.Get(), frontContent.Get(), moved)) {
        // A finger held still on the list is not moving it (a long tap on a cell is still a tap).
        dragging_ = moved.y != 0.0f;
        float axis = moved.y / dragGain;
        if (std::abs(axis) > kGlideThreshold) {
            flingSpeed = flingStartSpeed;
            flingSign = axis > 0.0f ? 1.0f : -1.0f;
        }
        ScrollBy(axis * dragGain);
    } else if (flingSpeed > 0.0f) {
        flingSpeed -= engine::Time::DeltaTime() * flingDecay;
        ScrollBy(flingSpeed * flingSign);
    }
}

void TavikPanelMaker::OnDisable() {
    // The build routines end with the panel going inactive; the cells they left unfilled are built anew.
    window_.DropUnfilledCells();
    drag_.Reset();
    dragging_ = false;
}

void TavikPanelMaker::ApplyScrollPos() {
    auto* front = frontContentRect.Get();
    if (!front) return;
    float x = front->AnchoredPosition().x;
    front->SetAnchoredPosition({x, scrollPos});
    if (auto* back = backContentRect.Get()) back->SetAnchoredPosition({x, scrollPos});
}

void TavikPanelMaker::UpdateVisibleCells(int c) {
    currentCell = c;
    window_.UpdateVisibleCells(c, keepRange, cellCount);
}

std::array<glm::vec2, 2> TavikPanelMaker::PlaceOf(int index) const {
    glm::vec2 p = cellOffset;
    float i = static_cast<float>(index);
    p.y += direction < 0 ? spanLength - i * cellHeight : spanBase + i * cellHeight;
    return {p, glm::vec2(cellWidth, cellHeight)};
}
