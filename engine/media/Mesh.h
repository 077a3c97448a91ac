#pragma once
// Triangle mesh data: vertices, optional per-vertex normals, colours and texture coordinates, and triangles as
// index triples. The renderer draws it and mesh colliders cook it; both notice edits through Revision().
//
// Winding: the outward (front) normal of triangle (a, b, c) is normalize(cross(b - a, c - a)).
//
// Meshes are shared through std::shared_ptr. A copy (copy constructor or Clone) is a new mesh with its own identity,
// which is what a per-instance copy needs.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Color.h"

namespace engine {

// Axis-aligned box, as min and max corners.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh& other);             // a new mesh with the same data and a new Id
    Mesh& operator=(const Mesh& other);  // takes the data, keeps this mesh's Id, raises the revision
    ~Mesh() = default;

    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

    std::string name;

    // Every setter raises the revision.
    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<glm::vec3> vertices);
    // Trades the vertex list with `vertices`: a mesh rewritten every frame keeps reusing the same two lists.
    void SwapVertices(std::vector<glm::vec3>& vertices);
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    void SetNormals(std::vector<glm::vec3> normals);
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    const std::vector<glm::vec2>& UV() const { return uv_; }
    void SetUV(std::vector<glm::vec2> uv);
    // Index triples into Vertices().
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    // Smooth normals: the area-weighted average of the face normals around each vertex.
    void RecalculateNormals();
    // Bounds of the vertices; all zero for an empty mesh.
    Bounds GetBounds() const;
    // True when the index count is a multiple of 3, every index names a vertex, every vertex is finite, and each
    // optional array is empty or as long as the vertex list. Consumers skip what does not pass.
    bool IsValid() const;

    // Raised by every change; consumers compare it with the value they last used.
    std::uint64_t Revision() const { return revision_; }
    void MarkChanged() { ++revision_; }
    // Unique for the life of the process; a copy gets a new one.
    std::uint64_t Id() const { return id_; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<Color> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::uint64_t revision_ = 1;
    std::uint64_t id_;
};

}  // namespace engine
