#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform object scale uses its largest axis.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}

    float radius = 0.5f;

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
};

}  // namespace engine
