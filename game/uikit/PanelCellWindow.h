#pragma once
// The window of live cells that both scrolled panels keep (TavikPanelMaker down the screen, TavikPanelMakerX
// across it): the cells near the current one exist, the rest are destroyed, and a missing cell is built from the
// panel's template by a routine on the panel, one layer per frame, and then handed to the owner's fill callback.
//
// A cell may have a back twin of the same name under the panel's back content. The window destroys a twin with
// its front cell. A build routine checks after each wait that its front cell still exists and that no ClearCells
// came in between (a generation count); otherwise it ends and builds nothing more, so no back twin is ever left
// without its front.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// The owner's fill callback: the cell index and its two layers, front and back (nullptr without a back layer).
using PanelFillCell = std::function<void(int cell, std::array<engine::SceneObject*, 2> layers)>;

// The integer part of `x`, saturated to the int range (0 for NaN).
int PanelIntegerPart(double x);

class PanelCellWindow {
public:
    // What a build needs of its panel; the panel outlives the routines it hosts.
    struct Panel {
        engine::Component* host = nullptr;
        std::vector<engine::Ref<engine::SceneObject>>* cells = nullptr;
        const engine::Ref<engine::SceneObject>* frontContent = nullptr;
        const engine::Ref<engine::SceneObject>* backContent = nullptr;
        const engine::Template* cellTemplate = nullptr;
        const float* loadingDelay = nullptr;
        const PanelFillCell* onFillCell = nullptr;
        // The anchored position and size of cell `index`.
        std::function<std::array<glm::vec2, 2>(int index)> place;
    };

    explicit PanelCellWindow(Panel panel) : panel_(std::move(panel)) {}

    // Keeps the cells c - keepRange .. c + keepRange that lie in 0 .. cellCount - 1 and destroys the others (with
    // their back twins); starts a build for each wanted cell that is missing.
    void UpdateVisibleCells(int c, int keepRange, int cellCount);
    // Destroys every live cell of both layers and ends every pending build.
    void ClearCells();
    // Destroys the front cells named `index` and their back twins; the caller builds the cell again.
    void RemoveCell(int index);
    // Destroys the cells whose build had not reached the fill yet: their routines end when the panel goes
    // inactive, and the next update builds them anew.
    void DropUnfilledCells();
    // True while a build routine of the current generation has not finished.
    bool Building() const { return !pending_.empty(); }

private:
    engine::Routine BuildCellRoutine(int index, std::uint64_t generation);
    engine::SceneObject* BuildLayer(engine::SceneObject& parent, int index);
    bool StillWanted(const engine::Ref<engine::SceneObject>& front, std::uint64_t generation) const;
    void DestroyWithTwin(engine::SceneObject& front);
    void ForgetPending(const engine::SceneObject* front);

    Panel panel_;
    std::uint64_t generation_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> pending_;  // fronts built but not yet filled
};

// The live child of `parent` named `name` (one whose destroy is pending does not count), or nullptr.
engine::SceneObject* FindLiveChild(const engine::SceneObject* parent, const std::string& name);
