#pragma once
// A half-line in world space: cameras make them from screen points, physics casts them.
#include <glm/glm.hpp>

#include <cmath>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length when built through MakeRay or a camera

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A ray whose direction is normalised; a zero or non-finite direction gives +z, so a bad input never casts NaNs.
inline Ray MakeRay(const glm::vec3& origin, const glm::vec3& direction) {
    float len = glm::length(direction);
    if (!(len > 1e-12f) || !std::isfinite(len)) return Ray{origin, {0.0f, 0.0f, 1.0f}};
    return Ray{origin, direction / len};
}

}  // namespace engine
