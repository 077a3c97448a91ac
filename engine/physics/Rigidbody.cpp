/*
 * Checks and stores a rigid body's settings, passing them to the physics world only while
 * registered_ is set; until then the fields hold them. Settings that need a rebuilt body go
 * through Changed(), velocity and sleep are pushed directly, and forces and move targets wait in
 * the pending fields for the next step. Input that is not finite is ignored or replaced before it
 * reaches the simulation.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-4f;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Infinity and NaN become 0 as well as negatives, so an infinite limit means 0 here, not
// "unlimited".
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

void Rigidbody::Changed(bool attachments) {
    if (registered_) PhysicsWorld::Get().RigidbodyChanged(*this, attachments);
}

void Rigidbody::SetMass(float mass) {
    // Clamped before the comparison, so setting 0 twice asks for one rebuild at most.
    mass = std::isfinite(mass) && mass > kMinMass ? mass : kMinMass;
    if (mass == mass_) return;
    mass_ = mass;
    Changed();
}

glm::vec3 Rigidbody::Velocity() const {
    return registered_ ? PhysicsWorld::Get().ReadVelocity(*this, false) : velocity_;
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return registered_ ? PhysicsWorld::Get().ReadVelocity(*this, true) : angularVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity)) return;
    velocity_ = velocity;
    // PushVelocity takes no values, so both fields must be current: the simulated spin is read
    // back first, or a stale one could replace it.
    angularVelocity_ = AngularVelocity();
    if (registered_) PhysicsWorld::Get().PushVelocity(*this);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    if (!Finite(radiansPerSecond)) return;
    angularVelocity_ = radiansPerSecond;
    velocity_ = Velocity();
    if (registered_) PhysicsWorld::Get().PushVelocity(*this);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = NonNegative(radiansPerSecond); }
void Rigidbody::SetDrag(float drag) { drag_ = NonNegative(drag); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = NonNegative(drag); }

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    Changed(true);  // concave meshes move between the main body and bodies of their own
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (constraints == constraints_) return;
    constraints_ = constraints;
    Changed();
}

glm::vec3 Rigidbody::Position() const { return transform().Position(); }
glm::quat Rigidbody::Rotation() const { return transform().Rotation(); }

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // Dropped at the call, not saved for when the body turns dynamic again.
    if (!Finite(force) || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        // Converted with the mass at the time of the call: 5 m/s² on 2 kg adds 10 N.
        case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
        case ForceMode::Impulse: pendingImpulse_ += force; break;
        case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
}

// Angular acceleration becomes a velocity change over one fixed step: 10 rad/s² adds 10 x 0.02 =
// 0.2 rad/s.
void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!Finite(torque) || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: pendingTorque_ += torque; break;
        // Acceleration and velocity change ignore the inertia by definition.
        case ForceMode::Acceleration: pendingAngularVelocityChange_ += torque * Time::kFixedDeltaTime; break;
        case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
        case ForceMode::VelocityChange: pendingAngularVelocityChange_ += torque; break;
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    // The last valid target before the step wins; a bad one leaves the earlier target in place.
    if (Finite(position)) movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    // A quaternion near zero length has no direction to normalise, so it is ignored.
    if (std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
        std::isfinite(rotation.w) && glm::length(rotation) > 1e-6f)
        moveRotation_ = glm::normalize(rotation);
}

void Rigidbody::Sleep() {
    wantSleep_ = true;
    velocity_ = angularVelocity_ = glm::vec3(0.0f);
    if (registered_) PhysicsWorld::Get().PushSleep(*this, true);
}

void Rigidbody::WakeUp() {
    // The velocities that Sleep() set to zero are not restored.
    wantSleep_ = false;
    if (registered_) PhysicsWorld::Get().PushSleep(*this, false);
}

bool Rigidbody::IsSleeping() const { return registered_ ? PhysicsWorld::Get().IsSleeping(*this) : wantSleep_; }

}  // namespace engine
