#pragma once
// What a contact callback is told. Each side of a touch gets its own record that describes the other side.
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    glm::vec3 point{0.0f};    // world position, midway between the two surfaces
    glm::vec3 normal{0.0f};   // unit, pointing from the other collider towards the receiving one
    float separation = 0.0f;  // negative while the surfaces overlap
};

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<Rigidbody> rigidbody;    // the body the other collider belongs to; empty for a static collider
    Ref<Collider> thisCollider;  // the receiving side's own collider
    // Velocity of the other body minus the receiving body's, as they met (before the step that found the touch).
    // Zero in contact-exit records.
    glm::vec3 relativeVelocity{0.0f};
    // The touching points; empty in contact-exit records.
    std::vector<ContactPoint> contacts;

    // The other collider's object and transform; nullptr once it is destroyed.
    SceneObject* gameObject() const;
    Transform* transform() const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
