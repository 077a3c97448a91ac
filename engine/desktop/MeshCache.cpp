#include "engine/desktop/MeshCache.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::desktop {

const VertexBuffer* MeshCache::Get(const Mesh& mesh, std::uint64_t frame) {
    Entry& e = entries_[mesh.Id()];
    e.lastFrame = frame;
    if (e.revision == mesh.Revision()) return e.buffer.get();
    e.revision = mesh.Revision();
    e.buffer.reset();
    if (!mesh.IsValid()) {
        log::Warn("mesh '{}' is not drawn: its data is inconsistent", mesh.name);
        return nullptr;
    }
    if (mesh.TriangleCount() == 0) return nullptr;

    std::vector<glm::vec3> normals = mesh.Normals();
    if (normals.size() != mesh.Vertices().size()) {
        Mesh lit(mesh);
        lit.RecalculateNormals();
        normals = lit.Normals();
    }
    std::vector<MeshVertex> vertices(mesh.Vertices().size());
    // A mesh without texture coordinates samples one corner of its texture: its colour, tinted.
    const auto& uv = mesh.UV();
    bool hasUv = uv.size() == vertices.size();
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = MeshVertex{mesh.Vertices()[i], normals[i], hasUv ? uv[i] : glm::vec2(0.0f)};
    e.buffer = std::make_unique<VertexBuffer>(VertexBuffer::ForMeshes());
    e.buffer->SetVertices(std::span<const MeshVertex>(vertices), false);
    e.buffer->SetIndices(mesh.Triangles(), false);
    return e.buffer.get();
}

void MeshCache::Sweep(std::uint64_t frame) {
    if (frame % 60 != 0) return;
    std::erase_if(entries_, [&](const auto& e) { return e.second.lastFrame + kKeepFrames < frame; });
}

}  // namespace engine::desktop
