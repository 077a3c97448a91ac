#pragma once
// What a UI pointer handler is told about the pointer. Positions and deltas are screen pixels (origin bottom-left,
// y up); divide by canvasScale for canvas units.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

inline constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = kMousePointerId;  // kMousePointerId for the primary mouse button, else the touch's finger id
    glm::vec2 position{0.0f};         // now
    glm::vec2 pressPosition{0.0f};    // where the press began
    // OnDrag: movement since the previous OnDrag (the first one: since the press), so the deltas of all OnDrag
    // calls add up to the pointer's whole movement. OnBeginDrag: the movement since the press. OnEndDrag: the
    // delta of the last OnDrag (how fast the pointer went as it let go). Other events: movement this frame.
    glm::vec2 delta{0.0f};
    glm::vec2 totalDelta{0.0f};      // position - pressPosition
    Ref<SceneObject> pressTarget;    // the element hit by the press (the raycast target, not the handler)
    Ref<SceneObject> currentTarget;  // the element under the pointer now (empty over no UI)
    float canvasScale = 1.0f;        // pixels per canvas unit of the canvas the press hit
    bool dragging = false;
};

}  // namespace engine::ui
