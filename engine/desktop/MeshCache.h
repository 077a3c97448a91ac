#pragma once
// The scene's meshes on the GPU, uploaded when first drawn and again whenever a mesh's revision moves on (an
// edited per-instance copy). Keyed by the mesh's identity; a mesh not drawn for a few seconds of frames (its
// objects gone) is freed. A mesh that fails its validity check is not drawn and is logged once per revision.
// Meshes without normals get smooth ones for lighting. Needs the GL context current.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/desktop/VertexBuffer.h"
#include "engine/media/Mesh.h"

namespace engine::desktop {

class MeshCache {
public:
    static constexpr std::uint64_t kKeepFrames = 300;

    // The buffer that draws `mesh` (GL_TRIANGLES, indexed), or nullptr for a mesh with nothing drawable.
    const VertexBuffer* Get(const Mesh& mesh, std::uint64_t frame);
    void Sweep(std::uint64_t frame);
    size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::uint64_t revision = 0;
        std::uint64_t lastFrame = 0;
        std::unique_ptr<VertexBuffer> buffer;  // null: not drawable at this revision
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<MeshVertex> scratch_;  // one upload's vertices
};

}  // namespace engine::desktop
