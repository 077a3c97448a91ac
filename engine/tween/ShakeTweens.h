#pragma once
// Shakes of an object's local position or local scale, kept under the object. The value jumps between random
// offsets around where it stood when the shake started and ends there exactly.
//
//   duration    seconds
//   strength    largest offset per axis; the float form shakes a position in its x-y plane and a scale on all
//               three axes
//   vibrato     offsets per second (at least two in all)
//   randomness  0 to 180 degrees: how far each new direction may stray from straight back across
//   fadeOut     offsets shrink evenly to nothing by the end
//
// The ease does not apply; loops and delays do. Offsets come from the engine random source.
#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween ShakePosition(SceneObject& o, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakePosition(SceneObject& o, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(SceneObject& o, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Tween ShakeScale(SceneObject& o, float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

}  // namespace engine::tween
