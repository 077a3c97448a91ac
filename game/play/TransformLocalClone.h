#pragma once
// Copies the local pose of one object onto another every frame, so a visual object and its physical copy (or
// the other way round) stay together.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class MeshRenderer;
}

class TransformLocalClone : public engine::Component {
public:
    engine::Ref<engine::SceneObject> source;
    engine::Ref<engine::SceneObject> target;
    bool followEachFrame = true;
    bool copyScale = true;
    engine::Ref<engine::MeshRenderer> renderer;  // kept with the pair; the copy does not use it

    void Update() override;
    // Puts the target at the source's local position and angles (and scale with copyScale); nothing when
    // either is missing.
    void CopyPose();
};
