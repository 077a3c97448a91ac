#pragma once
// Cooked collision data of meshes, shared by every collider that uses the same mesh at the same revision (the
// segments of a course reuse a few ring meshes over and over; the triangle tree is built once per mesh). The data
// is kept for as long as the mesh itself lives, not only while a collider uses it, and outlives engine resets
// (it depends on the mesh's triangles alone), so a mesh that comes back is not cooked again.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/media/Mesh.h"

namespace engine {

struct CookedMesh {
    std::vector<btScalar> vertices;  // x, y, z per vertex
    std::vector<int> indices;        // usable triangles only
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;  // nullptr when the mesh has no usable triangle
    std::vector<btVector3> hull;                   // points of the convex hull (empty when no finite vertex)
};

class MeshShapeCache {
public:
    // The one cache of the process (main thread only).
    static MeshShapeCache& Shared();

    // Cooked data for the mesh's current revision, built on first use.
    std::shared_ptr<const CookedMesh> Get(const std::shared_ptr<const Mesh>& mesh);
    // Meshes with cooked data kept (tests).
    std::size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::shared_ptr<const CookedMesh> cooked;
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, Entry> entries_;
};

}  // namespace engine
