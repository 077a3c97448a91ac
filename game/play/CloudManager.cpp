/*
 * Moves a cloud a frame-scaled step each update and re-rolls its size, height and depth whenever
 * it wraps.
 */
#include "game/play/CloudManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CloudManager::Update() {
    engine::Transform& t = transform();
    glm::vec3 p = t.LocalPosition();
    float x = p.x + engine::Time::DeltaTime() * speed;
    if (x < maxPosition.x) {
        t.SetLocalPosition({x, p.y, p.z});
        return;
    }
    t.SetLocalScale(glm::vec3(1.0f) * engine::Random::Range(scaleRange.x, scaleRange.y));
    // With corners at x -10 and 10, an x of 10.3 re-enters at -9.7, so a long frame loses no
    // distance.
    t.SetLocalPosition({minPosition.x + (x - maxPosition.x), engine::Random::Range(minPosition.y, maxPosition.y),
                        engine::Random::Range(minPosition.z, maxPosition.z)});
}
