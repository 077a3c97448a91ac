#pragma once
// The triangles of one UI image: its rectangle (possibly rotated or scaled), the sprite simple or sliced, kept to
// the sprite's aspect when asked, and cut by the fill amount. Pure geometry, so it is tested without a GPU.
//
// Everything is worked out in the element's own normalised space (0..1 across and up its rectangle) and mapped
// to the screen through its corners at the end, so rotation and mirroring come for free. Fills cut the triangles
// with straight lines: a horizontal or vertical fill is one cut, a radial fill a sweep about the centre made of
// wedges of at most 90 degrees (each the meet of two half-planes). Radial angles are measured on the screen, so a
// quarter fill of a wide image is a quarter of a turn, not a quarter of its area.
#include <glm/glm.hpp>

#include <array>
#include <vector>

#include "engine/desktop/VertexBuffer.h"
#include "engine/ui/Image.h"

namespace engine::desktop {

struct ImageShape {
    // Screen pixels, bottom-left origin: bottom-left, top-left, top-right, bottom-right (the draw list's order).
    std::array<glm::vec2, 4> corners{};
    glm::vec4 color{1.0f};
    // The sprite's size in pixels (zero: no sprite, a plain rectangle) and its slice insets in sprite pixels
    // (left, bottom, right, top; zero: it stretches whole).
    glm::vec2 spriteSize{0.0f};
    glm::vec4 border{0.0f};
    // Screen pixels per sprite pixel for the slice corners: the element's pixel scale over the sprite's pixels
    // per unit. Corners shrink to fit when the rectangle is smaller than two of them.
    float borderScale = 1.0f;
    ui::FillMethod fillMethod = ui::FillMethod::Horizontal;
    float fill = 1.0f;  // already clamped to 0..1
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

// Appends the image's triangles (GL_TRIANGLES, UiVertex with v = 0 at the sprite's top). Appends nothing for a
// rectangle of no area or a fill of 0.
void AppendImage(std::vector<UiVertex>& out, const ImageShape& shape);

}  // namespace engine::desktop
