/*
 * Gives a renderer its own material on demand and finds the mesh source beside it.
 */
#include "engine/media/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/media/MeshFilter.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    if (instance_ && sharedMaterial == instance_) return instance_;
    instance_ = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>("Default");
    sharedMaterial = instance_;
    return instance_;
}

// Looked up on every call, so no pointer is cached here.
MeshFilter* MeshRenderer::Filter() const { return gameObject().GetComponent<MeshFilter>(); }

}  // namespace engine
