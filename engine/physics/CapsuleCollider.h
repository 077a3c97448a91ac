#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis. `height` is the total length including both caps; a height below twice the
// radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight, int axis = 1)
        : radius(capsuleRadius), height(capsuleHeight), direction(axis) {}

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};

}  // namespace engine
