#pragma once
// An axis-aligned rectangle, min corner to max corner.
#include <glm/glm.hpp>

#include <array>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count as inside.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// The overlap of two rectangles; an empty overlap has min above max on some axis and contains nothing.
inline Rect Intersect(const Rect& a, const Rect& b) { return Rect{glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// Whether `p` lies in the convex quadrilateral with these corners in order (either winding; edges count as
// inside). A quadrilateral of no area contains nothing, so an element scaled to zero is never hit.
bool QuadContains(const std::array<glm::vec2, 4>& corners, glm::vec2 p);

}  // namespace engine::ui
