/*
 * Settles the spin speed once at start, then scales it by frame time, so the turning rate does not
 * depend on the frame rate.
 */
#include "game/play/RotateHomeObj.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Qarv {

void RotateHomeObj::Start() {
    if (spinSpeedMax != glm::vec3(0.0f)) {
        for (int axis = 0; axis < 3; ++axis) {
            float from = spinSpeed[axis];
            float to = spinSpeedMax[axis];
            spinSpeed[axis] = from + (to - from) * engine::Random::Value();
        }
    }
    // One draw flips all three axes together, reversing the spin about the same line.
    if (randomSign == 1) spinSpeed *= engine::Random::Range(0.0f, 100.0f) > 50.0f ? 1.0f : -1.0f;
}

void RotateHomeObj::Update() { transform().Rotate(spinSpeed * engine::Time::DeltaTime()); }

}  // namespace Qarv
