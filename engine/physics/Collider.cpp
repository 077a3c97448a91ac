/*
 * Numbers the colliders and ties their enabled state to membership of the physics world.
 */
#include "engine/physics/Collider.h"

#include <atomic>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

std::uint64_t NextColliderId() {
    // Counts up from 1, atomically, so colliders built on different threads still get distinct
    // ids.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

Collider::Collider() : id_(NextColliderId()) {}

void Collider::OnEnable() { PhysicsWorld::Get().Register(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().Unregister(*this); }

}  // namespace engine
