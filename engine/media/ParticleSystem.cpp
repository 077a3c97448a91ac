/*
 * Emits and moves particles on the CPU. Play, Stop and Pause only set flags and cycle state;
 * Simulate reads them each step, first emitting from rate and bursts, then ageing, moving and
 * removing particles. Emission draws its random numbers from one generator per system, so the
 * order of those draws is part of what makes a play repeatable.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// A frame longer than this is simulated as this long, so one stall cannot emit thousands of particles.
constexpr float kMaxStep = 0.25f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        // Any Play counts, so enabling the component later does not start it again through
        // playOnAwake.
        p->autoPlayed_ = true;
        // Resuming keeps the cycle time, the carry and the random sequence where they were.
        if (p->paused_) {
            p->paused_ = false;
            continue;
        }
        if (p->playing_ && p->emitting_) continue;  // already running: a second Play changes nothing
        p->playing_ = true;
        p->emitting_ = true;
        p->time_ = 0.0f;
        p->emitCarry_ = 0.0f;
        p->Reseed();
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* p : Targets(withChildren)) {
        // Simulate still moves the remaining particles when playing_ is false, so they fade out
        // normally.
        p->playing_ = false;
        p->emitting_ = false;
        p->paused_ = false;
        if (clear) p->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->playing_ || !p->particles_.empty()) p->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->particles_.clear();
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every platform (std distributions are not).
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not postponed, and no random numbers are drawn.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    Particle p;
    const float twoPi = glm::two_pi<float>();
    float radius = std::max(0.0f, Finite(shapeRadius, 0.0f));
    glm::vec3 dir(0, 1, 0);
    switch (shape) {
        case ParticleShape::Point:
        case ParticleShape::Sphere: {
            // A uniform height with a uniform angle spreads directions evenly over the sphere; r
            // is the circle's radius at that height.
            float z = Random01() * 2.0f - 1.0f, a = Random01() * twoPi, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {r * std::cos(a), z, r * std::sin(a)};
            // Volume grows with the cube of the distance, so the cube root fills the ball evenly
            // instead of crowding the centre.
            if (shape == ParticleShape::Sphere) p.position = dir * radius * std::cbrt(Random01());
            break;
        }
        case ParticleShape::Cone: {
            // The square root does the same for the disc's area: a draw of 0.25 lands at half the
            // radius.
            float a = Random01() * twoPi, d = radius * std::sqrt(Random01());
            p.position = {d * std::cos(a), 0.0f, d * std::sin(a)};
            float spread = glm::radians(std::clamp(Finite(coneAngle, 0.0f), 0.0f, 90.0f)) * std::sqrt(Random01());
            float b = Random01() * twoPi;
            dir = {std::sin(spread) * std::cos(b), std::cos(spread), std::sin(spread) * std::sin(b)};
            break;
        }
    }
    p.velocity = dir * Finite(startSpeed, 0.0f);
    // The lower bound keeps the division by lifetime in Simulate valid.
    p.lifetime = std::max(1e-3f, Finite(startLifetime, 1.0f));
    p.size = Finite(startSize, 1.0f);
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Reseed() {
    rng_ = randomSeed != 0 ? randomSeed : 0x9E3779B9u;  // xorshift must not start at 0
    seeded_ = true;
}

void ParticleSystem::Emit(int count) {
    // Covers an Emit before the first Play; that Play then reseeds.
    if (!seeded_) Reseed();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || !std::isfinite(dt) || dt <= 0.0f) return;
    dt = std::min(dt, kMaxStep);
    if (playing_ && emitting_) {
        float cycle = std::max(1e-3f, Finite(duration, 5.0f));
        float from = time_, to = time_ + dt;
        // The interval is half open, so a burst on a step boundary fires once, in the later step.
        auto fireBursts = [&](float lo, float hi) {
            for (const auto& b : bursts)
                if (b.time >= lo && b.time < hi) Emit(b.count);
        };
        // The fraction carries over between steps: at 10 per second and 0.016 s steps, each adds
        // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += std::max(0.0f, Finite(rateOverTime, 0.0f)) * dt;
        auto n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        if (to < cycle) {
            fireBursts(from, to);
            time_ = to;
        } else if (loop) {
            // A wrapping step fires the end of the old cycle, then the start of the new: with a 5
            // s cycle, 4.9 plus 0.2 covers [4.9, 5) and [0, 0.1).
            fireBursts(from, cycle);
            time_ = std::fmod(to - cycle, cycle);
            fireBursts(0.0f, time_);
        } else {
            fireBursts(from, cycle);
            time_ = cycle;
            emitting_ = false;
        }
        Emit(n);
    }
    // Gravity points down the world's y; particles live in local space, so turn it into the object's frame.
    glm::vec3 g =
        glm::inverse(transform().Rotation()) * glm::vec3(0.0f, -kGravity * Finite(gravityModifier, 0.0f), 0.0f);
    // Particles emitted in this step are included, so they already age and move by the full dt.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.color = Color::Lerp(startColor, endColor, t);
        // Recomputed from the current settings, so changing a size or colour also affects live
        // particles.
        p.size = Finite(startSize, 1.0f) + (Finite(endSize, 1.0f) - Finite(startSize, 1.0f)) * t;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A finished one-shot stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake && !autoPlayed_) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

}  // namespace engine
