#pragma once
// The physics system: one Bullet world that mirrors the scene's rigid bodies and colliders. It is created on
// first use and then runs from the engine's fixed-step hook (0.02 s per step) and is rebuilt empty on every
// engine reset.
//
// Each step: registrations, shapes and poses are brought up to date (static and kinematic bodies take their
// objects' poses; a dynamic body whose object code moved is placed there), pending forces are applied, Bullet
// steps once, dynamic bodies write their poses back to their objects, and contact and trigger reports are
// delivered. The same scene with the same inputs steps to the same result: nothing depends on the wall clock
// or on memory addresses.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/media/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step. The engine calls this; benchmarks may too.
    void Step();
    // Brings registrations, shapes and poses up to date without stepping.
    void SyncTransforms();
    // Hits sorted nearest first (only the nearest unless `all`).
    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                                 bool all);

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);
    std::uint64_t StepCount() const;
    // Objects in the Bullet world, and pairs currently touching (tests).
    int BodyCount() const;
    int TouchingPairCount() const;

    // Components call these from OnEnable / OnDisable and when a setting changes.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    // A setting changed that needs the body rebuilt; `attachments` when colliders may change bodies (kinematic).
    void RigidbodyChanged(Rigidbody& rigidbody, bool attachments);
    // Applies a velocity or sleep change to the body at once when it is in the world.
    void PushVelocity(Rigidbody& rigidbody);
    void PushSleep(Rigidbody& rigidbody, bool sleep);
    bool IsSleeping(const Rigidbody& rigidbody) const;
    glm::vec3 ReadVelocity(const Rigidbody& rigidbody, bool angular) const;

private:
    PhysicsWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
