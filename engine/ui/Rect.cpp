#include "engine/ui/Rect.h"

#include <cmath>

namespace engine::ui {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool QuadContains(const std::array<glm::vec2, 4>& c, glm::vec2 point) {
    // On the inner side of all four edges; the inner side follows the winding, read from the signed area.
    float area = Cross(c[2] - c[0], c[3] - c[1]);
    if (std::abs(area) < 1e-6f) return false;
    float sign = area > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < 4; ++i) {
        glm::vec2 a = c[i];
        glm::vec2 b = c[(i + 1) % 4];
        if (Cross(b - a, point - a) * sign < -1e-4f) return false;
    }
    return true;
}

}  // namespace engine::ui
