// GameSmashCoin: what the runner's contacts do: items pay and give powers, obstacles spark, sink or grow, the
// deadly object ends the round.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/MapManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RotateHomeObj.h"
#include "game/play/RoundSounds.h"
#include "game/play/RoundState.h"
#include "game/state/ScoreManager.h"

namespace Qarv {
namespace {

// Local heights to which tweens lower objects: this one for obstacles and an item's partner, the
// next for deadly objects.
constexpr float kSunkY = -3.5f;
constexpr float kDeadlySunkY = -4.0f;
constexpr float kSlowFactor = 0.1f;

}  // namespace

// Acts only when own is the runner, so a report with the two blocks the other way round does
// nothing here. A negative power also turns contacts off, and nothing counts before the Playing
// phase.
void GameSmashCoin::OnBlockCollision(BlockManager* own, BlockManager* other, bool, const engine::Collision*) {
    RoundState* round = Round();
    if (!round || round->gameState < RoundPhase::Playing || !own || !other) return;
    if (own->blockType != BlockManager::kRunner || own->power < 0) return;
    switch (other->blockType) {
        case BlockManager::kItem: Collect(*own, *other); break;
        case BlockManager::kObstacle: HitObstacle(*own, *other); break;
        case BlockManager::kDeadly: HitDeadly(*own, *other); break;
        default: break;
    }
}

// The level root is at the origin without rotation or scaling, so a local position under it equals
// the world position.
void GameSmashCoin::PlaceEffect(const engine::Template& effect, const glm::vec3& localPosition) {
    if (engine::SceneObject* placed = effect.Instantiate(boardRoot.Get()))
        placed->transform().SetLocalPosition(localPosition);
}

void GameSmashCoin::Collect(BlockManager& block, BlockManager& item) {
    // Two reports of one touch (a trigger and a solid contact, or both copies) pay once.
    if (item.consumed) return;
    item.consumed = true;
    if (helpActive && helpStep == 1) SetHelpStep(-1);
    RoundSounds::Current().PlayEffect(RoundSounds::Effect::Collect, false, true, 1.0f);
    ScoreManager* scores = ScoreManager::Instance.Get();
    if (scores) scores->AddScore(kItemPoints);
    // Runs after AddScore because it compares the new score with the records.
    PlaceRecordMarkers();
    engine::SceneObject& itemObject = item.gameObject();
    // The parent's x and z are added because the item's position is relative to it: an item at
    // local z 0 under a parent at z 14 gives 14. y stays the item's own.
    glm::vec3 at = itemObject.transform().LocalPosition();
    if (engine::SceneObject* parent = itemObject.Parent()) {
        at.x += parent->transform().LocalPosition().x;
        at.z += parent->transform().LocalPosition().z;
    }
    engine::log::Info("collected item of sub-type {} at z {:.1f}: score {}", item.subType, at.z,
                      scores ? scores->GetScore() : 0);
    PlayerController* pc = Controller();
    // After the win an item still pays its points above but gives no power.
    if (pc && pc->roundWon == 1) {
        if (const engine::Template* effect = Effect(GameSmashCoinCnf::kWonCollectEffect)) PlaceEffect(*effect, at);
    } else {
        if (pc && pc->hitParticleTemplate.IsSet()) PlaceEffect(pc->hitParticleTemplate, at);
        if (item.subType == 1 || item.subType == 2) {
            // Sub-type 1 makes a small, heavy runner; sub-type 2 a big, light one that opens its ring.
            bool big = item.subType == 2;
            // Power, timer, scale and mass are set outright, not added to or multiplied, so a
            // second item replaces the first one's effect and starts the time again.
            block.power = item.subType;
            block.powerTimer = kPowerSeconds;
            block.transform().SetLocalScale(glm::vec3(big ? 2.0f : 0.5f));
            if (auto* body = block.body.Get()) body->SetMass(big ? 0.5f : 2.0f);
            if (big)
                if (BlockManager* partner = item.partner.Get())
                    engine::tween::MoveLocalY(partner->gameObject(), kSunkY, 0.25f);
        } else if (item.subType == 3) {
            // The rings of the course as it stands now turn slowly for good.
            slowTimer = kSlowSeconds;
            // Dead references go first, as the loop uses each one untested.
            std::erase_if(segments, [](const engine::Ref<MapManager>& s) { return !s; });
            // A ring turning at 2 drops to 0.2, and to 0.02 if a second such item is collected
            // while it is in the list.
            for (auto& segment : segments) {
                engine::SceneObject* ring = segment->segment.Get();
                if (auto* rotator = ring ? ring->GetComponent<RotateHomeObj>() : nullptr)
                    rotator->spinSpeed.y *= kSlowFactor;
            }
        }
    }
    // Last, because the sub-type, partner and position are read from the item above.
    engine::Destroy(&itemObject);
}

void GameSmashCoin::HitObstacle(BlockManager& block, BlockManager& obstacle) {
    RoundSounds::Current().PlayEffect(RoundSounds::Effect::Hit, false, true, 1.0f);
    engine::SceneObject& object = obstacle.gameObject();
    engine::ParticleSystem* sparks = obstacle.particles.Get();
    if (!sparks) sparks = object.GetComponentInChildren<engine::ParticleSystem>();
    if (sparks) sparks->Play();
    // The big runner sinks the obstacle and leaves; it never reaches the growth below.
    if (block.power == 2) {
        engine::tween::MoveLocalY(object, kSunkY, 0.5f);
        return;
    }
    BlockManager* partner = obstacle.partner.Get();
    glm::vec3 scale = object.transform().LocalScale();
    // Growth needs an active partner, a width strictly between 2 and 8, and no tween running, so
    // repeated contacts do not pile up. Width 4 with sub-type 1 grows to 5 in x and z while y
    // stays; 7.5 may still reach 8.5, after which the limit stops it.
    if (partner && partner->gameObject().ActiveInHierarchy() && scale.x > 2.0f && scale.x < 8.0f &&
        !engine::tween::IsTweening(object)) {
        float grown = scale.x + static_cast<float>(obstacle.subType);
        engine::tween::Scale(object, glm::vec3(grown, scale.y, grown), 2.0f);
    }
}

void GameSmashCoin::HitDeadly(BlockManager& block, BlockManager& deadly) {
    engine::SceneObject& object = deadly.gameObject();
    glm::vec3 at = object.transform().LocalPosition();
    if (const engine::Template* effect = Effect(GameSmashCoinCnf::kDeadlyHitEffect)) PlaceEffect(*effect, at);
    engine::tween::ShakePosition(object, 0.5f, 1.0f, 10, 90.0f, true);
    engine::tween::MoveLocalY(object, kDeadlySunkY, 2.0f).SetDelay(1.0f);
    ScoreManager* scores = ScoreManager::Instance.Get();
    engine::log::Info("runner hit a deadly object at x {:.1f} z {:.1f}: score {}", at.x, at.z,
                      scores ? scores->GetScore() : 0);
    if (PlayerController* pc = Controller()) StartRoutine(pc->EndRound());
    // The same -1 as before the course is built; OnContinue brings it back to 0.
    status = -1;
    if (auto* body = block.body.Get()) body->SetVelocity(glm::vec3(0.0f));
    if (auto* trail = block.trail.Get()) trail->emitting = false;
}

}  // namespace Qarv
