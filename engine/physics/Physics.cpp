/*
 * Forwards the static physics calls to the one PhysicsWorld, except mesh preparation, which goes
 * to the shared shape cache.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    auto hits = PhysicsWorld::Get().Cast(ray, maxDistance, layerMask, hitTriggers, false);
    // On a miss, hit keeps whatever the caller had in it, so read it only after true.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, bool hitTriggers) {
    // MakeRay normalises, so the length of direction does not matter: (0, 0, 5) casts the same ray
    // as (0, 0, 1).
    return Raycast(MakeRay(origin, direction), hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            bool hitTriggers) {
    return PhysicsWorld::Get().Cast(ray, maxDistance, layerMask, hitTriggers, true);
}

glm::vec3 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }
void Physics::SetGravity(const glm::vec3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }
std::uint64_t Physics::StepCount() { return PhysicsWorld::Get().StepCount(); }

void Physics::PrepareMesh(const std::shared_ptr<const Mesh>& mesh) {
    // The result can be dropped because the cache entry keeps the data. Null is filtered here
    // since Get dereferences its argument.
    if (mesh) MeshShapeCache::Shared().Get(mesh);
}

}  // namespace engine
