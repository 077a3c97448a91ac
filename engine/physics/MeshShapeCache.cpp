/*
 * Turns a mesh into the data Bullet collides with, a triangle tree for concave use and a point set
 * for convex use, and caches it by mesh id and revision. Get returns a live entry if there is one;
 * otherwise it prunes stale entries, runs Cook and stores the result.
 */
#include "engine/physics/MeshShapeCache.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <cmath>

namespace engine {
namespace {

constexpr btScalar kTriangleMargin = 0.01f;
// Hulls with more points than this are reduced; collision cost grows with the point count.
constexpr int kMaxHullPoints = 64;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::shared_ptr<CookedMesh> Cook(const Mesh& mesh) {
    auto cooked = std::make_shared<CookedMesh>();
    const auto& verts = mesh.Vertices();
    for (const auto& v : verts) {
        // A bad vertex becomes the origin instead of being skipped, because triangle indices count
        // positions in this list. Triangles that use it are dropped below.
        glm::vec3 p = Finite(v) ? v : glm::vec3(0.0f);
        cooked->vertices.insert(cooked->vertices.end(), {p.x, p.y, p.z});
    }
    const auto& tris = mesh.Triangles();
    // An incomplete last triangle is ignored: seven indices give two triangles.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        std::uint32_t a = tris[t], b = tris[t + 1], c = tris[t + 2];
        if (a >= verts.size() || b >= verts.size() || c >= verts.size()) continue;
        if (!Finite(verts[a]) || !Finite(verts[b]) || !Finite(verts[c])) continue;
        // Zero-area triangles have no normal and only upset the contact generation.
        if (glm::length(glm::cross(verts[b] - verts[a], verts[c] - verts[a])) < 1e-12f) continue;
        cooked->indices.insert(cooked->indices.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
    }
    if (!cooked->indices.empty()) {
        // Bullet reads both vectors in place, so they must not change from here on.
        cooked->array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(cooked->indices.size() / 3), cooked->indices.data(), static_cast<int>(3 * sizeof(int)),
            static_cast<int>(verts.size()), cooked->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        cooked->tree = std::make_unique<btBvhTriangleMeshShape>(cooked->array.get(), true, true);
        cooked->tree->setMargin(kTriangleMargin);
    }
    std::vector<btVector3> points;
    for (const auto& v : verts)
        if (Finite(v)) points.emplace_back(v.x, v.y, v.z);
    // Up to 64 points are stored unchanged, interior ones included, since those do not alter a
    // convex hull; a 65th triggers the reduction.
    if (static_cast<int>(points.size()) > kMaxHullPoints) {
        btConvexHullShape full(&points[0].x(), static_cast<int>(points.size()), sizeof(btVector3));
        full.setMargin(0.0f);  // the reduction samples support points; a margin would inflate the hull
        btShapeHull reduced(&full);
        reduced.buildHull(0.0f);
        points.assign(reduced.getVertexPointer(), reduced.getVertexPointer() + reduced.numVertices());
    }
    cooked->hull = std::move(points);
    return cooked;
}

}  // namespace

MeshShapeCache& MeshShapeCache::Shared() {
    // Never deleted, so code that runs late in process exit still finds it.
    static MeshShapeCache* cache = new MeshShapeCache();
    return *cache;
}

// The mesh must not be null, as it is dereferenced straight away.
std::shared_ptr<const CookedMesh> MeshShapeCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto key = std::make_pair(mesh->Id(), mesh->Revision());
    auto it = entries_.find(key);
    if (it != entries_.end() && !it->second.mesh.expired()) return it->second.cooked;
    // Forget meshes that are gone and revisions that were edited away, so they do not pile up.
    std::erase_if(entries_, [&](const auto& e) {
        // Cooking revision 3 of a mesh drops its revision 2 entry; whoever still holds that data
        // keeps it alive through the shared pointer.
        return e.second.mesh.expired() || (e.first.first == key.first && e.first.second != key.second);
    });
    std::shared_ptr<const CookedMesh> cooked = Cook(*mesh);
    // The mesh is held weakly, so caching does not prolong its life.
    entries_[key] = Entry{mesh, cooked};
    return cooked;
}

}  // namespace engine
