#pragma once
// A block: a physics body of a level. When its collider starts touching another block, the contact goes to the
// round controller, which hands it to the running game mode. A block with a negative power takes no part in
// contact reports; contacts are reported only while a round is on (round state above 0).
//
// The runner course tells its blocks apart by blockType (kRunner, kItem, kObstacle, kDeadly) and keeps its
// per-block data here as well: an item's sub-type and partner, the runner's power timer, tap cooldown and spin.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace Qarv {
class PhysicalClone;
}

class BlockManager : public engine::Component {
public:
    static constexpr int kRunner = 1;
    static constexpr int kItem = 2;
    static constexpr int kObstacle = 3;
    static constexpr int kDeadly = 4;

    int power = 0;      // negative: no contact reports
    int blockType = 0;  // 1: its physical copy records its velocity
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<Qarv::PhysicalClone> physicalClone;

    // --- runner course data ---
    int subType = 0;                    // items: 1 small runner, 2 big runner, 3 slow rings; rings: the growth step
    engine::Ref<BlockManager> partner;  // a ring and the prop inside it point to each other
    bool consumed = false;              // an item that was collected already
    float powerTimer = 0.0f;            // seconds left of the runner's power
    float tapCooldown = 0.0f;           // seconds before the runner's spin is restored after a tap
    float spinDirection = 0.0f;         // sign of the runner's last non-zero spin; 0 before it first spun
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::ParticleSystem> particles;  // an obstacle's hit sparks

    void OnCollisionEnter(const engine::Collision& collision) override;
};
