/*
 * A box collider that copies its current fields into a fresh shape description on each call.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& boxSize, const glm::vec3& boxCenter = glm::vec3(0.0f)) : size(boxSize) {
        // A base class member, so it cannot be set in the initialiser list.
        center = boxCenter;
    }

    glm::vec3 size{1.0f};  // edge lengths in local units

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace engine
