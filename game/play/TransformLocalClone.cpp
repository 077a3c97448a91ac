/*
 * Mirrors one object's local pose onto another, each frame or on a direct call.
 */
#include "game/play/TransformLocalClone.h"

void TransformLocalClone::Update() {
    if (followEachFrame) CopyPose();
}

void TransformLocalClone::CopyPose() {
    engine::SceneObject* from = source.Get();
    engine::SceneObject* to = target.Get();
    if (!from || !to) return;
    // Local values are copied, so differently placed parents leave the two apart in the world.
    to->transform().SetLocalPosition(from->transform().LocalPosition());
    to->transform().SetLocalEulerAngles(from->transform().LocalEulerAngles());
    if (copyScale) to->transform().SetLocalScale(from->transform().LocalScale());
}
