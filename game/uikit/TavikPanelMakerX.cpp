/*
 * Lays out a horizontal row of pages, scrolls it and snaps it to a page. SetUpPanel derives the
 * page count, the limits and the starting position, and has to run before scrolling, which depends
 * on those limits. Update turns drags and glides into ScrollBy calls and calls SnapToPage when a
 * glide ends. A change of scrollPos is followed by ApplyContentPosition, which moves both
 * contents, while UpdateVisibleCells sets currentCell and tells the window which pages to keep.
 */
#include "game/uikit/TavikPanelMakerX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/state/GlobalGameHelper.h"

namespace {

constexpr float kGlideThreshold = 0.05f;

}  // namespace

// The window is given the addresses of this object's own fields and a lambda over this, so it is
// tied to this one instance.
TavikPanelMakerX::TavikPanelMakerX()
    : window_({this, &cells, &frontContent, &backContent, &cellTemplate, &loadingDelay, &onFillCell,
               [this](int index) { return PlaceOf(index); }}) {}

void TavikPanelMakerX::SetUpPanel() {
    // Written as a negation so that NaN is refused too.
    if (!(pageWidth > 0.0f)) {
        engine::log::Error("paged panel {}: page width {} refused", gameObject().Name(), pageWidth);
        return;
    }
    // 1. the direction, the content rectangles, the view and the background
    if (direction == 0) direction = 1;
    frontContentRect = frontContent ? frontContent->GetComponent<engine::ui::RectTransform>() : nullptr;
    backContentRect = backContent ? backContent->GetComponent<engine::ui::RectTransform>() : nullptr;
    viewWidth = GlobalGameHelper::referenceWidth;
    halfViewWidth = viewWidth * 0.5f;
    if (auto* image = background ? background->GetComponent<engine::ui::Image>() : nullptr)
        image->color = backgroundColor;
    // 2. the page count: one more item than the row holds is laid out, so 5 items of 4 make 2 pages
    int perPage = std::max(1, itemsPerCell);
    // Worked in double so that the subtraction cannot overflow an int.
    double items = static_cast<double>(itemCount) - itemOffset + 1.0;
    int a = PanelIntegerPart(std::ceil(static_cast<float>(items) / static_cast<float>(perPage)));
    cellCount = a <= 0 ? 1 : a;
    int last = a <= 0 ? 0 : a - 1;
    // 3. the limits
    if (direction < 0) {
        // Three pages of 1000 scroll from 0 to 2000 here, and from -2000 to 0 in the other
        // direction.
        upperLimit = pageWidth * static_cast<float>(last);
        lowerLimit = 0.0f;
    } else {
        upperLimit = 0.0f;
        lowerLimit = pageWidth * static_cast<float>(1 - cellCount);
    }
    // 4. the page of the selected item
    double selected = static_cast<double>(selectedItem) - itemOffset;
    // A selection before itemOffset gives page 0. With 4 items to a page, item 6 is on page 1, and
    // direction -1 puts scrollPos at 1000.
    currentCell = std::max(0, PanelIntegerPart(std::floor(selected / perPage)));
    scrollPos = pageWidth * static_cast<float>(-currentCell) * static_cast<float>(direction);
    // 5. and 6.
    ApplyContentPosition();
    UpdateVisibleCells(currentCell);
}

void TavikPanelMakerX::ScrollBy(float delta) {
    if (onScroll) {
        onScroll(delta);
        return;
    }
    if (!(pageWidth > 0.0f) || !std::isfinite(delta)) return;
    float a = scrollPos + delta;
    // Landing exactly on a limit ends the glide as well, which lets Update see the stop and snap.
    if (a <= lowerLimit) {
        a = lowerLimit;
        flingSpeed = 0.0f;
    } else if (a >= upperLimit) {
        a = upperLimit;
        flingSpeed = 0.0f;
    }
    scrollPos = a;
    ApplyContentPosition();
    // While moving, the current page is the floor: 1600 with pages of 1000 is still page 1, though
    // a snap from there goes to page 2.
    UpdateVisibleCells(PanelIntegerPart(std::floor(scrollPos * static_cast<float>(-direction) / pageWidth)));
}

// The index also becomes currentCell, while scrollPos stays as it is.
void TavikPanelMakerX::RebuildCell(int index) {
    window_.RemoveCell(index);
    UpdateVisibleCells(index);
}

void TavikPanelMakerX::ClearCells() { window_.ClearCells(); }

void TavikPanelMakerX::SnapToPage() {
    if (snapToPages && pageWidth > 0.0f) {
        // std::nearbyint rounds an exact half to the even page.
        UpdateVisibleCells(PanelIntegerPart(std::nearbyint(scrollPos * static_cast<float>(-direction) / pageWidth)));
        // Uses the currentCell that UpdateVisibleCells has just set, so it has to come after that
        // call.
        scrollPos = static_cast<float>(-currentCell) * pageWidth * static_cast<float>(direction);
        ApplyContentPosition();
    }
    if (onPageChanged) onPageChanged(currentCell, cellCount);
}

void TavikPanelMakerX::Update() {
    dragging_ = false;
    // flingSpeed is kept while input is off, so a glide under way pauses and goes on when input
    // returns.
    if (!inputEnabled) {
        drag_.Reset();
        return;
    }
    // Kept from before this frame's movement, so that the change from gliding to stopped is
    // noticed in the one frame where it happens.
    float s0 = flingSpeed;
    glm::vec2 moved;
    if (drag_.Sample(panelRoot.Get(), frontContent.Get(), moved)) {
        // A finger held still on the list is not moving it (a long tap on a cell is still a tap).
        dragging_ = moved.x != 0.0f;
        float axis = moved.x / dragGain;
        if (std::abs(axis) > kGlideThreshold) {
            flingSpeed = flingStartSpeed;
            flingSign = axis > 0.0f ? 1.0f : -1.0f;
        }
        ScrollBy(axis * dragGain);
    } else if (flingSpeed > 0.0f) {
        flingSpeed -= engine::Time::DeltaTime() * flingDecay;
        ScrollBy(flingSpeed * flingSign);
    }
    if (s0 > 0.0f && flingSpeed <= 0.0f) SnapToPage();
}

void TavikPanelMakerX::OnDisable() {
    // Pages still waiting for their content are dropped, so that they are built anew later.
    window_.DropUnfilledCells();
    drag_.Reset();
    dragging_ = false;
}

void TavikPanelMakerX::ApplyContentPosition() {
    auto* front = frontContentRect.Get();
    if (!front) return;
    float y = front->AnchoredPosition().y;
    front->SetAnchoredPosition({scrollPos, y});
    if (auto* back = backContentRect.Get()) back->SetAnchoredPosition({scrollPos, y});
}

void TavikPanelMakerX::UpdateVisibleCells(int c) {
    currentCell = c;
    window_.UpdateVisibleCells(c, keepRange, cellCount);
}

// Position first, then size. With direction -1 page 2 sits at -2000, and a scrollPos of 2000
// brings it back to 0.
std::array<glm::vec2, 2> TavikPanelMakerX::PlaceOf(int index) const {
    return {glm::vec2(static_cast<float>(index) * pageWidth * static_cast<float>(direction), 0.0f),
            glm::vec2(pageWidth, pageHeight)};
}
