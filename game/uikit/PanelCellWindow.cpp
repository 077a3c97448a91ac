/*
 * Keeps the panel's list of front cells matched to a range of indices, using each cell's name as
 * its index. UpdateVisibleCells destroys what falls outside the range and starts one routine per
 * gap; the routine builds the layers over several frames and then calls the fill callback.
 * `pending_` lists the fronts still waiting for that call, and `generation_` lets ClearCells
 * invalidate routines already under way.
 */
#include "game/uikit/PanelCellWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

// Converting a double outside the int range is undefined in C++, hence the checks before the cast.
// The fraction is cut towards zero: -2.7 gives -2.
int PanelIntegerPart(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

engine::SceneObject* FindLiveChild(const engine::SceneObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (engine::SceneObject* child : parent->Children())
        if (!child->IsDestroyed() && child->Name() == name) return child;
    return nullptr;
}

// With c = 1, keepRange = 2 and cellCount = 10 the window is 0 to 3. A count of 0 makes `last` -1,
// so nothing is wanted and the existing cells go.
void PanelCellWindow::UpdateVisibleCells(int c, int keepRange, int cellCount) {
    // Wide arithmetic: a far scroll or a large keep range must not overflow the window's bounds.
    long long first = std::max(0LL, static_cast<long long>(c) - keepRange);
    long long last = std::min(static_cast<long long>(cellCount) - 1, static_cast<long long>(c) + keepRange);
    std::vector<long long> missing;
    for (long long i = first; i <= last; ++i) missing.push_back(i);
    auto& cells = *panel_.cells;
    // Walks a copy because the loop erases from the real list. A matched index leaves `missing`,
    // so a second cell with the same name finds no match and is destroyed.
    for (const auto& ref : std::vector<engine::Ref<engine::SceneObject>>(cells)) {
        engine::SceneObject* cell = ref.Get();
        if (cell && !cell->IsDestroyed()) {
            auto wanted = std::find_if(missing.begin(), missing.end(),
                                       [&](long long i) { return cell->Name() == std::to_string(i); });
            if (wanted != missing.end()) {
                missing.erase(wanted);
                continue;
            }
            DestroyWithTwin(*cell);
        }
        std::erase(cells, ref);
    }
    for (long long i : missing) panel_.host->StartRoutine(BuildCellRoutine(static_cast<int>(i), generation_));
}

void PanelCellWindow::ClearCells() {
    ++generation_;  // builds still waiting end at their next step
    // DestroyWithTwin changes `pending_` but not this list, so the loop may walk it directly; the
    // list is emptied afterwards.
    for (const auto& ref : *panel_.cells)
        if (engine::SceneObject* cell = ref.Get(); cell && !cell->IsDestroyed()) DestroyWithTwin(*cell);
    panel_.cells->clear();
    pending_.clear();
}

void PanelCellWindow::RemoveCell(int index) {
    auto& cells = *panel_.cells;
    std::string name = std::to_string(index);
    // Runs backwards so that an erase does not shift entries still to be visited. Entries whose
    // object is gone are dropped too, whatever index they had.
    for (std::size_t i = cells.size(); i-- > 0;) {
        engine::SceneObject* cell = cells[i].Get();
        if (cell && !cell->IsDestroyed() && cell->Name() != name) continue;
        if (cell && !cell->IsDestroyed()) DestroyWithTwin(*cell);
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PanelCellWindow::DropUnfilledCells() {
    for (const auto& ref : pending_) {
        engine::SceneObject* cell = ref.Get();
        if (!cell || cell->IsDestroyed()) continue;
        DestroyWithTwin(*cell);
        std::erase(*panel_.cells, ref);
    }
    pending_.clear();
}

engine::SceneObject* PanelCellWindow::BuildLayer(engine::SceneObject& parent, int index) {
    engine::SceneObject* cell = panel_.cellTemplate->Instantiate(&parent);
    if (!cell) return nullptr;  // the template logged it
    // The name is how the window later recognises the cell and finds its twin, so it must stay the
    // plain index.
    cell->SetName(std::to_string(index));
    if (auto* rect = cell->GetComponent<engine::ui::RectTransform>()) {
        auto [position, size] = panel_.place(index);
        rect->SetAnchoredPosition(position);
        rect->SetSize(size);
    }
    return cell;
}

// The generation catches a ClearCells during the wait; the check on the cell catches a single one
// that was scrolled out or removed.
bool PanelCellWindow::StillWanted(const engine::Ref<engine::SceneObject>& front, std::uint64_t generation) const {
    engine::SceneObject* cell = front.Get();
    return generation == generation_ && cell && !cell->IsDestroyed();
}

// The first pass waits on the front and then builds the back, the second waits on the back. The
// fill therefore comes after two waits with a back layer and after one without. Listing the front
// before the first wait lets UpdateVisibleCells see the index as present and not start a second
// build.
engine::Routine PanelCellWindow::BuildCellRoutine(int index, std::uint64_t generation) {
    engine::SceneObject* frontParent = panel_.frontContent->Get();
    if (!frontParent) co_return;
    engine::Ref<engine::SceneObject> front = BuildLayer(*frontParent, index);
    if (!front) co_return;
    panel_.cells->push_back(front);
    pending_.push_back(front);
    engine::Ref<engine::SceneObject> back;
    // Each layer costs one frame; "Loading" shows on the new layer until loadingDelay after that frame.
    for (int layer = 0; layer < 2; ++layer) {
        engine::Ref<engine::SceneObject> made = layer == 0 ? front : back;
        co_await engine::NextFrame{};
        if (!StillWanted(front, generation)) {
            ForgetPending(front.Get());
            co_return;
        }
        if (engine::SceneObject* built = made.Get())
            if (engine::SceneObject* loading = FindLiveChild(built, "Loading"))
                engine::Engine::Get().DestroyAfter(loading, std::max(0.0f, *panel_.loadingDelay));
        if (layer == 1) break;
        engine::SceneObject* backParent = panel_.backContent->Get();
        if (!backParent) break;
        back = BuildLayer(*backParent, index);
        if (!back) break;
    }
    // Done before the callback, so this cell no longer counts in Building() while the owner fills
    // it.
    ForgetPending(front.Get());
    // The callback is read through a pointer at this moment, so the owner may set or replace it
    // after the window was made.
    if (*panel_.onFillCell) (*panel_.onFillCell)(index, {front.Get(), back.Get()});
    co_await engine::NextFrame{};
}

void PanelCellWindow::DestroyWithTwin(engine::SceneObject& front) {
    // The twin is found by the front's name, among live children only, so one already being
    // destroyed is not picked again.
    if (engine::SceneObject* back = FindLiveChild(panel_.backContent->Get(), front.Name())) engine::Destroy(back);
    engine::Destroy(&front);
    ForgetPending(&front);
}

// Also sweeps out references whose object is gone. A routine whose front has vanished passes
// nullptr here, and its stale entry still goes, so Building() does not stay true because of it.
void PanelCellWindow::ForgetPending(const engine::SceneObject* front) {
    std::erase_if(pending_, [&](const engine::Ref<engine::SceneObject>& ref) {
        return ref.Get() == nullptr || ref.Get() == front;
    });
}
