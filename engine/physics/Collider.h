#pragma once
// A collision shape on a scene object. A collider belongs to the nearest enabled Rigidbody on its object or a
// parent and moves with it; without one it is static and follows its object's transform (a static collider that
// code moves every frame, such as a spinning ring, pushes what it meets like a kinematic body).
//
// Settings are plain fields; changes take effect at the next physics step or query. The collider's layer, which
// raycast masks select by, is its object's `layer`. Triggers report overlaps (OnTriggerEnter/Exit) instead of colliding. Contacts and triggers are
// only reported for pairs in which at least one side belongs to a Rigidbody (a moving trigger, or any collider
// against a dynamic body).
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Mesh;
class Rigidbody;
struct PhysicsBody;

// The shape a collider asks for, in its object's local units (the object's world scale is applied on top).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box edge lengths
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule, total including both caps
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const Mesh> mesh;
    std::uint64_t meshRevision = 0;
    bool convex = false;
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    Collider();

    bool isTrigger = false;
    glm::vec3 center{0.0f};   // offset of the shape in the object's local space
    float friction = 0.5f;    // of a body with several colliders, the first one's values apply
    float bounciness = 0.0f;  // 0 no bounce, 1 full bounce

    virtual ColliderShape Shape() const = 0;

    // The Rigidbody this collider moves with, as of the last physics sync; nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const { return owner_; }
    // Unique for the life of the process; orders contact reports.
    std::uint64_t Id() const { return id_; }
    // Enabled on an active object that is not being destroyed: part of the physics world.
    bool InWorld() const { return registered_; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class ShapeFactory;
    std::uint64_t id_;
    bool registered_ = false;
    bool warnedShape_ = false;
    PhysicsBody* body_ = nullptr;
    Rigidbody* owner_ = nullptr;
    std::vector<const SceneObject*> ancestry_;  // its object and the parents up to the root, at the last attach
};

}  // namespace engine
