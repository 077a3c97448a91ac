#pragma once
#include <memory>

#include "engine/media/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

// A collider of a mesh's triangles. Concave (the triangles themselves) on static and kinematic bodies; a dynamic
// body, or `convex`, uses the convex hull of the vertices instead (a concave mesh on a dynamic body is taken as
// its hull, with a log line). Edits to the mesh are picked up through its revision. Concave triggers only meet
// convex shapes.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh, bool isConvex = false)
        : sharedMesh(std::move(mesh)), convex(isConvex) {}

    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;

    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Mesh;
        s.center = center;
        s.mesh = sharedMesh;
        s.meshRevision = sharedMesh ? sharedMesh->Revision() : 0;
        s.convex = convex;
        return s;
    }
};

}  // namespace engine
