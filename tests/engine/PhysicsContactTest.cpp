/*
 * Checks which touch reports reach which objects, and in what order, as bodies meet, part, are
 * destroyed, deactivated or rebuilt. Small listener components hear the collision callbacks;
 * ContactLog records them as strings such as "enter:floor", and the tests compare whole lists, so
 * an extra or missing report fails as surely as a wrong one. Listeners on one object are called in
 * the order they were added, and several tests depend on that order. The scenes use a floor with
 * its top at y = 0 and steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

using Contacts = PhysicsTest;

// Destroys its own object on the first touch.
class DieOnTouch : public Component {
public:
    void OnCollisionEnter(const Collision&) override { Destroy(&gameObject()); }
};

// Destroys the other object on the first touch.
class KillOther : public Component {
public:
    void OnCollisionEnter(const Collision& c) override { Destroy(c.gameObject()); }
};

// Keeps its body moving at a set velocity, as a game clamp would.
class Cruise : public Component {
public:
    glm::vec3 velocity{0.0f};
    // Setting the velocity again at each fixed step undoes whatever speed the last impact took
    // away.
    void FixedUpdate() override { gameObject().GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

// Counts every report any instance hears (it may be gone by the time the test looks).
class PreyEar : public Component {
public:
    // Shared by all instances and kept between tests, so a test must set it to zero before it
    // counts.
    static inline int heard = 0;
    void OnCollisionEnter(const Collision&) override { ++heard; }
    void OnCollisionExit(const Collision&) override { ++heard; }
};

TEST_F(Contacts, EnterAndExitReachBothObjectsOncePerTouch) {
    SceneObject& floor = StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& box = DynamicBox("box", {0, 2, 0});
    auto& floorLog = floor.AddComponent<ContactLog>();
    auto& boxLog = box.AddComponent<ContactLog>();
    auto& boxLog2 = box.AddComponent<ContactLog>();  // every component of the object hears

    Steps(150);  // falls, lands and rests for a good while
    // Resting contact lasts for many steps but gives a single enter; comparing the whole list also
    // rules out a stray exit from a small bounce.
    EXPECT_EQ(boxLog.events, std::vector<std::string>{"enter:floor"});
    EXPECT_EQ(boxLog2.events, std::vector<std::string>{"enter:floor"});
    EXPECT_EQ(floorLog.events, std::vector<std::string>{"enter:box"});

    // The records face their receivers: normals from the other side towards them, velocities relative to them.
    ASSERT_EQ(boxLog.enters.size(), 1u);
    const Collision& forBox = boxLog.enters[0];
    ASSERT_GT(forBox.ContactCount(), 0);
    EXPECT_GT(forBox.contacts[0].normal.y, 0.99f);
    // The box drops 1.5 m from y = 2 to y = 0.5 and lands at about sqrt(2 * 9.81 * 1.5) = 5.4 m/s.
    // Seen from the box, the floor approaches upwards, hence the positive sign; the floor's own
    // record has it negative.
    EXPECT_GT(forBox.relativeVelocity.y, 4.0f) << "the floor comes up at the falling box";
    EXPECT_EQ(forBox.collider.Get(), floor.GetComponent<Collider>());
    // The floor has a collider but no Rigidbody, so the record names no body for it.
    EXPECT_EQ(forBox.rigidbody.Get(), nullptr);
    const Collision& forFloor = floorLog.enters[0];
    EXPECT_LT(forFloor.contacts[0].normal.y, -0.99f);
    EXPECT_LT(forFloor.relativeVelocity.y, -4.0f);
    EXPECT_EQ(forFloor.rigidbody.Get(), box.GetComponent<Rigidbody>());

    // Moving the box away by its transform ends the touch: the next step reports the exit to both
    // sides, and the later landing counts as a new touch.
    box.transform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(boxLog.events, (std::vector<std::string>{"enter:floor", "exit:floor"}));
    EXPECT_EQ(floorLog.events, (std::vector<std::string>{"enter:box", "exit:box"}));
    Steps(150);
    EXPECT_EQ(boxLog.events, (std::vector<std::string>{"enter:floor", "exit:floor", "enter:floor"}));
    EXPECT_EQ(floorLog.Count("enter:box"), 2);
}

TEST_F(Contacts, TriggersReportOverlapsAndNoContact) {
    SceneObject& gate = StaticBox("gate", {0, 0, 5}, {4, 4, 1});
    gate.GetComponent<Collider>()->isTrigger = true;
    auto& gateLog = gate.AddComponent<ContactLog>();
    SceneObject& ball = CreateObject("ball");
    ball.AddComponent<SphereCollider>(0.5f);
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({0, 0, 5});
    auto& ballLog = ball.AddComponent<ContactLog>();

    // The gate fills z from 4.5 to 5.5, so the ball of radius 0.5 overlaps it while its centre is
    // between 4 and 6. At 5 m/s that lasts from 0.8 s to 1.2 s, and after three seconds the ball
    // is at z = 15.
    Steps(150);  // three seconds: through the gate and well past it
    EXPECT_EQ(ballLog.events, (std::vector<std::string>{"trigger-enter:gate", "trigger-exit:gate"}));
    EXPECT_EQ(gateLog.events, (std::vector<std::string>{"trigger-enter:ball", "trigger-exit:ball"}));
    EXPECT_NEAR(rb.Velocity().z, 5.0f, 1e-4f) << "a trigger does not stop what passes";
    EXPECT_GT(ball.transform().Position().z, 10.0f);
}

// A trigger on a kinematic body does report static colliders, whereas a solid kinematic collider
// against a static one reports nothing.
TEST_F(Contacts, ATriggerCarriedByABodyMeetsStaticColliders) {
    StaticBox("wall", {0, 0, 5}, {4, 4, 1});
    SceneObject& probe = CreateObject("probe");
    auto& trigger = probe.AddComponent<SphereCollider>(0.5f);
    trigger.isTrigger = true;
    auto& rb = probe.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    auto& log = probe.AddComponent<ContactLog>();
    // Ten metres in steps of 0.1 m; the sphere overlaps the wall only while its centre is between
    // z = 4 and z = 6.
    for (int i = 0; i < 100; ++i) {
        probe.transform().Translate({0, 0, 0.1f});
        Steps(1);
    }
    EXPECT_EQ(log.events, (std::vector<std::string>{"trigger-enter:wall", "trigger-exit:wall"}));
}

TEST_F(Contacts, ADestroyedBodyReportsNothingFurther) {
    SceneObject& floor = StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& floorLog = floor.AddComponent<ContactLog>();
    SceneObject& doomed = DynamicBox("doomed", {0, 1, 0});
    // Added before PreyEar, so the object is already destroyed when PreyEar's turn comes in the
    // same report.
    doomed.AddComponent<DieOnTouch>();
    PreyEar::heard = 0;
    doomed.AddComponent<PreyEar>();
    // The reference tests false once the object is gone, so the outcome can be checked without
    // touching the object itself.
    Ref<SceneObject> doomedRef(&doomed);

    Steps(60);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(PreyEar::heard, 0) << "its own later components hear nothing once it is destroyed";
    // The floor was told of the touch that happened, and of nothing after it.
    EXPECT_EQ(floorLog.events, std::vector<std::string>{"enter:doomed"});

    // Destroyed while resting on the floor: no exit to either side.
    SceneObject& resting = DynamicBox("resting", {3, 0.5f, 0});
    auto& restingLog = resting.AddComponent<ContactLog>();
    Steps(30);
    ASSERT_EQ(restingLog.events, std::vector<std::string>{"enter:floor"});
    Destroy(&resting);
    Steps(30);
    EXPECT_EQ(floorLog.events, (std::vector<std::string>{"enter:doomed", "enter:resting"}));
    // The pair must be dropped along with the body, not merely go unreported.
    EXPECT_EQ(PhysicsWorld::Get().TouchingPairCount(), 0);
}

// The prey are 0.2 thick and stand at z = 2, 4 and 6, so the hunter's front, 0.5 ahead of its
// centre, meets them when that centre is near 1.4, 3.4 and 5.4. Cruise restores its speed after
// each impact, and 150 steps are more than enough to reach the last one.
TEST_F(Contacts, AnObjectDestroyedByAnEarlierHandlerHearsNothing) {
    SceneObject& hunter = DynamicBox("hunter", {0, 0, 0});
    hunter.GetComponent<Rigidbody>()->SetUseGravity(false);
    hunter.AddComponent<Cruise>().velocity = {0, 0, 5};
    hunter.AddComponent<KillOther>();
    auto& hunterLog = hunter.AddComponent<ContactLog>();
    // Several prey in a row: each is met, destroyed at its first touch, and never reports.
    PreyEar::heard = 0;
    for (int i = 0; i < 3; ++i) {
        SceneObject& prey =
            StaticBox("prey" + std::to_string(i), {0, 0, 2.0f + 2.0f * static_cast<float>(i)}, {1, 1, 0.2f});
        prey.AddComponent<PreyEar>();
    }
    // The hunter's components run in order: KillOther before ContactLog, so the log still hears the touch.
    Steps(150);
    EXPECT_EQ(hunterLog.events, (std::vector<std::string>{"enter:prey0", "enter:prey1", "enter:prey2"}));
    EXPECT_EQ(PreyEar::heard, 0);
}

// Deactivation ends the touch without an exit on either side, so coming back gives a second enter
// directly after the first. Code that pairs enters with exits has to allow for this.
TEST_F(Contacts, InactiveObjectsReportNothingAndTouchAgainWhenBack) {
    SceneObject& floor = StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& floorLog = floor.AddComponent<ContactLog>();
    SceneObject& box = DynamicBox("box", {0, 0.5f, 0});
    auto& boxLog = box.AddComponent<ContactLog>();
    Steps(20);
    box.SetActive(false);
    Steps(20);
    EXPECT_EQ(floorLog.events, std::vector<std::string>{"enter:box"});
    box.SetActive(true);
    Steps(20);
    EXPECT_EQ(boxLog.events, (std::vector<std::string>{"enter:floor", "enter:floor"}));
    EXPECT_EQ(floorLog.events, (std::vector<std::string>{"enter:box", "enter:box"}));
}

// Mass, scale, constraints and collider size are each changed during contact. The box only grows,
// to 1.2 and then 1.1 * 1.2 = 1.32 across, so it never really leaves the floor and any exit or
// second enter would come from the rebuild.
TEST_F(Contacts, ChangingABodysSettingsKeepsItsTouches) {
    SceneObject& floor = StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& floorLog = floor.AddComponent<ContactLog>();
    SceneObject& box = DynamicBox("box", {0, 0.5f, 0});
    auto& rb = *box.GetComponent<Rigidbody>();
    Steps(20);
    rb.SetMass(3.0f);
    Steps(5);
    box.transform().SetLocalScale(glm::vec3(1.2f));
    Steps(5);
    rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
    box.GetComponent<BoxCollider>()->size = glm::vec3(1.1f);
    Steps(20);
    EXPECT_EQ(floorLog.events, std::vector<std::string>{"enter:box"}) << "rebuilding the body is not a new touch";
}

TEST_F(Contacts, StaticAndKinematicCollidersDoNotReportAgainstEachOther) {
    SceneObject& floor = StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& floorLog = floor.AddComponent<ContactLog>();
    // At y = 0.4 the box reaches 0.1 m into the floor, so the two do overlap and the silence is
    // not due to distance.
    SceneObject& k = DynamicBox("kinematic", {0, 0.4f, 0});
    k.GetComponent<Rigidbody>()->SetIsKinematic(true);
    Steps(20);
    EXPECT_TRUE(floorLog.events.empty());
}

TEST_F(Contacts, ABodyWithSeveralCollidersReportsPerCollider) {
    StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& cart = CreateObject("cart");
    cart.transform().SetPosition({0, 1, 0});
    // The only body is on the cart, which has no collider of its own; the wheels on its children
    // supply the shape.
    cart.AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        SceneObject& wheel = CreateObject(x < 0 ? "left" : "right", &cart);
        wheel.transform().SetLocalPosition({x, 0, 0});
        wheel.AddComponent<BoxCollider>(glm::vec3(0.5f));
    }
    auto& log = cart.AddComponent<ContactLog>();
    Steps(100);
    // Each wheel touches the floor; the body's object hears both touches.
    EXPECT_EQ(log.Count("enter:floor"), 2);
    ASSERT_EQ(log.enters.size(), 2u);
    // Both records name the floor as the other side, so thisCollider is what tells the wheels
    // apart.
    EXPECT_NE(log.enters[0].thisCollider.Get(), log.enters[1].thisCollider.Get());
    // The wheels are 0.5 high and level with the cart's origin, which therefore rests at half of
    // that.
    EXPECT_NEAR(cart.transform().Position().y, 0.25f, 0.03f);
}

}  // namespace
