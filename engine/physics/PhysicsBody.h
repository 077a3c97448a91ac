#pragma once
// One object in the Bullet world, owned by PhysicsWorld (internal to engine/physics).
//
// A Rigidbody has one main body whose shape holds its solid convex colliders (a compound when there are several
// or when they are offset). A "solo" body holds exactly one collider: every static collider, every trigger, and
// a concave mesh of a kinematic body. Solo bodies of a Rigidbody follow their own object's pose each step.
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;
class SceneObject;
struct CookedMesh;

enum class BodyKind { Static, Kinematic, Dynamic };

struct PhysicsBody {
    // One collider's part of the shape as it was built; a change means a rebuild.
    struct Part {
        ColliderShape settings;
        glm::vec3 scale{1.0f};
        glm::vec3 position{0.0f};  // collider object relative to the body object
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float friction = 0.5f;
        float bounciness = 0.0f;
        bool operator==(const Part&) const = default;
    };

    std::uint64_t serial = 0;               // creation order
    Rigidbody* rigidbody = nullptr;         // set on the main body of a Rigidbody
    Rigidbody* owner = nullptr;             // the Rigidbody the colliders move with (main body: == rigidbody)
    Collider* solo = nullptr;               // the one collider of a solo body
    SceneObject* object = nullptr;          // whose pose the body follows, or (dynamic) writes
    std::vector<Collider*> colliders;       // attached colliders, attach order
    std::vector<Part> built;                // per collider, as last built
    std::vector<Collider*> shapeColliders;  // colliders by compound child index (or the one of a direct shape)
    BodyKind kind = BodyKind::Static;
    bool trigger = false;

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::vector<std::shared_ptr<const CookedMesh>> meshes;  // cooked meshes the shapes point into

    bool dirty = true;  // shape or settings must be rebuilt
    bool inWorld = false;
    bool posed = false;     // placed at least once
    bool promoted = false;  // a static body that code moved: simulated as kinematic from then on
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocityBefore{0.0f};  // dynamic: linear velocity entering the last step

    bool IsDynamic() const { return kind == BodyKind::Dynamic && rigidbody != nullptr; }
    // Moved by setting its pose, with Bullet deriving a velocity from the move.
    bool IsMovedByPose() const { return !IsDynamic() && (kind != BodyKind::Static || promoted); }

    static PhysicsBody* From(const btCollisionObject* o) {
        return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
    }
    // The collider behind a compound child index (-1 or out of range: the first).
    Collider* ColliderAt(int childIndex) const {
        if (shapeColliders.empty()) return nullptr;
        if (childIndex < 0 || childIndex >= static_cast<int>(shapeColliders.size())) return shapeColliders.front();
        return shapeColliders[static_cast<size_t>(childIndex)];
    }
};

}  // namespace engine
