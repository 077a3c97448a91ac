#pragma once
// The drag of a scrolled panel, read from the engine's pointer once per frame. A drag is the primary pointer
// button held with no touch down, or touch 0 moving; it belongs to the panel only when its press began inside the
// panel's area, so a press elsewhere on the screen (a button beside the list) never scrolls it. The distance is
// given in the units of the panel's content, so a dragged list follows the finger one to one on the screen.
#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

class PanelDrag {
public:
    // True while this frame drags the panel; `delta` is then how far the pointer moved, in the units of
    // `content`'s parent. `area` bounds where a drag may begin (nullptr or no rectangle: anywhere).
    bool Sample(const engine::SceneObject* area, const engine::SceneObject* content, glm::vec2& delta);
    // Forgets a press in progress (the panel stopped listening).
    void Reset() { armed_ = false; }

private:
    bool armed_ = false;
};
