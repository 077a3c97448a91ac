// Particle systems, trails and animators: the data the renderer draws and game code drives.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Effects = EngineTest;

ParticleSystem& MakeSystem(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& o = CreateObject(name, parent);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    return ps;
}

TEST_F(Effects, AOneShotSystemEmitsItsBurstAndRateThenFinishes) {
    auto& ps = MakeSystem("hit");
    ps.loop = false;
    ps.duration = 0.5f;
    // Over the 0.5 s duration this gives 20 * 0.5 = 10 particles, besides the burst of 10 at time
    // zero.
    ps.rateOverTime = 20.0f;
    ps.startLifetime = 0.4f;
    ps.bursts = {{0.0f, 10}};
    ps.startColor = Color(1, 1, 1, 1);
    ps.endColor = Color(1, 1, 1, 0);
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    // The burst, born at 0, passed its 0.4 s lifetime before this point, and 20 * 0.4 = 8 of the
    // steady particles are young enough to remain.
    Frames(30, 1.0f / 60.0f);  // half a second: the whole emission
    // The burst has died; of the 20 per second, those of the last 0.4 s live.
    EXPECT_EQ(ps.ParticleCount(), 8);
    for (const auto& p : ps.Particles()) {
        EXPECT_LT(p.age, p.lifetime);
        // Alpha runs in a straight line from 1 to 0 over a particle's life: at age 0.1 of 0.4 it
        // is 0.75.
        EXPECT_NEAR(p.color.a, 1.0f - p.age / p.lifetime, 1e-4f);
    }
    EXPECT_TRUE(ps.IsPlaying()) << "a finished one-shot plays on while particles live";
    // The last particles are born at about 0.5 s and die by about 0.9 s, so at 1.0 s none is left
    // and the system counts as finished.
    Frames(30, 1.0f / 60.0f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Effects, StopPauseAndEmitControlASystemAndItsChildren) {
    auto& parent = MakeSystem("parent");
    auto& child = MakeSystem("child", &parent.gameObject());
    parent.rateOverTime = child.rateOverTime = 30.0f;
    parent.Play();
    EXPECT_TRUE(child.IsPlaying()) << "children play along";
    Frames(30);
    int alive = parent.ParticleCount();
    EXPECT_GT(alive, 0);
    parent.Pause();
    Frames(30);
    // Pausing freezes the particles: none is born and none dies, though frames go on.
    EXPECT_EQ(parent.ParticleCount(), alive);
    EXPECT_FALSE(parent.IsPlaying());
    parent.Play();  // resumes
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(parent.IsAlive()) << "stopped particles play out";
    Frames(120);
    EXPECT_EQ(parent.ParticleCount(), 0);
    parent.Emit(5);
    // Emit adds particles at once, without a frame and without setting a stopped system playing.
    EXPECT_EQ(parent.ParticleCount(), 5);
    EXPECT_FALSE(parent.IsPlaying());
    parent.maxParticles = 6;
    parent.Emit(5);
    // With 5 alive and a cap of 6, only one of the five requested particles is added.
    EXPECT_EQ(parent.ParticleCount(), 6);
}

// Positions are compared for exact equality, so the random placement in the sphere has to repeat
// from one Play to the next. Both runs also have to use the same frames.
TEST_F(Effects, APlayLooksTheSameEveryTime) {
    auto& ps = MakeSystem("sparks");
    ps.shape = ParticleShape::Sphere;
    ps.shapeRadius = 1.0f;
    auto snapshot = [&] {
        ps.Stop(true, true);
        ps.Play();
        Frames(10);
        // The lambda's deduced return type is a value, so this copies the particles and the second
        // run cannot overwrite the first result.
        return ps.Particles();
    };
    auto first = snapshot();
    auto second = snapshot();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
}

TEST_F(Effects, PlayOnAwakeStartsASystemOnce) {
    SceneObject& o = CreateObject("auto");
    auto& ps = o.AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps.IsPlaying());
    ps.Stop();
    o.SetActive(false);
    o.SetActive(true);
    // Switching the object off and on again does not replay a system that was stopped by hand.
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(Effects, ATrailRecordsMovementAndForgetsOldPoints) {
    SceneObject& o = CreateObject("runner");
    auto& trail = o.AddComponent<TrailRenderer>();
    // The extra 0.02 s keeps the point aged 0.50 s clear of the cut-off, where rounding could drop
    // it. Ages 0, 0.05 and so on up to 0.50 make 11 points.
    trail.time = 0.52f;
    trail.minVertexDistance = 0.1f;
    for (int i = 0; i < 30; ++i) {
        // Each step of 0.2 is longer than minVertexDistance, so each frame adds a point; 30 steps
        // end at z = 6.
        o.transform().Translate({0, 0, 0.2f});
        Frames(1, 0.05f);
    }
    // 1.5 s of movement at 4 m/s: only the last half second (11 points at 0.05 s spacing) remains.
    EXPECT_EQ(trail.PositionCount(), 11);
    EXPECT_NEAR(trail.Points().back().position.z, 6.0f, 1e-4f);
    EXPECT_GE(trail.Points().front().time, Time::Now() - 0.52);
    // Standing still adds nothing.
    int count = trail.PositionCount();
    // This frame is short on purpose: the oldest point only reaches 0.51 s, so none expires and
    // the count shows additions alone.
    Frames(1, 0.01f);
    EXPECT_EQ(trail.PositionCount(), count);

    trail.emitting = false;
    o.transform().SetPosition({-5, 0, 0});
    // The points from the old place are dropped, so the trail restarts at the new position with no
    // segment across the jump.
    trail.Clear();
    Frames(5, 0.05f);
    EXPECT_EQ(trail.PositionCount(), 0);
    trail.emitting = true;
    Frames(1, 0.05f);
    EXPECT_EQ(trail.PositionCount(), 1);
    EXPECT_EQ(trail.Points()[0].position, glm::vec3(-5, 0, 0));
}

TEST_F(Effects, AnimatorParametersKeepTheirTypes) {
    SceneObject& o = CreateObject("figure");
    auto& a = o.AddComponent<Animator>();
    a.SetInteger("state", 3);
    a.SetFloat("speed", 1.5f);
    a.SetBool("run", true);
    a.SetTrigger("jump");
    EXPECT_EQ(a.GetInteger("state"), 3);
    EXPECT_EQ(a.GetFloat("speed"), 1.5f);
    EXPECT_TRUE(a.GetBool("run"));
    EXPECT_TRUE(a.IsTriggerSet("jump"));
    EXPECT_TRUE(a.ConsumeTrigger("jump"));
    // Consuming a trigger clears it, so it fires once.
    EXPECT_FALSE(a.ConsumeTrigger("jump"));
    EXPECT_EQ(a.GetInteger("missing"), 0);
    // Reading an unknown name gives a default and does not create the parameter.
    EXPECT_FALSE(a.HasParameter("missing"));

    log::ScopedLogCapture capture;
    a.SetFloat("state", 9.0f);
    EXPECT_EQ(a.GetInteger("state"), 3) << "a set of the wrong type is refused";
    EXPECT_EQ(a.GetFloat("state"), 0.0f);
    EXPECT_TRUE(capture.Contains("state"));

    // A float cannot hold this number exactly and would give back 123456792, so integers must not
    // pass through one.
    a.SetInteger("big", 123456789);
    EXPECT_EQ(a.GetInteger("big"), 123456789);

    a.Play("Run");
    a.speed = 2.0f;
    Frames(30, 0.02f);
    EXPECT_TRUE(a.IsInState("Run"));
    // 30 frames * 0.02 s * speed 2 = 1.2 s of state time.
    EXPECT_NEAR(a.StateTime(), 1.2f, 1e-4f);
}

}  // namespace
