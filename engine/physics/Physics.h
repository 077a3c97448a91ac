#pragma once
// Queries and settings of the physics world. Queries first bring the world up to date with the scene (colliders
// added this frame, objects moved by code), so they see what the scene shows now.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/media/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Mesh;

struct Physics {
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // Longer rays are cut to this length (float precision makes farther hits meaningless).
    static constexpr float kMaxRayDistance = 10000.0f;

    // The nearest hit within maxDistance among colliders whose object's layer is in layerMask (bit n for layer n;
    // layers outside 0..31 are in no mask). Triggers are hit unless hitTriggers is false. A ray that starts
    // inside a convex collider does not hit that collider.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kMaxRayDistance,
                        std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kMaxRayDistance, std::uint32_t layerMask = kAllLayers,
                        bool hitTriggers = true);
    // Every collider the ray crosses (one hit each, at its nearest point), nearest first; ties in collider order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kMaxRayDistance,
                                              std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);

    // World gravity, (0, -9.81, 0) after every engine reset.
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);

    // Pushes the scene's changes (new colliders, moved objects) into the world now.
    static void SyncTransforms();
    // Fixed steps simulated since the last engine reset.
    static std::uint64_t StepCount();
    // Cooks the collision data of `mesh` (its triangle tree and hull) now, ahead of its first mesh collider, so
    // the frame that adds that collider does not pay for it. The data lives as long as the mesh.
    static void PrepareMesh(const std::shared_ptr<const Mesh>& mesh);
};

}  // namespace engine
