/*
 * Swaps a randomly drawn mesh into the object's mesh filter on waking; an empty list or a missing
 * filter changes nothing.
 */
#include "game/play/MeshRandomSelector.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/media/MeshFilter.h"

namespace QarvGame {

void MeshRandomSelector::Awake() {
    if (meshes.empty()) return;
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter) return;
    filter->sharedMesh = meshes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(meshes.size())))];
}

}  // namespace QarvGame
