#pragma once
// Base of the UI elements that draw something (images and text labels): a colour with alpha and whether the
// element takes pointer input (a raycast target). A graphic is drawn, and hit, only while it is enabled and its
// object is active; its rectangle is the RectTransform on the same object.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* Rect() const;
    Canvas* RootCanvas() const;
    // Active, enabled and under a canvas.
    bool IsDrawn() const;
};

}  // namespace engine::ui
