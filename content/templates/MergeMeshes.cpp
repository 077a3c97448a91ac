/*
 * Joins meshes in two passes: the first decides which optional attributes every part can supply,
 * the second appends the data and shifts the indices. Entries of `parts` must not be null; an
 * empty list gives a mesh without vertices.
 */
#include "content/templates/MergeMeshes.h"

namespace content {

std::shared_ptr<engine::Mesh> MergeMeshes(const std::string& name,
                                          const std::vector<std::shared_ptr<engine::Mesh>>& parts) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> triangles;
    // One part lacking an attribute drops it for the whole mesh, since a shorter array would no
    // longer line up with the vertices.
    bool withNormals = true, withUv = true;
    for (const auto& part : parts) {
        withNormals = withNormals && part->Normals().size() == part->Vertices().size();
        withUv = withUv && part->UV().size() == part->Vertices().size();
    }
    for (const auto& part : parts) {
        // Taken before the part's vertices are appended: after a part of 4 vertices, the next
        // part's index 2 becomes 6.
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), part->Vertices().begin(), part->Vertices().end());
        if (withNormals) normals.insert(normals.end(), part->Normals().begin(), part->Normals().end());
        if (withUv) uv.insert(uv.end(), part->UV().begin(), part->UV().end());
        for (std::uint32_t i : part->Triangles()) triangles.push_back(base + i);
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace content
