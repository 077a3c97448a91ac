#pragma once
// What the canvases draw, in draw order: the renderer's (and the hit test's) view of the UI.
//
// Canvases draw in ascending sort order, ties in scene order (the active scene's roots, then the objects kept
// across scene loads). Within a canvas, elements draw in hierarchy order: a parent before its children, children
// in sibling order; so later items are on top. An object that is inactive hides its whole subtree; a disabled
// graphic hides only itself. A canvas below another one that overrides the sorting is left out of the outer
// canvas's items and drawn as a canvas of its own, at its sort order (ties: after the root canvases).
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class Graphic;
class Image;
class TextLabel;

struct DrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    // Valid until the scene changes; read the drawable values (sprite, fill, text runs, font, alignment) here.
    Graphic* graphic = nullptr;
    const Image* image = nullptr;      // set for Kind::Image
    const TextLabel* label = nullptr;  // set for Kind::Text
    const Canvas* canvas = nullptr;
    int canvasSortOrder = 0;
    // Screen pixels (origin bottom-left, y up): bottom-left, top-left, top-right, bottom-right of the element's
    // rectangle, rotation and scale applied; and their bounds.
    std::array<glm::vec2, 4> corners{};
    Rect screenRect;
    // The colour to draw: the graphic's colour times the tint of a button whose target it is.
    glm::vec4 color{1.0f};
    // Pixels per unit of the element's own space (its canvas scale times its own and its parents' scales), so a
    // label's glyphs are fontSize x pixelScale pixels high.
    float pixelScale = 1.0f;
    // When set, draw (and hit) only inside clipRect, in screen pixels: the overlap of every mask above.
    bool clipped = false;
    Rect clipRect;
};

// Active, enabled canvases on root objects, in draw order.
std::vector<Canvas*> SortedCanvases();
// One canvas's items in draw order, without those of the canvases below it that override the sorting.
std::vector<DrawItem> CollectDrawList(const Canvas& canvas);
// Every canvas's items, in draw order.
std::vector<DrawItem> CollectDrawList();
// The same into `out` (emptied first), which keeps its room: a caller that keeps the list between frames
// allocates nothing once it has grown.
void CollectDrawList(std::vector<DrawItem>& out);

}  // namespace engine::ui
