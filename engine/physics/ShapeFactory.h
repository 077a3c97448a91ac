#pragma once
// Builds the Bullet shape of a PhysicsBody from its colliders (internal to engine/physics).
#include <vector>

#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class ShapeFactory {
public:
    // The collider's part as it would be built now: shape settings, world scale and pose relative to the body.
    static PhysicsBody::Part Describe(const PhysicsBody& body, const Collider& collider);
    // Replaces the body's shapes with ones built from its colliders; body.built gets the parts used.
    static void Build(PhysicsBody& body, MeshShapeCache& cache);
    // Whether the collider needs a body of its own when it belongs to a kinematic body (a concave mesh).
    static bool IsConcave(const Collider& collider);
};

}  // namespace engine
