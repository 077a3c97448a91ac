// The runner mode's per-frame rules: the tap, the speed range, the lane wrap, staying upright, the spin after a
// tap, the power timer and the distance points.
#include <cmath>

#include "RunnerFixture.h"
#include "engine/core/Transform.h"

namespace {

class RunnerRules : public RunnerTest {
protected:
    // A round whose runner is off after its first tap, with the first ring (straight ahead) out of its way.
    void Running() {
        StartRunnerRound();
        SegmentAt(0).segment->SetActive(false);
        TapField();
        ASSERT_EQ(Runner().status, 1);
        ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    }
    engine::Transform& T() { return RunnerBlock().transform(); }
};

TEST(RunnerSpeed, TheClampKeepsTheRangeAndNeverGoesNonFinite) {
    const glm::vec2 range{3.0f, 8.0f}, squares{9.0f, 64.0f};
    const float dt = 0.5f;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        glm::vec3 v, expected;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, {0, 0, 0}},  // the first tap's frame: no push has landed yet
          Case{{0, 0, 1}, {0, 0, 3}}, Case{{0, 0, 20}, {0, 0, 8}},
          Case{{3e30f, 0, 4e30f}, {4.8f, 0, 6.4f}},  // too long to square, still a direction
          Case{{0, 0, 5}, {0, 0, 5 * 0.95f}}, Case{{nan, 0, 1}, {0, 0, 0}}, Case{{inf, 0, 0}, {0, 0, 0}}}) {
        glm::vec3 v = Qarv::GameSmashCoin::ClampSpeed(c.v, range, squares, dt);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(std::isfinite(v[i]));
            EXPECT_NEAR(v[i], c.expected[i], 1e-4f) << c.v.x << " " << c.v.z;
        }
    }
    EXPECT_EQ(Qarv::GameSmashCoin::SafeUnit(glm::vec3(0.0f)), glm::vec3(0.0f));
}

TEST_F(RunnerRules, TheFirstTapPushesTheRunnerTheWayItFacesAndStartsIt) {
    StartRunnerRound();
    SegmentAt(0).segment->SetActive(false);
    glm::vec3 start = T().Position();
    TapField();
    EXPECT_EQ(Runner().status, 1);
    EXPECT_TRUE(RunnerBlock().trail->emitting);
    EXPECT_EQ(sounds.Count("tap"), 1);
    Frames(20);
    glm::vec3 v = Body().Velocity();
    EXPECT_GT(T().Position().z, start.z + 1.0f);
    EXPECT_NEAR(std::fabs(v.x), 0.0f, 0.5f);  // it faced +z
    EXPECT_LE(glm::length(v), 8.0f + 1e-3f);
    EXPECT_GE(glm::length(v), 3.0f - 1e-3f);
}

TEST_F(RunnerRules, TapsWaitForTheRoundAndForTheBuild) {
    BootRunner();
    TapField();  // no round yet
    EXPECT_EQ(sounds.Count("tap"), 0);
    Pc().StartRound();
    Runner().status = -1;  // as after a deadly contact
    TapField();
    EXPECT_EQ(sounds.Count("tap"), 0);
    EXPECT_EQ(glm::length(Body().Velocity()), 0.0f);
}

TEST_F(RunnerRules, TheLaneWrapsOnlyForARunnerLeavingIt) {
    struct Case {
        float x, vx, expected;
    };
    Running();
    for (auto [x, vx, expected] : {Case{6.6f, 4.0f, -5.5f}, Case{6.6f, -4.0f, 6.6f}, Case{-6.6f, -4.0f, 5.5f},
                                   Case{-6.6f, 4.0f, -6.6f}, Case{6.4f, 4.0f, 6.4f}}) {
        glm::vec3 p = T().LocalPosition();
        T().SetLocalPosition({x, p.y, p.z});
        Body().SetVelocity({vx, 0.0f, 4.0f});
        Runner().Update();
        EXPECT_NEAR(T().LocalPosition().x, expected, 1e-4f) << "x " << x << " moving " << vx;
        EXPECT_EQ(T().LocalPosition().z, p.z);
    }
}

TEST_F(RunnerRules, TheRunnerStaysUprightAndTurnsOnlyAboutY) {
    Running();
    // A body free to tip (as one may be after its settings were rebuilt) that tipped.
    Body().SetConstraints(engine::RigidbodyConstraints::None);
    Frames(1);
    T().SetLocalEulerAngles({20.0f, 45.0f, 10.0f});
    Body().SetAngularVelocity({1.0f, -2.0f, 0.5f});
    Runner().Update();
    glm::vec3 angles = T().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 45.0f, 1e-2f);
    glm::vec3 spin = Body().AngularVelocity();
    EXPECT_EQ(spin.x, 0.0f);
    EXPECT_EQ(spin.z, 0.0f);
    EXPECT_EQ(Body().Constraints(), engine::RigidbodyConstraints::FreezePositionY |
                                        engine::RigidbodyConstraints::FreezeRotationX |
                                        engine::RigidbodyConstraints::FreezeRotationZ);
}

TEST_F(RunnerRules, TheSpinComesBackAfterTheTapsCooldown) {
    Running();
    // The tap left a slow spin the way it did not turn before (it did not turn at all).
    EXPECT_NEAR(Body().AngularVelocity().y, -0.2f, 1e-3f);
    EXPECT_GT(RunnerBlock().tapCooldown, 0.0f);
    Frames(20);  // a third of a second: still cooling down
    EXPECT_NEAR(Body().AngularVelocity().y, -0.2f, 0.05f);
    Frames(15);
    EXPECT_NEAR(Body().AngularVelocity().y, -tuning.minSpin, 1e-3f);
    EXPECT_EQ(RunnerBlock().spinDirection, -1.0f);
    // A runner spinning the other way keeps that way.
    Body().SetAngularVelocity({0.0f, 0.5f, 0.0f});
    Frames(1);
    EXPECT_NEAR(Body().AngularVelocity().y, tuning.minSpin, 1e-3f);
    // A tap on a right-turning runner slows it to +0.2.
    TapField();
    EXPECT_NEAR(Body().AngularVelocity().y, 0.2f, 0.05f);
}

TEST_F(RunnerRules, APowerRunsOutAndTheRunnerIsItselfAgain) {
    Running();
    RunnerBlock().power = 2;
    RunnerBlock().powerTimer = 0.1f;
    T().SetLocalScale(glm::vec3(2.0f));
    Body().SetMass(0.5f);
    Frames(3);
    EXPECT_EQ(RunnerBlock().power, 2);
    Frames(5);
    EXPECT_EQ(RunnerBlock().power, 0);
    EXPECT_EQ(T().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Body().Mass(), 1.0f);
}

TEST_F(RunnerRules, DistancePaysOnePointPerWholeUnitGained) {
    Running();
    Body().SetVelocity(glm::vec3(0.0f));
    Runner().status = 0;  // no speed rule, the runner stays where it is put
    float scored = Runner().scoredZ;
    int before = Scores().GetScore();
    glm::vec3 p = T().LocalPosition();
    T().SetLocalPosition({p.x, p.y, scored + 0.9f});
    Runner().Update();
    EXPECT_EQ(Scores().GetScore(), before);  // not more than one unit ahead yet
    T().SetLocalPosition({p.x, p.y, scored + 3.7f});
    Runner().Update();
    EXPECT_EQ(Scores().GetScore(), before + 3);
    EXPECT_EQ(Runner().scoredZ, scored + 3.0f);
    EXPECT_EQ(Remaining(), std::to_string(550 - before - 3));
}

TEST_F(RunnerRules, TheCourseGrowsAheadOfTheCameraWhileRunning) {
    Running();
    Body().SetVelocity({0.0f, 0.0f, 8.0f});
    // It passes through everything and nothing it meets counts.
    RunnerBlock().power = -1;
    RunnerBlock().gameObject().GetComponent<engine::CapsuleCollider>()->isTrigger = true;
    Seconds(4.0f);
    EXPECT_GT(Pc().followCamera->transform().Position().z, 10.0f);
    EXPECT_GE(Runner().nextSegmentZ - Pc().followCamera->transform().Position().z, 25.0f);
}

}  // namespace
