#pragma once
// One hit of a ray against a collider.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit surface normal, facing the ray's origin
    float distance = 0.0f;   // from the ray's origin along its direction

    // The hit collider's object, transform and body; nullptr once gone (or, for the body, when static).
    SceneObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
