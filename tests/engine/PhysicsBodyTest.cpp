/*
 * Drives single rigidbodies through fixed 0.02 s steps and compares their pose and velocity with
 * values worked out by hand. Each test builds its scene with the box and object helpers, sets the
 * body up through its Rigidbody, advances time with Steps or E().Step, and then reads the
 * transform or body back. Forces, moves and teleports are requests that the following step
 * consumes, so what is asserted before and after a step matters. Tests that loop over a table of
 * cases reset the engine first, so that no body of the previous case is left in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/MeshBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

using RigidbodyMotion = PhysicsTest;

// Gravity stays on and there is no floor, so the y freeze has to hold against gravity, the upward
// force and the impact together. Only movement in x and z and spin about y are left free.
TEST_F(RigidbodyMotion, FrozenAxesKeepARunnerInItsPlaneSpinningAboutY) {
    // A tilted block ahead would lift and tip a free body; the freezes must hold through the impact.
    SceneObject& ramp = StaticBox("ramp", {0.3f, -0.4f, 6.0f}, {4.0f, 1.0f, 1.0f});
    // Turned about all three axes, so that the contact pushes the runner along directions and
    // spins it about axes that are frozen.
    ramp.transform().SetEulerAngles({-35.0f, 20.0f, 25.0f});
    SceneObject& runner = DynamicBox("runner", {0, 0, 0});
    auto& rb = *runner.GetComponent<Rigidbody>();
    rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                      RigidbodyConstraints::FreezeRotationZ);
    rb.SetMaxAngularVelocity(5.0f);
    auto& log = runner.AddComponent<ContactLog>();

    float maxSpin = 0.0f;
    for (int i = 0; i < 150; ++i) {
        rb.AddForce({0.0f, 30.0f, 40.0f});
        // Torque is applied about the frozen x and z axes as well; only the y part may show up as
        // spin.
        rb.AddTorque({20.0f, 60.0f, -20.0f});
        Steps(1);
        glm::vec3 p = runner.transform().Position();
        glm::quat q = runner.transform().Rotation();
        glm::vec3 w = rb.AngularVelocity();
        ASSERT_NEAR(p.y, 0.0f, 1e-5f) << "step " << i;
        ASSERT_NEAR(q.x, 0.0f, 1e-5f) << "step " << i;
        ASSERT_NEAR(q.z, 0.0f, 1e-5f) << "step " << i;
        // The frozen spin components must be exactly zero, while the pose above is allowed a small
        // rounding error.
        ASSERT_EQ(w.x, 0.0f) << "step " << i;
        ASSERT_EQ(w.z, 0.0f) << "step " << i;
        ASSERT_LE(glm::length(w), 5.0f + 1e-4f) << "step " << i;
        maxSpin = std::max(maxSpin, std::abs(w.y));
    }
    EXPECT_GT(maxSpin, 4.9f);  // it did spin, up to the limit
    // The spinning box may bounce off and touch again; every touch is one enter followed by one exit.
    ASSERT_GE(log.Count("enter:ramp"), 1);
    // Even entries must be enters and odd ones exits. A doubled enter or a lost exit would shift
    // the sequence and fail here.
    for (size_t i = 0; i < log.events.size(); ++i)
        EXPECT_EQ(log.events[i], i % 2 == 0 ? "enter:ramp" : "exit:ramp") << "event " << i;
    EXPECT_GT(runner.transform().Position().z, 3.0f);
}

TEST_F(RigidbodyMotion, MaxAngularVelocityIsHeldAfterEachStep) {
    SceneObject& o = DynamicBox("spinner", {0, 0, 0});
    auto& rb = *o.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetMaxAngularVelocity(5.0f);
    // The length is sqrt(9 + 1600), about 40.1, so holding it to 5 scales the vector to roughly
    // (0.37, 4.99, 0). Limiting each axis by itself would give (3, 5, 0), whose direction has x
    // near 0.51 instead of the expected 0.075.
    rb.SetAngularVelocity({3.0f, 40.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(glm::length(rb.AngularVelocity()), 5.0f, 1e-4f);
    glm::vec3 dir = glm::normalize(rb.AngularVelocity());
    EXPECT_NEAR(dir.x, 3.0f / std::sqrt(9.0f + 1600.0f), 1e-2f);  // clamped in length, not in direction
}

// With a step of 0.02 s, a mass of 2 and an input of 100, Force gives 100 * 0.02 / 2 = 1 m/s and
// Acceleration, which ignores mass, gives 2 m/s. With an input of 10, Impulse divides by mass only
// and gives 5 m/s, and VelocityChange gives the full 10 m/s.
TEST_F(RigidbodyMotion, ForceModesChangeVelocityAtTheNextStep) {
    struct Case {
        ForceMode mode;
        float mass;
        glm::vec3 input;
        glm::vec3 velocityAfterStep;
    };
    const float dt = Time::kFixedDeltaTime;
    const Case cases[] = {
        {ForceMode::Force, 2.0f, {0, 0, 100}, {0, 0, 100 * dt / 2}},
        {ForceMode::Acceleration, 2.0f, {0, 0, 100}, {0, 0, 100 * dt}},
        {ForceMode::Impulse, 2.0f, {0, 0, 10}, {0, 0, 5}},
        {ForceMode::VelocityChange, 2.0f, {0, 0, 10}, {0, 0, 10}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        SceneObject& o = DynamicBox("b", {0, 0, 0});
        auto& rb = *o.GetComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetMass(c.mass);
        rb.SetAngularDrag(0.0f);
        rb.AddForce(c.input, c.mode);
        EXPECT_EQ(rb.Velocity(), glm::vec3(0.0f)) << "mode " << static_cast<int>(c.mode) << ": applied before the step";
        Steps(1);
        EXPECT_NEAR(rb.Velocity().z, c.velocityAfterStep.z, 1e-4f) << "mode " << static_cast<int>(c.mode);
        // The second step adds no force, so an input that was not cleared after the first would
        // double the velocity here.
        Steps(1);
        EXPECT_NEAR(rb.Velocity().z, c.velocityAfterStep.z, 1e-4f)
            << "mode " << static_cast<int>(c.mode) << ": a force acts over one step only";
    }
}

TEST_F(RigidbodyMotion, AForceAddedBetweenStepsWaitsForTheNextStep) {
    SceneObject& o = DynamicBox("b", {0, 0, 0});
    auto& rb = *o.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    Steps(1);
    rb.AddForce({0, 0, 50});
    E().Step(0.005f);  // a frame without a fixed step
    EXPECT_EQ(rb.Velocity().z, 0.0f);
    // The two frames add up to 0.005 + 0.015 = 0.02 s, which completes one fixed step. The force
    // has been kept until then and acts for that whole step: 50 * 0.02 = 1 m/s.
    E().Step(0.015f);
    EXPECT_NEAR(rb.Velocity().z, 50.0f * Time::kFixedDeltaTime, 1e-4f);
}

TEST_F(RigidbodyMotion, DragSlowsAndGravityPulls) {
    SceneObject& falling = DynamicBox("falling", {0, 0, 0});
    SceneObject& floating = DynamicBox("floating", {5, 0, 0});
    floating.GetComponent<Rigidbody>()->SetUseGravity(false);
    floating.GetComponent<Rigidbody>()->SetDrag(2.0f);
    floating.GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    Steps(50);  // one second
    EXPECT_NEAR(falling.GetComponent<Rigidbody>()->Velocity().y, -9.81f, 1e-3f);
    // Velocity is updated before position, so step k moves the body by 9.81 * 0.02 * 0.02 * k.
    // Over 50 steps the sum is 9.81 * 0.0004 * 1275, about 5.003 m, slightly more than the 4.905 m
    // of continuous fall; the factor 1.02 accounts for that.
    EXPECT_NEAR(falling.transform().Position().y, -0.5f * 9.81f * (1.0f + 0.02f), 0.02f);
    // Each step divides the velocity by 1 + drag * dt = 1.04, and after 50 steps 10 m/s has
    // dropped to about 1.41 m/s. Continuous decay, 10 * exp(-2), would give 1.35 and miss the
    // tolerance.
    float expected = 10.0f * std::pow(1.0f / (1.0f + 2.0f * 0.02f), 50.0f);
    EXPECT_NEAR(floating.GetComponent<Rigidbody>()->Velocity().z, expected, 1e-3f);
    EXPECT_EQ(floating.transform().Position().y, 0.0f);
}

TEST_F(RigidbodyMotion, CodeMovesTeleportDynamicBodiesAndKinematicBodiesPush) {
    SceneObject& ball = CreateObject("ball");
    ball.AddComponent<SphereCollider>(0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({1, 0, 0});
    Steps(1);
    ball.transform().SetPosition({0, 20, 0});
    Steps(1);
    EXPECT_NEAR(ball.transform().Position().y, 20.0f, 1e-5f);
    EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";

    // A kinematic paddle moved by its transform pushes the ball it runs into.
    SceneObject& paddle = DynamicBox("paddle", {-2, 20, 0}, {1, 3, 3});
    paddle.GetComponent<Rigidbody>()->SetIsKinematic(true);
    // The ball has drifted during the first half, so it is stopped and put back in the paddle's
    // path.
    rb.SetVelocity({0, 0, 0});
    ball.transform().SetPosition({0, 20, 0});
    // The gap between paddle face and ball is 1 m, closed in about ten steps of 0.1 m. The other
    // thirty steps push the ball.
    for (int i = 0; i < 40; ++i) {
        paddle.transform().Translate({0.1f, 0, 0});  // 5 m/s
        Steps(1);
    }
    EXPECT_GT(rb.Velocity().x, 3.0f);
    // In contact the centres are 0.5 + 0.5 = 1 m apart; 0.9 leaves room for slight overlap. A ball
    // that was passed through would be behind the paddle.
    EXPECT_GT(ball.transform().Position().x, paddle.transform().Position().x + 0.9f);
}

TEST_F(RigidbodyMotion, MovePositionOfAKinematicBodyArrivesAfterOneStep) {
    SceneObject& o = DynamicBox("k", {0, 0, 0});
    auto& rb = *o.GetComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    Steps(1);
    rb.MovePosition({0, 0, 0.1f});
    // MovePosition only sets a target: the transform stays put until a step carries it out.
    EXPECT_EQ(o.transform().Position().z, 0.0f);
    Steps(1);
    EXPECT_NEAR(o.transform().Position().z, 0.1f, 1e-6f);
    // 0.1 m covered in one step of 0.02 s is 5 m/s.
    EXPECT_NEAR(rb.Velocity().z, 5.0f, 1e-3f) << "the move gives the body its velocity";
}

TEST_F(RigidbodyMotion, SleepingBodiesStayUntilWoken) {
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& o = DynamicBox("box", {0, 0.5f, 0});
    auto& rb = *o.GetComponent<Rigidbody>();
    Steps(5);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    Steps(20);
    EXPECT_TRUE(rb.IsSleeping());
    // Adding a force is enough to wake the body; no explicit wake call is made.
    rb.AddForce({0, 0, 500});
    Steps(1);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_GT(rb.Velocity().z, 0.0f);
}

TEST_F(RigidbodyMotion, CollidersOnChildObjectsMoveWithTheirBody) {
    SceneObject& root = CreateObject("root");
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    SceneObject& arm = CreateObject("arm", &root);
    arm.transform().SetLocalPosition({3, 0, 0});
    arm.AddComponent<BoxCollider>(glm::vec3(1.0f));
    rb.SetVelocity({0, 0, 1});
    Steps(50);
    EXPECT_NEAR(arm.transform().Position().z, 1.0f, 1e-3f);
    // The arm has no Rigidbody of its own, so its collider belongs to the one on its parent.
    EXPECT_EQ(arm.GetComponent<BoxCollider>()->AttachedRigidbody(), &rb);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(3, 5, 1), glm::vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.gameObject(), &arm);
    EXPECT_EQ(hit.rigidbody(), &rb);

    // Taken out from under the body, the arm's collider becomes static where it is.
    arm.SetParent(nullptr);
    // The root travels another 0.2 m in these ten steps. An arm still tied to it would end at z =
    // 1.2 instead of 1.0.
    Steps(10);
    EXPECT_EQ(arm.GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    EXPECT_NEAR(arm.transform().Position().z, 1.0f, 1e-3f);
}

TEST_F(RigidbodyMotion, DeactivatedObjectsLeaveTheWorldAndComeBack) {
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& o = DynamicBox("box", {0, 3, 0});
    Steps(1);
    int withBox = PhysicsWorld::Get().BodyCount();
    o.SetActive(false);
    // Read without a step in between: deactivation takes the body out of the world at once.
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), withBox - 1);
    Steps(100);
    EXPECT_GT(o.transform().Position().y, 2.9f) << "an inactive body does not fall";
    o.SetActive(true);
    Steps(100);
    EXPECT_NEAR(o.transform().Position().y, 0.5f, 0.05f);
    Destroy(&o);
    Steps(1);
    EXPECT_EQ(PhysicsWorld::Get().BodyCount(), withBox - 1);
}

// The floor's top is at y = 0, so the resting height is the distance from the object's origin down
// to the lowest point of its shape. The box of height 2 with its centre raised by 0.5 reaches down
// to 0.5 - 1 = -0.5 and rests at 0.5. The capsule along z keeps its length, but the y scale of 3
// widens its radius to 0.5 * 3 = 1.5.
TEST_F(RigidbodyMotion, EachShapeRestsAtItsSize) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> add;
        glm::vec3 scale;
        float restingY;
    };
    const Case cases[] = {
        {"box with centre",
         [](SceneObject& o) { o.AddComponent<BoxCollider>(glm::vec3(1, 2, 1), glm::vec3(0, 0.5f, 0)); },
         {1, 1, 1},
         0.5f},
        {"scaled sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>(0.5f); }, {2, 2, 2}, 1.0f},
        {"upright capsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f, 1); }, {1, 1, 1}, 1.5f},
        {"lying capsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f, 0); }, {1, 1, 1}, 0.5f},
        {"capsule along z, scaled",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f, 2); },
         {1, 3, 1},
         1.5f},
        {"convex mesh",
         [](SceneObject& o) { o.AddComponent<MeshCollider>(MeshBuilder::Box(glm::vec3(2.0f)), true); },
         {1, 1, 1},
         1.0f},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        StaticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
        SceneObject& o = CreateObject(c.name);
        o.transform().SetPosition({0, 4, 0});
        o.transform().SetLocalScale(c.scale);
        c.add(o);
        // Without the frozen rotation the upright capsule could topple and rest on its side, at
        // 0.5 instead of 1.5.
        o.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
        Steps(150);
        EXPECT_NEAR(o.transform().Position().y, c.restingY, 0.05f) << c.name;
    }
}

TEST_F(RigidbodyMotion, AConcaveMeshOnADynamicBodyCollidesAsItsHull) {
    StaticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& o = CreateObject("ring");
    o.transform().SetPosition({0, 3, 0});
    // The capture has to exist before the collider and body are added, or a message logged while
    // they are set up would be missed.
    log::ScopedLogCapture capture;
    o.AddComponent<MeshCollider>(MeshBuilder::RingArc(1.0f, 1.5f, 0.4f));
    o.AddComponent<Rigidbody>();
    Steps(150);
    // The ring is 0.4 tall around its origin, and filling its hole leaves that height unchanged,
    // so it rests at 0.2.
    EXPECT_NEAR(o.transform().Position().y, 0.2f, 0.05f);
    EXPECT_EQ(capture.Count("convex hull"), 1);
}

TEST_F(RigidbodyMotion, ScaleChangesResizeTheShape) {
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& o = DynamicBox("box", {0, 0.5f, 0});
    Steps(60);
    EXPECT_NEAR(o.transform().Position().y, 0.5f, 0.03f);
    // The box grows in place, so its lower half now reaches 0.5 m into the floor and the solver
    // has to lift it out.
    o.transform().SetLocalScale(glm::vec3(2.0f));
    Steps(100);
    EXPECT_NEAR(o.transform().Position().y, 1.0f, 0.03f) << "the doubled box rests on its larger half extent";
}

}  // namespace
