#pragma once
// A decoration that drifts inside a box of local positions and turns to face its way. Every `wanderTime` seconds
// it picks a new direction at random (each axis drawn within `directionRange`, the whole scaled to `speed`); at a
// wall of the box it is put on the wall, bounces off it, and holds still for the short turn towards its new way.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace QarvGame {

class GameHomeWander : public engine::Component {
public:
    static constexpr int kMoving = 0;
    static constexpr int kTurning = 1;
    // How far along its way the turn looks, so the aim does not depend on how near the next wall is.
    static constexpr float kAimDistance = 10000.0f;
    static constexpr float kMinTurnSeconds = 0.25f;
    static constexpr float kMaxTurnSeconds = 0.5f;

    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    glm::vec3 directionRange{0.0f};
    float speed = 0.0f;
    float wanderTime = 0.0f;
    float directionTimer = 0.0f;
    glm::vec3 velocity{0.0f};
    std::array<float, 3> turnVelocity{};
    std::array<float, 3> minValues{};
    std::array<float, 3> maxValues{};
    int wanderState = kMoving;

    void Start() override;
    void Update() override;

    void SetBounds(glm::vec3 min, glm::vec3 max);
    void PickDirection();
};

// The turn: takes the velocity as the one to bounce with, turns the object to face it over a random 0.25 to
// 0.5 s and lets the wanderer move again after that.
engine::Routine WanderTurnRoutine(GameHomeWander& wander);

}  // namespace QarvGame
