/*
 * Alternates between drifting and turning, with wanderState as the switch. Update moves the object
 * and starts a turn when the timer runs out or a wall is hit; the turn routine blocks Update
 * through kTurning and hands control back after its wait. The turn and the wall bounce share
 * turnVelocity, which the routine refills from velocity.
 */
#include "game/play/GameHomeWander.h"

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace QarvGame {
namespace {

// A zero vector stays zero instead of turning into NaNs.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
    float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace

void GameHomeWander::Start() { SetBounds(boundsMin, boundsMax); }

void GameHomeWander::SetBounds(glm::vec3 min, glm::vec3 max) {
    boundsMin = min;
    boundsMax = max;
    minValues = {min.x, min.y, min.z};
    maxValues = {max.x, max.y, max.z};
}

void GameHomeWander::Update() {
    // The return also freezes directionTimer, so time spent turning does not count towards
    // wanderTime.
    if (wanderState != kMoving) return;
    // The timer starts at 0, so the first update already picks a direction.
    if (directionTimer > 0.0f)
        directionTimer -= engine::Time::DeltaTime();
    else
        PickDirection();

    glm::vec3 p = transform().LocalPosition() + velocity * engine::Time::DeltaTime();
    bool clamped = false;
    for (int axis = 0; axis < 3; ++axis) {
        if (p[axis] < minValues[axis]) {
            p[axis] = minValues[axis];
            // The sign is forced inward rather than flipped, so a component that already points
            // back into the box is not sent outward again. At the lower wall both -2 and 2 become
            // 2.
            turnVelocity[axis] = glm::abs(turnVelocity[axis]);
            clamped = true;
        } else if (p[axis] > maxValues[axis]) {
            p[axis] = maxValues[axis];
            turnVelocity[axis] = -glm::abs(turnVelocity[axis]);
            clamped = true;
        }
    }
    transform().SetLocalPosition(p);
    if (clamped) {
        velocity = {turnVelocity[0], turnVelocity[1], turnVelocity[2]};
        StartRoutine(WanderTurnRoutine(*this));
    }
}

void GameHomeWander::PickDirection() {
    directionTimer = wanderTime;
    glm::vec3 draw(engine::Random::Range(-directionRange.x, directionRange.x),
                   engine::Random::Range(-directionRange.y, directionRange.y),
                   engine::Random::Range(-directionRange.z, directionRange.z));
    // Normalizing makes the pace independent of the draw: (3, 0, 4) at speed 10 gives (6, 0, 8).
    // An all-zero draw leaves the object standing still.
    velocity = NormalizedOrZero(draw) * speed;
    StartRoutine(WanderTurnRoutine(*this));
}

engine::Routine WanderTurnRoutine(GameHomeWander& wander) {
    // The wanderer may be gone when the wait ends, so only this reference is used after it, and it
    // is tested first.
    engine::Ref<GameHomeWander> owner(&wander);
    wander.turnVelocity = {wander.velocity.x, wander.velocity.y, wander.velocity.z};
    wander.wanderState = GameHomeWander::kTurning;
    float duration = engine::Random::Range(GameHomeWander::kMinTurnSeconds, GameHomeWander::kMaxTurnSeconds);
    engine::Transform& t = wander.transform();
    glm::vec3 aimLocal = t.LocalPosition() + wander.velocity * GameHomeWander::kAimDistance;
    engine::Transform* parent = t.Parent();
    // Velocity is in the parent's space, so the aim is built there and then converted to world
    // space, where it is compared with Position.
    glm::vec3 aim = parent ? parent->TransformPoint(aimLocal) : aimLocal;
    // Standing still there is no way to face: the turn only waits.
    if (wander.velocity != glm::vec3(0.0f) && aim != t.Position())
        engine::tween::LookAt(wander.gameObject(), aim, duration);
    co_await engine::Seconds{duration};
    if (owner && owner->wanderState == GameHomeWander::kTurning) owner->wanderState = GameHomeWander::kMoving;
}

}  // namespace QarvGame
