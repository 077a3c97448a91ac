/*
 * Holds the mesh arrays, stamps each edit with a higher revision and gives each constructed mesh
 * its own id. The setters take what they are given unchecked, so the arrays may disagree while a
 * mesh is being filled; IsValid judges them together. RecalculateNormals and GetBounds therefore
 * cope with bad indices or vertices themselves.
 */
#include "engine/media/Mesh.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::uint64_t NextMeshId() {
    // Atomic, so meshes created on several threads at once still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}
Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(NextMeshId()) {}

// The revision is not copied but starts at 1 again; the new id already tells the copy apart.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uv_(other.uv_),
      triangles_(other.triangles_),
      id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    colors_ = other.colors_;
    uv_ = other.uv_;
    triangles_ = other.triangles_;
    // Counts on from its own revision. Taking the other's could hide the change when both stood at
    // 5, say.
    ++revision_;
    return *this;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    ++revision_;
}
void Mesh::SwapVertices(std::vector<glm::vec3>& vertices) {
    // The caller is left holding the previous vertices, whatever their number.
    vertices_.swap(vertices);
    ++revision_;
}
void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    ++revision_;
}
void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++revision_;
}
void Mesh::SetUV(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    ++revision_;
}
void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    triangles_ = std::move(triangles);
    ++revision_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    ++revision_;
}

void Mesh::RecalculateNormals() {
    // Into the normals' own storage, so a mesh that moves every frame does not allocate for it.
    std::vector<glm::vec3>& sums = normals_;
    sums.assign(vertices_.size(), glm::vec3(0.0f));
    // An incomplete last triple is ignored: with 7 indices t takes 0 and 3 only.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        std::uint32_t ia = triangles_[t], ib = triangles_[t + 1], ic = triangles_[t + 2];
        if (ia >= vertices_.size() || ib >= vertices_.size() || ic >= vertices_.size()) continue;
        // The cross product's length is twice the area, which gives the area weighting for free.
        glm::vec3 n = glm::cross(vertices_[ib] - vertices_[ia], vertices_[ic] - vertices_[ia]);
        sums[ia] += n;
        sums[ib] += n;
        sums[ic] += n;
    }
    for (auto& n : sums) {
        float len = glm::length(n);
        // A vertex without triangles, or whose face normals cancel out, has no direction to
        // normalize and gets +y. A NaN length fails the comparison and ends there too.
        n = len > 1e-20f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    ++revision_;
}

Bounds Mesh::GetBounds() const {
    Bounds b;
    bool first = true;
    for (const auto& v : vertices_) {
        if (!Finite(v)) continue;
        if (first) {
            // Starts from the first finite vertex, not from the zero box, which would stretch a
            // mesh lying between 5 and 6 down to 0.
            b.min = b.max = v;
            first = false;
        } else {
            b.min = glm::min(b.min, v);
            b.max = glm::max(b.max, v);
        }
    }
    return b;
}

bool Mesh::IsValid() const {
    if (triangles_.size() % 3 != 0) return false;
    for (auto i : triangles_)
        if (i >= vertices_.size()) return false;
    for (const auto& v : vertices_)
        if (!Finite(v)) return false;
    // An array of length 0 counts as absent, so a wholly empty mesh is valid.
    auto fits = [&](size_t n) { return n == 0 || n == vertices_.size(); };
    return fits(normals_.size()) && fits(colors_.size()) && fits(uv_.size());
}

}  // namespace engine
