#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh(std::move(mesh)) {}

    // The mesh as assigned; possibly shared with other objects. Editing it edits every user.
    std::shared_ptr<Mesh> sharedMesh;

    // This object's own mesh: the first call replaces `sharedMesh` by a copy of it (an empty mesh when none is set)
    // and later calls return that copy, until `sharedMesh` is assigned something else.
    std::shared_ptr<Mesh> GetMesh();

private:
    std::shared_ptr<Mesh> instance_;
};

}  // namespace engine
