#pragma once
// A body moved by the physics simulation (dynamic) or by its transform (kinematic). Its colliders are the
// colliders on its object and on child objects that have no Rigidbody of their own.
//
// Units: metres, kilograms, seconds; angular velocities in radians per second, world axes. The simulation runs at
// the fixed step of 0.02 s. Forces, torques and impulses are applied at the next fixed step: a continuous force
// added once acts over exactly that one step; velocity and angular velocity read back unchanged until then.
// After each step the angular speed is clamped to MaxAngularVelocity and frozen axes are held.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

namespace engine {

struct PhysicsBody;

// Freezes in world axes; combine with |.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

enum class ForceMode {
    Force,           // newtons, over the next step (scaled by the step time and the mass)
    Acceleration,    // metres per second squared, over the next step (mass ignored)
    Impulse,         // newton-seconds, at once at the next step (divided by the mass)
    VelocityChange,  // metres per second, at once at the next step (mass ignored)
};

class Rigidbody final : public Component {
public:
    // Mass in kilograms; values below 1e-4 (or not finite) become 1e-4.
    float Mass() const { return mass_; }
    void SetMass(float mass);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    // Angular speed limit in radians per second (default 7), held after every step.
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    // Damping per second: each step the velocity is divided by (1 + drag x 0.02). Negative values become 0.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // A kinematic body ignores forces and moves only with its transform (or MovePosition / MoveRotation), pushing
    // dynamic bodies it meets.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // The body's world pose: its object's position and rotation.
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A kinematic body moves to the target over the next step (bodies in the way are pushed); a dynamic one is
    // placed there at the next step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // A sleeping body stops and is not simulated until something touches it, a force is applied or WakeUp.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    void Changed(bool attachments = false);  // a setting the body must be rebuilt for

    float mass_ = 1.0f;
    float maxAngularVelocity_ = 7.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Held here while the body is not in the world yet, and to carry settings across rebuilds.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    bool wantSleep_ = false;

    // Applied at the next step.
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingTorque_{0.0f};
    glm::vec3 pendingVelocityChange_{0.0f};
    glm::vec3 pendingImpulse_{0.0f};
    glm::vec3 pendingAngularVelocityChange_{0.0f};
    glm::vec3 pendingAngularImpulse_{0.0f};
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;

    bool registered_ = false;
    PhysicsBody* body_ = nullptr;
};

}  // namespace engine
