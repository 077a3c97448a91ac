/*
 * Finds a graphic's rectangle on its own object and its canvas through that rectangle, so a
 * graphic without a RectTransform is never drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::Rect() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::RootCanvas() const {
    RectTransform* r = Rect();
    return r ? r->RootCanvas() : nullptr;
}

bool Graphic::IsDrawn() const { return IsActiveAndEnabled() && Rect() && RootCanvas(); }

}  // namespace engine::ui
