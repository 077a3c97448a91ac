/*
 * Turns one frame of touch or mouse input into a drag distance in content units. The press decides
 * whether the drag belongs to the panel and stores that in `armed_`; later frames only read it, so
 * Sample must also run on the frame of the press.
 */
#include "game/uikit/PanelDrag.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

bool BeganInside(const engine::SceneObject* area, glm::vec2 screenPoint) {
    const auto* rect = area ? area->GetComponent<engine::ui::RectTransform>() : nullptr;
    return !rect || rect->ContainsScreenPoint(screenPoint);
}

// Screen pixels per unit of the content's parent; 1 when it cannot be told.
float PixelsPerUnit(const engine::SceneObject* content) {
    // The parent's vertical scale serves both axes: at a scale of 2, a move of 30 pixels becomes
    // 15 units. The fallback to 1 keeps a zero or non-finite scale out of the division.
    const engine::SceneObject* parent = content ? content->Parent() : nullptr;
    float scale = parent ? parent->transform().LossyScale().y : 1.0f;
    return std::isfinite(scale) && std::abs(scale) > 1e-6f ? std::abs(scale) : 1.0f;
}

}  // namespace

bool PanelDrag::Sample(const engine::SceneObject* area, const engine::SceneObject* content, glm::vec2& delta) {
    using engine::Input;
    delta = glm::vec2(0.0f);
    glm::vec2 moved(0.0f);
    bool dragging = false;
    if (Input::TouchCount() > 0) {
        engine::Touch touch = Input::GetTouch(0);
        // The Began frame only arms the drag, as its phase is not Moved. `armed_` stays set after
        // the release until the next press or Reset.
        if (touch.phase == engine::TouchPhase::Began) armed_ = BeganInside(area, touch.position);
        dragging = touch.phase == engine::TouchPhase::Moved;
        moved = touch.deltaPosition;
    } else {
        // The press frame's delta is the jump to where the press landed, not a drag.
        if (Input::GetMouseButtonDown(0)) {
            armed_ = BeganInside(area, Input::MousePosition());
            return false;
        }
        dragging = Input::GetMouseButton(0);
        moved = Input::MouseDelta();
    }
    if (!dragging || !armed_) return false;
    delta = moved / PixelsPerUnit(content);
    return true;
}
