// GameSmashCoin: the per-frame rules of the runner: taps, speed, power, camera, distance points, lane wrap,
// keeping it upright and its spin.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/MapManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundSounds.h"
#include "game/play/RoundState.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"

namespace Qarv {
namespace {

constexpr float kTapEffectSeconds = 3.0f;
// Euler angles read back from a rotation carry rounding; closer than this to 0 (or 360) degrees is upright.
constexpr float kUprightTolerance = 1e-3f;
// A line in the log every this many units of distance.
constexpr float kDistanceLogStep = 50.0f;

bool Tilted(float degrees) { return degrees > kUprightTolerance && degrees < 360.0f - kUprightTolerance; }

void RestartTrail(engine::TrailRenderer* trail) {
    if (!trail) return;
    trail->emitting = false;
    trail->Clear();
    trail->emitting = true;
}

}  // namespace

glm::vec3 GameSmashCoin::SafeUnit(const glm::vec3& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return glm::vec3(0.0f);
    // Scaled first, so a very long vector does not overflow its length.
    float largest = std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
    if (!(largest > 0.0f)) return glm::vec3(0.0f);
    glm::vec3 w = v / largest;
    return w / glm::length(w);
}

glm::vec3 GameSmashCoin::ClampSpeed(const glm::vec3& v, const glm::vec2& speedRange, const glm::vec2& squares,
                                    float dt) {
    float square = glm::dot(v, v);
    if (!std::isfinite(square)) return SafeUnit(v) * speedRange.y;  // too fast to square, or not a velocity
    if (square > squares.y) return SafeUnit(v) * speedRange.y;
    if (square < squares.x) return SafeUnit(v) * speedRange.x;
    return v * (1.0f - 0.1f * dt);
}

void GameSmashCoin::Update() {
    RoundState* round = Round();
    if (!round || round->gameState < RoundPhase::Playing) return;
    BlockManager* block = runner.Get();
    float dt = engine::Time::DeltaTime();
    // 1. a tap on the scene (not on a button) pushes the runner the way it faces
    if (status >= 0 && block && engine::Input::GetMouseButtonDown(0) && !GlobalHelper::IsPointerOverUI()) Tap(*block);
    // 2. the speed stays in its range while running, and the course grows ahead
    if (status == 1 && block) {
        if (auto* body = block->body.Get()) {
            GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
            glm::vec2 range = cnf ? cnf->speedRange : glm::vec2(0.0f);
            body->SetVelocity(ClampSpeed(body->Velocity(), range, speedSquares, dt));
        }
        SpawnSegments();
    }
    // 3. the slow-ring bonus runs out
    if (slowTimer > 0.0f) {
        slowTimer -= dt;
        if (slowTimer <= 0.0f) std::erase_if(segments, [](const engine::Ref<MapManager>& s) { return !s; });
    }
    if (block) RunnerStep(*block, dt);
}

void GameSmashCoin::Tap(BlockManager& block) {
    RoundSounds::Current().PlayEffect(RoundSounds::Effect::Tap, false, true, 1.0f);
    engine::Transform& t = block.transform();
    engine::Rigidbody* body = block.body.Get();
    GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
    if (body && cnf) {
        glm::vec3 ahead = t.Position() + t.Forward();
        body->AddForce(SafeUnit(ahead - t.Position()) * cnf->tapForce);
    }
    if (const engine::Template* effect = Effect(GameSmashCoinCnf::kTapEffect)) {
        if (engine::SceneObject* ring = effect->Instantiate(boardRoot.Get())) {
            ring->transform().SetLocalPosition(t.LocalPosition());
            ring->transform().SetLocalRotation(t.LocalRotation());
            engine::Eng().DestroyAfter(ring, kTapEffectSeconds);
        }
    }
    if (body) {
        glm::vec3 spin = body->AngularVelocity();
        spin.y = spin.y > 0.0f ? kTapSpin : -kTapSpin;
        body->SetAngularVelocity(spin);
    }
    block.tapCooldown = kTapCooldown;
    if (status == 0) {
        status = 1;
        if (auto* trail = block.trail.Get()) trail->emitting = true;
        engine::log::Info("runner off at z {:.1f}", t.LocalPosition().z);
    }
    if (helpActive && helpStep == 0) SetHelpStep(-1);
}

void GameSmashCoin::RunnerStep(BlockManager& block, float dt) {
    engine::Transform& t = block.transform();
    engine::Rigidbody* body = block.body.Get();
    // 4. a power runs out
    if (block.power >= 1) {
        block.powerTimer -= dt;
        if (block.powerTimer <= 0.0f) {
            block.power = 0;
            t.SetLocalScale(glm::vec3(1.0f));
            if (body) body->SetMass(1.0f);
        }
    }
    // 5. the camera follows (and ends the round when the runner fell too far behind)
    if (PlayerController* pc = Controller()) pc->FollowStickCamera(true);
    if (block.tapCooldown > 0.0f) block.tapCooldown -= dt;
    RoundState* round = Round();
    if (!round || round->gameState < RoundPhase::Playing) return;
    // 6. distance points
    float z = t.LocalPosition().z;
    if (z > scoredZ + 1.0f) {
        float gained = std::floor(z - scoredZ);
        bool logLine = std::floor((scoredZ + gained) / kDistanceLogStep) > std::floor(scoredZ / kDistanceLogStep);
        scoredZ += gained;
        if (ScoreManager* scores = ScoreManager::Instance.Get()) {
            scores->AddScore(static_cast<int>(gained));
            if (logLine) engine::log::Info("runner at z {:.0f}: score {}", scoredZ, scores->GetScore());
        }
        PlaceRecordMarkers();
    }
    // 7. the lane wraps round
    glm::vec3 p = t.LocalPosition();
    glm::vec3 v = body ? body->Velocity() : glm::vec3(0.0f);
    if ((p.x > laneHalfWidth && v.x > 0.0f) || (p.x < -laneHalfWidth && v.x < 0.0f)) {
        p.x = p.x > 0.0f ? 1.0f - laneHalfWidth : laneHalfWidth - 1.0f;
        t.SetLocalPosition(p);
        RestartTrail(block.trail.Get());
    }
    // 8. upright, turning only about y
    glm::vec3 angles = t.LocalEulerAngles();
    if (Tilted(angles.x) || Tilted(angles.z)) t.SetLocalEulerAngles({0.0f, angles.y, 0.0f});
    if (!body) return;
    glm::vec3 spin = body->AngularVelocity();
    if (spin.x != 0.0f || spin.z != 0.0f) {
        spin = {0.0f, spin.y, 0.0f};
        body->SetAngularVelocity(spin);
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                             engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationZ);
    }
    // 9. the spin comes back after a tap's cooldown
    if (spin.y != 0.0f) block.spinDirection = spin.y > 0.0f ? 1.0f : -1.0f;
    GameSmashCoinCnf* cnf = GameSmashCoinCnf::Instance.Get();
    float minSpin = cnf ? cnf->minSpin : 0.0f;
    if (block.spinDirection != 0.0f && spin.y < minSpin && block.tapCooldown <= 0.0f)
        body->SetAngularVelocity({0.0f, block.spinDirection * minSpin, 0.0f});
}

}  // namespace Qarv
