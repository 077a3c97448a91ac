/*
 * Clones a shared mesh on demand and recognises its own clone by pointer comparison.
 */
#include "engine/media/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (instance_ && sharedMesh == instance_) return instance_;
    instance_ = sharedMesh ? sharedMesh->Clone() : std::make_shared<Mesh>();
    sharedMesh = instance_;
    return instance_;
}

}  // namespace engine
