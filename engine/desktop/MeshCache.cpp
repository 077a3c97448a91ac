#include "engine/desktop/MeshCache.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::desktop {

const VertexBuffer* MeshCache::Get(const Mesh& mesh, std::uint64_t frame) {
    Entry& e = entries_[mesh.Id()];
    e.lastFrame = frame;
    if (e.revision == mesh.Revision()) return e.buffer.get();
    // A mesh seen before at another revision is one that code edits (moving water): its buffer is kept and
    // refilled, marked as changing often.
    bool edited = e.revision != 0;
    e.revision = mesh.Revision();
    if (!mesh.IsValid()) {
        e.buffer.reset();
        log::Warn("mesh '{}' is not drawn: its data is inconsistent", mesh.name);
        return nullptr;
    }
    if (mesh.TriangleCount() == 0) {
        e.buffer.reset();
        return nullptr;
    }

    const std::vector<glm::vec3>* normals = &mesh.Normals();
    std::vector<glm::vec3> smooth;
    if (normals->size() != mesh.Vertices().size()) {
        Mesh lit(mesh);
        lit.RecalculateNormals();
        smooth = lit.Normals();
        normals = &smooth;
    }
    scratch_.resize(mesh.Vertices().size());
    // A mesh without texture coordinates samples one corner of its texture: its colour, tinted.
    const auto& uv = mesh.UV();
    bool hasUv = uv.size() == scratch_.size();
    for (size_t i = 0; i < scratch_.size(); ++i)
        scratch_[i] = MeshVertex{mesh.Vertices()[i], (*normals)[i], hasUv ? uv[i] : glm::vec2(0.0f)};
    if (!e.buffer) e.buffer = std::make_unique<VertexBuffer>(VertexBuffer::ForMeshes());
    e.buffer->SetVertices(std::span<const MeshVertex>(scratch_), edited);
    e.buffer->SetIndices(mesh.Triangles(), edited);
    return e.buffer.get();
}

void MeshCache::Sweep(std::uint64_t frame) {
    if (frame % 60 != 0) return;
    std::erase_if(entries_, [&](const auto& e) { return e.second.lastFrame + kKeepFrames < frame; });
}

}  // namespace engine::desktop
