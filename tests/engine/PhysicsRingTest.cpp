// A runner-sized box against a spinning concave ring, at the speeds the runner mode uses and well beyond.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/media/MeshBuilder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kRingScale = 4.0f;             // the course scales its rings by 3 to 4.5
constexpr float kInner = 0.9f, kOuter = 1.0f;  // walls 0.4 thick after scaling

// Spins its object about y, the way the course's ring rotators do, by setting the transform each frame.
class Spin : public Component {
public:
    float degreesPerSecond = 135.0f;
    void Update() override { transform().Rotate({0.0f, degreesPerSecond * Time::DeltaTime(), 0.0f}); }
};

// Holds the runner's speed, as the runner mode's per-frame clamp does.
class HoldSpeed : public Component {
public:
    float speed = 0.0f;
    void FixedUpdate() override {
        auto* rb = gameObject().GetComponent<Rigidbody>();
        glm::vec3 v = rb->Velocity();
        float len = glm::length(v);
        if (len > 1e-4f) rb->SetVelocity(v / len * speed);
    }
};

struct Case {
    float speed;
    float runnerSize;
    bool kinematicRing;
    bool fromOutside;
};

std::string Describe(const Case& c) {
    return "speed " + std::to_string(c.speed) + " size " + std::to_string(c.runnerSize) +
           (c.kinematicRing ? " kinematic ring" : " static ring") + (c.fromOutside ? " from outside" : " from inside");
}

using RingCollision = PhysicsTest;

TEST_F(RingCollision, ARunnerIsDeflectedByASpinningRingAndNeverPassesThrough) {
    const Case cases[] = {
        {8, 1.0f, false, false},  {15, 1.0f, false, false}, {25, 1.0f, false, false}, {40, 1.0f, false, false},
        {15, 0.5f, false, false}, {40, 0.5f, false, false}, {15, 2.0f, false, false}, {15, 1.0f, true, false},
        {40, 0.5f, true, false},  {15, 1.0f, false, true},  {40, 0.5f, false, true},  {25, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        auto mesh = MeshBuilder::RingArc(kInner, kOuter, 1.0f, 360.0f);
        SceneObject& ring = CreateObject("ring");
        ring.transform().SetLocalScale({kRingScale, 1.0f, kRingScale});
        ring.AddComponent<MeshCollider>(mesh);
        ring.AddComponent<Spin>();
        if (c.kinematicRing) ring.AddComponent<Rigidbody>().SetIsKinematic(true);

        const float half = c.runnerSize * 0.5f;
        const float innerWall = kInner * kRingScale, outerWall = kOuter * kRingScale;
        glm::vec3 start = c.fromOutside ? glm::vec3(0.3f, 0.0f, -outerWall - 6.0f) : glm::vec3(0.3f, 0.0f, 0.0f);
        SceneObject& runner = DynamicBox("runner", start, glm::vec3(c.runnerSize));
        auto& rb = *runner.GetComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                          RigidbodyConstraints::FreezeRotationZ);
        rb.SetMaxAngularVelocity(5.0f);
        rb.SetVelocity({0.0f, 0.0f, c.speed});
        runner.AddComponent<HoldSpeed>().speed = c.speed;
        auto& log = runner.AddComponent<ContactLog>();

        float worst = 0.0f;
        for (int frame = 0; frame < 180; ++frame) {  // three seconds at 60 frames per second
            E().Step(1.0f / 60.0f);
            glm::vec3 p = runner.transform().Position();
            float r = std::sqrt(p.x * p.x + p.z * p.z);
            if (c.fromOutside) {
                // Its centre can never come inside the outer wall without passing it.
                worst = std::max(worst, outerWall - r);
            } else {
                worst = std::max(worst, r + half - innerWall);
            }
        }
        EXPECT_GE(log.Count("enter:ring"), 1) << Describe(c);
        // A little overlap at the moment of impact is resolved; a tunnelled runner would be metres off.
        EXPECT_LT(worst, 0.25f) << Describe(c);
        EXPECT_NEAR(runner.transform().Position().y, 0.0f, 1e-4f) << Describe(c);
    }
}

}  // namespace

namespace {

// A course reuses a few ring meshes for every segment: each is cooked once, ahead of its first collider when
// asked, and the cooked data stays while the mesh lives, through colliders coming and going and engine resets.
TEST_F(RingCollision, AMeshIsCookedOnceWhileItLivesAndForgottenWhenItGoes) {
    auto& cache = MeshShapeCache::Shared();
    cache.Clear();
    auto mesh = MeshBuilder::RingArc(kInner, kOuter, 1.0f, 360.0f);
    Physics::PrepareMesh(mesh);
    ASSERT_EQ(cache.Size(), 1u);
    auto cooked = cache.Get(mesh);
    for (int round = 0; round < 2; ++round) {
        SceneObject& ring = CreateObject("ring");
        ring.AddComponent<MeshCollider>(mesh);
        Frames(2);
        Destroy(&ring);
        Frames(1);
        Engine::Reset();
        EXPECT_EQ(cache.Get(mesh), cooked) << "round " << round << ": not cooked again";
    }
    std::weak_ptr<const CookedMesh> gone = cooked;
    cooked.reset();
    mesh.reset();
    auto other = MeshBuilder::Box(glm::vec3(1.0f));
    Physics::PrepareMesh(other);
    EXPECT_EQ(cache.Size(), 1u) << "the dropped mesh's entry is forgotten";
    EXPECT_TRUE(gone.expired());
}

}  // namespace
