#pragma once
// A ribbon behind a moving object: the world positions it passed, each kept for `time` seconds of the scaled game
// clock. It records after every frame's movement (LateUpdate); the renderer draws the points, oldest first, and
// ends the ribbon at the object's current position.
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Color.h"

namespace engine {

class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 position{0.0f};
        double time = 0.0;  // game clock when recorded
    };

    float time = 5.0f;               // seconds a point lives
    float minVertexDistance = 0.1f;  // a new point needs this much movement
    float startWidth = 1.0f;         // at the head (newest)
    float endWidth = 0.0f;           // at the tail (oldest)
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    bool emitting = true;  // false: no new points; the old ones still fade out

    // Drops every recorded point (after a teleport, so no ribbon spans the jump).
    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Point>& Points() const { return points_; }

    void LateUpdate() override;
    void OnDisable() override { points_.clear(); }

private:
    std::vector<Point> points_;
};

}  // namespace engine
