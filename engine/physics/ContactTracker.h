#pragma once
// Turns Bullet's contact manifolds into enter and exit reports per pair of colliders (internal to
// engine/physics). A pair starts touching when some point is within a small slop of touching, or the solver
// pushed on it (a fast body stopped just short by the sweep); it keeps touching while Bullet keeps any point for
// it, which gives the reports hysteresis against resting jitter.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

struct ContactEvent {
    enum class Type { CollisionExit, TriggerExit, CollisionEnter, TriggerEnter };
    Type type;
    Ref<Collider> a, b;
    Collision forA, forB;  // each describes the other side
};

class ContactTracker {
public:
    using VelocityFn = std::function<glm::vec3(const PhysicsBody&)>;

    // Compares this step's manifolds with the last step's pairs. Exits come first, then enters; each group in
    // the order of collider ids.
    std::vector<ContactEvent> Collect(btDispatcher& dispatcher, const VelocityFn& velocityOf);
    // Calls the handlers of every component on both sides. Safe against handlers that destroy, deactivate or
    // create objects: an event whose collider has left the world by the time it comes up is skipped, and a
    // receiver that is gone or inactive hears nothing more.
    static void Deliver(const std::vector<ContactEvent>& events);

    // Drops the collider's pairs without reports (it was disabled or destroyed).
    void Forget(const Collider& collider);
    void Clear() { touching_.clear(); }
    int PairCount() const { return static_cast<int>(touching_.size()); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // collider ids, lower first
    // Raw pointers are safe here: a collider leaves the world (and is forgotten) before its memory goes.
    struct Pair {
        Key key;
        Collider* a;
        Collider* b;
        bool trigger;
    };
    // One qualifying manifold point of this step.
    struct Hit {
        Key key;
        Collider* a;
        Collider* b;
        const PhysicsBody* bodyA;
        const PhysicsBody* bodyB;
        bool trigger;
        ContactPoint pointForA;  // normal from b towards a
        std::size_t order;       // Bullet's order of the points, kept within a pair
    };
    bool WasTouching(const Key& key) const;

    std::vector<Pair> touching_;  // sorted by key
    std::vector<Hit> hits_;       // scratch, kept for its capacity
    std::vector<Pair> now_;       // scratch: this step's pairs, swapped with touching_
};

}  // namespace engine
