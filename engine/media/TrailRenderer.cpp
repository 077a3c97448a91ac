/*
 * Each frame drops the points that have outlived their time, then records the current position if
 * the object has moved far enough.
 */
#include "engine/media/TrailRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    double now = Time::Now();
    double life = std::max(0.0f, time);
    // Points are stored in recording order, so the first live one ends the expired run.
    auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time <= life; });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    glm::vec3 here = transform().Position();
    float minDistance = std::max(0.0f, minVertexDistance);
    if (points_.empty() || glm::distance(points_.back().position, here) >= minDistance) points_.push_back({here, now});
}

}  // namespace engine
