#pragma once
// Tweens of a scene object's placement, kept under the object: moves (world or local, all axes or one), scale,
// rotation, look-at and jumps. With SetRelative the end value is an offset from where the tween starts:
//
//     tween::MoveLocalX(pager, -1024.0f, 0.5f).SetRelative();             // slide one page left
//     tween::JumpLocal(button, {0, 0, 0}, 50.0f, 1, 1.0f).SetRelative().SetLoops(-1);  // hop in place for ever
//
// A UI element's local position is its rectangle's position (see RectTransform), so these move UI too.
#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween Move(SceneObject& o, glm::vec3 worldPosition, float duration);
Tween MoveX(SceneObject& o, float worldX, float duration);
Tween MoveY(SceneObject& o, float worldY, float duration);
Tween MoveZ(SceneObject& o, float worldZ, float duration);
Tween MoveLocal(SceneObject& o, glm::vec3 localPosition, float duration);
Tween MoveLocalX(SceneObject& o, float localX, float duration);
Tween MoveLocalY(SceneObject& o, float localY, float duration);
Tween MoveLocalZ(SceneObject& o, float localZ, float duration);

// Local scale.
Tween Scale(SceneObject& o, glm::vec3 scale, float duration);
Tween Scale(SceneObject& o, float uniformScale, float duration);

// Fast turns the short way to the end rotation. FastBeyond360 moves each Euler angle (degrees) from its current
// value, as the transform reads it (0 to 360), to the given value, so (0, 0, 0) to (0, 0, 720) turns twice.
// Relative: the given angles are added to the start angles (a relative Fast turn of more than 180 degrees takes
// the short way to where it ends).
enum class RotateMode { Fast, FastBeyond360 };
Tween Rotate(SceneObject& o, glm::vec3 worldEulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateLocal(SceneObject& o, glm::vec3 localEulerDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Turns (the short way) until the object's forward axis points at the world point, as it stood when the tween
// started.
Tween LookAt(SceneObject& o, glm::vec3 worldPoint, float duration, glm::vec3 worldUp = {0.0f, 1.0f, 0.0f});

// Travels to the end while hopping `jumps` times, each hop rising `power` above the straight path (along +y) and
// coming back to it; the ease shapes the travel, the hops keep even time.
Tween Jump(SceneObject& o, glm::vec3 worldEnd, float power, int jumps, float duration);
Tween JumpLocal(SceneObject& o, glm::vec3 localEnd, float power, int jumps, float duration);

}  // namespace engine::tween
