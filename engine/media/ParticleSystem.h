#pragma once
// A particle emitter the renderer draws as camera-facing billboards. Particles live in the system's local space
// (the renderer places them with the object's transform) and are simulated on the scaled game clock in Update.
// Each Play reseeds the system's own random source from `randomSeed`, so a play looks the same every time and
// never disturbs engine::Random.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Color.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};  // local to the system's object
    glm::vec3 velocity{0.0f};
    Color color;        // current colour, between startColor and endColor by age
    float size = 1.0f;  // current size, between startSize and endSize by age
    float age = 0.0f;
    float lifetime = 1.0f;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of `duration`
    int count = 0;
};

// Where particles start: at the origin (Point), inside a sphere of `shapeRadius` (Sphere), or on a disc of
// `shapeRadius` in the xz plane heading up within `coneAngle` of +y (Cone).
enum class ParticleShape { Point, Sphere, Cone };

class ParticleSystem : public Component {
public:
    float duration = 5.0f;  // one cycle of emission, seconds
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float endSize = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float gravityModifier = 0.0f;  // multiples of 9.81 down the world's -y
    float rateOverTime = 10.0f;    // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.0f;
    float coneAngle = 25.0f;  // degrees
    std::uint32_t randomSeed = 1;

    // Starts emitting from the beginning of a cycle; resumes a paused system; does nothing to one still
    // emitting. With children, the systems on child objects follow.
    void Play(bool withChildren = true);
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    // Freezes emission and particles until the next Play.
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    // Playing: started and not stopped, paused or finished (a finished one-shot stays playing until its last
    // particle dies).
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return playing_ && emitting_ && !paused_; }
    // Playing or with live particles.
    bool IsAlive() const { return IsPlaying() || !particles_.empty(); }
    // Seconds into the current cycle.
    float Time() const { return time_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances by `dt` seconds; Update calls it with the frame time.
    void Simulate(float dt);

    void OnEnable() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void EmitOne();
    float Random01();
    void Reseed();

    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false, paused_ = false, autoPlayed_ = false, seeded_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::uint32_t rng_ = 1;
};

}  // namespace engine
