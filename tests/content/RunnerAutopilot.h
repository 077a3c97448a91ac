#pragma once
// A steady player for the runner course, used to tune it and to show a level can be won: each frame it looks at
// the course as it stands (rings with their spinning gaps, coins, props, deadly objects), scores straight paths
// in a fan of headings over the next second and a half, and taps when the runner faces the best heading and
// its motion does not already follow it. It sees only what a player sees and acts only by tapping. Asked to,
// it plays to lose instead and heads for the deadly objects.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/media/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/MapManager.h"
#include "game/play/RotateHomeObj.h"

namespace runner_test {

class RunnerAutopilot {
public:
    float horizon = 2.0f;  // seconds of straight path looked at
    float runnerRadius = 0.35f;
    float margin = 0.3f;
    int minTapGap = 4;            // frames between taps
    float faceTolerance = 12.0f;  // degrees between facing and heading for a tap
    bool seekDeadly = false;      // play to lose: head for the deadly objects

    // Whether to tap in this frame.
    bool Decide(int frame) {
        Qarv::GameSmashCoin* mode = MainSceneRun::Mode();
        if (!mode || MainSceneRun::GameState() < 1) return false;
        BlockManager* runner = mode->runner.Get();
        if (!runner || mode->status < 0) return false;
        auto* body = runner->body.Get();
        auto* cnf = Qarv::GameSmashCoinCnf::Instance.Get();
        if (!body || !cnf) return false;
        // The first tap: the runner faces +z and waits.
        if (mode->status == 0) return Allowed(frame);
        ReadCourse(*mode);
        glm::vec2 p = XZ(runner->transform().Position());
        glm::vec2 v = XZ(body->Velocity());
        glm::vec2 facing = XZ(runner->transform().Forward());
        if (glm::length(facing) < 1e-4f) return false;
        facing = glm::normalize(facing);
        float facingAngle = glm::degrees(std::atan2(facing.x, facing.y));
        float push = cnf->tapForce * 0.02f / body->Mass();
        float spin = glm::degrees(runner->spinDirection * cnf->minSpin);
        // Keeping on as it goes, against turning to each heading of a fan: waiting for the runner to face it,
        // then one tap.
        float keep = PathValue(p, v, horizon, v, *mode);
        float bestValue = -1e9f, bestWait = 0.0f;
        for (float a = -90.0f; a <= 90.0f; a += 5.0f) {
            float wait = WaitFor(a, facingAngle, spin, runner->tapCooldown);
            if (wait > horizon) continue;
            glm::vec2 after = ClampedSpeed(v + Heading(a) * push, cnf->speedRange);
            float value = PathValue(p, v, wait, after, *mode) - 0.5f * wait;
            if (value > bestValue) bestValue = value, bestWait = wait;
        }
        if (bestValue <= keep + 1.0f || bestWait > 0.0f) return false;
        return Allowed(frame);
    }

private:
    struct Ring {
        glm::vec2 centre;
        float outer, inner;
        float yaw, spin;  // degrees, degrees per second
        const std::array<bool, 72>* solid;
    };
    struct Spot {
        glm::vec2 at;
        float radius;
        float value;  // negative: to be avoided
    };

    static glm::vec2 XZ(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec2 Heading(float degrees) {
        float r = glm::radians(degrees);
        return {std::sin(r), std::cos(r)};
    }
    // Seconds until the runner faces `heading` (degrees from +z), turning at `spin` degrees per second once a
    // tap's cooldown is over; 0 when it faces it now.
    float WaitFor(float heading, float facing, float spin, float cooldown) const {
        float delta = std::fmod(heading - facing + 540.0f, 360.0f) - 180.0f;  // -180 .. 180
        if (std::fabs(delta) <= faceTolerance) return 0.0f;
        if (spin == 0.0f) return 1e9f;
        float ahead = spin > 0 ? delta : -delta;  // how far along the spin
        if (ahead < 0) ahead += 360.0f;
        return std::max(cooldown, 0.0f) + (ahead - faceTolerance) / std::fabs(spin);
    }
    static glm::vec2 ClampedSpeed(glm::vec2 v, glm::vec2 range) {
        float s = glm::length(v);
        if (s < 1e-4f) return v;
        return v / s * std::clamp(s, range.x, range.y);
    }
    bool Allowed(int frame) {
        if (frame - lastTap_ < minTapGap) return false;
        lastTap_ = frame;
        return true;
    }

    // Which 5-degree sectors of a ring mesh hold wall, from its triangles, in the ring's own frame.
    const std::array<bool, 72>* Occupancy(const std::shared_ptr<engine::Mesh>& mesh) {
        auto it = occupancy_.find(mesh.get());
        if (it != occupancy_.end()) return &it->second;
        std::array<bool, 72> bins{};
        const auto& v = mesh->Vertices();
        const auto& t = mesh->Triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            float a[3];
            for (int k = 0; k < 3; ++k) {
                const glm::vec3& q = v[t[i + static_cast<std::size_t>(k)]];
                a[k] = glm::degrees(std::atan2(q.x, q.z));
                if (a[k] < 0) a[k] += 360.0f;
            }
            float lo = std::min({a[0], a[1], a[2]}), hi = std::max({a[0], a[1], a[2]});
            if (hi - lo > 180.0f) continue;  // a triangle across the 0 line: both neighbours are marked anyway
            for (int b = static_cast<int>(lo / 5.0f); b <= static_cast<int>(hi / 5.0f) && b < 72; ++b)
                bins[static_cast<std::size_t>(b)] = true;
        }
        return &occupancy_.emplace(mesh.get(), bins).first->second;
    }

    void ReadCourse(Qarv::GameSmashCoin& mode) {
        rings_.clear();
        spots_.clear();
        for (auto& ref : mode.segments) {
            MapManager* map = ref.Get();
            if (!map) continue;
            engine::SceneObject* ring = map->segment.Get();
            if (ring && ring->ActiveInHierarchy()) {
                auto* collider = ring->GetComponent<engine::MeshCollider>();
                auto* rotator = ring->GetComponent<Qarv::RotateHomeObj>();
                if (collider && collider->sharedMesh) {
                    float s = ring->transform().LossyScale().x;
                    float inner = 0.5f;
                    for (const auto& q : collider->sharedMesh->Vertices())
                        inner = std::min(inner, std::sqrt(q.x * q.x + q.z * q.z));
                    rings_.push_back({XZ(ring->transform().Position()), 0.5f * s, inner * s,
                                      ring->transform().EulerAngles().y, rotator ? rotator->spinSpeed.y : 0.0f,
                                      Occupancy(collider->sharedMesh)});
                }
            }
            if (engine::SceneObject* holder = map->Point(0)) {
                for (auto* child : holder->Children()) {
                    auto* block = child->GetComponent<BlockManager>();
                    if (!block || block->blockType != BlockManager::kItem || block->consumed || child->IsDestroyed())
                        continue;
                    // Every item pays 100 points; the size props cost some control afterwards.
                    float value = block->subType == 0 ? 100.0f : (block->subType == 3 ? 90.0f : 80.0f);
                    spots_.push_back({XZ(child->transform().Position()), 0.45f, value});
                }
            }
            if (engine::SceneObject* deadly = map->Point(1); deadly && deadly->ActiveInHierarchy())
                spots_.push_back({XZ(deadly->transform().Position()), 0.55f, -1.0f});
        }
    }

    // True when a runner at `q` at time t from now touches a ring wall.
    bool HitsRing(const Ring& r, glm::vec2 q, float t) const {
        glm::vec2 d = q - r.centre;
        float dist = glm::length(d);
        float reach = runnerRadius + margin * 0.5f;
        if (dist > r.outer + reach || dist < r.inner - reach) return false;
        float world = glm::degrees(std::atan2(d.x, d.y));
        float yaw = r.yaw + r.spin * t;
        // The runner's width covers a few sectors at this distance.
        float halfSpan = glm::degrees(reach / std::max(dist, 0.1f));
        for (float off = -halfSpan; off <= halfSpan; off += 2.5f) {
            float local = std::fmod(world - yaw + off, 360.0f);
            if (local < 0) local += 360.0f;
            if ((*r.solid)[static_cast<std::size_t>(std::min(71.0f, local / 5.0f))]) return true;
        }
        return false;
    }

    // The worth of moving from p at v1 for t1 seconds, then at v2 to the horizon: z gained and items passed,
    // minus what the path runs into.
    float PathValue(glm::vec2 p, glm::vec2 v1, float t1, glm::vec2 v2, Qarv::GameSmashCoin& mode) const {
        float value = 0.0f;
        const float step = 0.05f;
        glm::vec2 q = p;
        std::vector<bool> taken(spots_.size(), false);
        float lane = mode.laneHalfWidth;
        for (float t = step; t <= horizon + 1e-4f; t += step) {
            glm::vec2 v = t <= t1 ? v1 : v2;
            q += v * step;
            if ((q.x > lane && v.x > 0) || (q.x < -lane && v.x < 0)) q.x = q.x > 0 ? 1.0f - lane : lane - 1.0f;
            float weight = 1.0f - 0.5f * t / horizon;  // nearer trouble counts more
            for (const Ring& r : rings_)
                if (HitsRing(r, q, t)) return value + (q.y - p.y) - 40.0f * weight;
            for (std::size_t i = 0; i < spots_.size(); ++i) {
                const Spot& s = spots_[i];
                float reach = s.radius + runnerRadius + (s.value < 0 ? margin : 0.0f);
                if (glm::length(q - s.at) > reach) continue;
                if (s.value < 0) return value + (q.y - p.y) + (seekDeadly ? 1000.0f : -300.0f) * weight;
                if (!taken[i]) value += s.value, taken[i] = true;
            }
        }
        return value + (q.y - p.y);
    }

    std::vector<Ring> rings_;
    std::vector<Spot> spots_;
    std::map<const engine::Mesh*, std::array<bool, 72>> occupancy_;
    int lastTap_ = -1000;
};

}  // namespace runner_test
