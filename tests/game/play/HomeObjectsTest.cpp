// The home screen's decorations: the wanderer keeps to its box and turns at its walls, the random mesh, and the
// animator settings applied once.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Animator.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "game/play/AnimatorSetClip.h"
#include "game/play/GameHomeWander.h"
#include "game/play/MeshRandomSelector.h"
#include "support/EngineFixture.h"

namespace {

using QarvGame::GameHomeWander;
using QarvGamePlugin::AnimatorClipInfo;
using QarvGamePlugin::AnimatorSetClip;

constexpr float kDt = 1.0f / 60.0f;

class HomeObjects : public EngineTest {
protected:
    GameHomeWander& Wanderer(glm::vec3 at, glm::vec3 range, float speed, float wanderTime) {
        auto& parent = engine::CreateObject("Room");
        // The parent sits 5 off on x so that local and world positions differ: the box spans -2 to
        // 2 locally but 3 to 7 in the world. A wanderer that mixed up the two spaces would leave
        // its bounds.
        parent.transform().SetPosition({5, 0, 0});
        auto& o = engine::CreateObject("Fish", &parent);
        o.transform().SetLocalPosition(at);
        auto& w = o.AddComponent<GameHomeWander>();
        w.boundsMin = {-2, -1, -3};
        w.boundsMax = {2, 1, 3};
        w.directionRange = range;
        w.speed = speed;
        w.wanderTime = wanderTime;
        return w;
    }
};

TEST_F(HomeObjects, AWandererStaysInItsBoxAndMovesAtItsSpeedBetweenTurns) {
    auto& w = Wanderer({0, 0, 0}, {1, 1, 1}, 3.0f, 0.7f);
    glm::vec3 last = w.transform().LocalPosition();
    int moves = 0, turningFrames = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        // The state is read before and after the frame, because a frame that switches between
        // moving and turning may contain a step; only frames that turn throughout must stand
        // still.
        int stateBefore = w.wanderState;
        Frames(1, kDt);
        glm::vec3 p = w.transform().LocalPosition();
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(p[axis], w.boundsMin[axis]) << "frame " << frame;
            ASSERT_LE(p[axis], w.boundsMax[axis]) << "frame " << frame;
        }
        if (stateBefore == GameHomeWander::kTurning && w.wanderState == GameHomeWander::kTurning) {
            EXPECT_EQ(p, last) << "a turning wanderer moved, frame " << frame;
            ++turningFrames;
        }
        float step = glm::length(p - last);
        // At speed 3 a frame covers at most 3/60 = 0.05; the extra 1e-4 absorbs rounding. Only an
        // upper bound holds, since a wall can cut a step short.
        EXPECT_LE(step, 3.0f * kDt + 1e-4f) << "frame " << frame;
        if (step > 0) ++moves;
        last = p;
    }
    // Lower bounds, as the length of a turn varies. They also prove that both states occurred in
    // the 1200 frames, so the checks in the loop were not skipped.
    EXPECT_GT(moves, 400);
    EXPECT_GT(turningFrames, 30);
    EXPECT_NEAR(glm::length(w.velocity), 3.0f, 1e-3f);
}

TEST_F(HomeObjects, AWandererAtItsWallIsPutOnItTurnsBackAndPausesForTheTurn) {
    // Zero speed and zero range keep it 0.01 short of the wall until the test sets a velocity, and
    // a wander time of 100 s far outlasts the 74 frames run here.
    auto& w = Wanderer({1.99f, 0, 0}, {0, 0, 0}, 0.0f, 100.0f);
    Frames(1, kDt);  // the first frame picks a direction (none: the range is zero) and turns
    // 40 frames are about 0.67 s, longer than the longest turn of 0.5 s, so the first turn is
    // over.
    Frames(40, kDt);
    ASSERT_EQ(w.wanderState, GameHomeWander::kMoving);
    // 6/60 = 0.1 a frame takes x from 1.99 to 2.09, past the wall at 2: it is put back on 2.0 and
    // the x velocity flips to -6.
    w.velocity = {6, 0, 0};
    w.turnVelocity = {6, 0, 0};
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(w.transform().LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(w.velocity.x, -6.0f);
    EXPECT_EQ(w.wanderState, GameHomeWander::kTurning);
    // It faces its new way: -x of its parent's space.
    Frames(30, kDt);
    glm::vec3 forward = w.transform().Forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-3f);
    // The turn lasts 0.25 to 0.5 s, then it moves on.
    Frames(1, kDt);
    EXPECT_EQ(w.wanderState, GameHomeWander::kMoving);
    Frames(1, kDt);
    EXPECT_LT(w.transform().LocalPosition().x, 2.0f);
}

TEST_F(HomeObjects, AZeroDirectionDrawStandsStillInsteadOfGoingNowhere) {
    // Normalizing a zero vector would give NaN, which would then spread to position and rotation.
    // Two seconds with a wander time of 0.1 s leave room for several draws.
    auto& w = Wanderer({0.5f, 0.5f, 0.5f}, {0, 0, 0}, 2.0f, 0.1f);
    Frames(120, kDt);
    EXPECT_EQ(w.velocity, glm::vec3(0.0f));
    EXPECT_EQ(w.transform().LocalPosition(), glm::vec3(0.5f));
    EXPECT_FALSE(std::isnan(w.transform().Forward().x));
}

TEST_F(HomeObjects, ARandomMeshSelectorPicksOneOfItsMeshesWhenItWakes) {
    std::vector<std::shared_ptr<engine::Mesh>> meshes = {engine::MeshBuilder::Box(glm::vec3(1)),
                                                         engine::MeshBuilder::Sphere(1, 8, 6),
                                                         engine::MeshBuilder::Cylinder(1, 1, 8)};
    // Raw pointers are enough as identities, because the vector above keeps all three meshes
    // alive.
    std::set<const engine::Mesh*> seen;
    // If each mesh is equally likely, 40 draws miss one of the three with a chance of less than
    // one in a million.
    for (int i = 0; i < 40; ++i) {
        auto& o = engine::CreateObject("Rock");
        auto& filter = o.AddComponent<engine::MeshFilter>();
        o.SetActive(false);  // the meshes are in place before it wakes, as in a scene
        o.AddComponent<QarvGame::MeshRandomSelector>().meshes = meshes;
        o.SetActive(true);
        seen.insert(filter.sharedMesh.get());
    }
    EXPECT_EQ(seen.size(), 3u);
    for (const auto* m : seen) EXPECT_TRUE(m == meshes[0].get() || m == meshes[1].get() || m == meshes[2].get());
    // No meshes, or no filter: nothing changes, nothing breaks.
    auto& bare = engine::CreateObject("Bare");
    bare.AddComponent<QarvGame::MeshRandomSelector>().meshes = meshes;
    auto& empty = engine::CreateObject("Empty");
    auto& kept = empty.AddComponent<engine::MeshFilter>(meshes[0]);
    empty.AddComponent<QarvGame::MeshRandomSelector>();
    EXPECT_EQ(kept.sharedMesh, meshes[0]);
}

TEST_F(HomeObjects, AnimatorSettingsApplyByTypeOnceAndTheComponentGoes) {
    auto& o = engine::CreateObject("Figure");
    auto& animator = o.AddComponent<engine::Animator>();
    animator.AddClip({"Idle", 2.0f, true, {{0, {0, 0, 0}}, {2, {0, 1, 0}}}});
    animator.AddClip({"Wave", 1.0f, true, {{0, {0, 0, 0}}, {1, {1, 0, 0}}}});
    animator.Play("Idle");
    auto& settings = o.AddComponent<AnimatorSetClip>();
    // Each entry is a name, a value and a type. Type 0 fades to a state over that fraction of its
    // length, 1 sets a trigger, 2 a bool (0 is true here, -1 false), 3 a float and 4 an integer.
    // Types 7 and -1 are outside the range and must leave no parameter behind.
    settings.clipList = {
        {"Wave", 0.5f, 0},  {"Jump", 0, 1},     {"Happy", 0, 2},   {"Sad", -1, 2},
        {"Speed", 1.5f, 3}, {"Pose", -2.9f, 4}, {"Ignored", 1, 7}, {"Ignored2", 1, -1},
    };
    Frames(1, kDt);
    EXPECT_EQ(animator.CurrentState(), "Wave");
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.PreviousState(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet("Jump"));
    EXPECT_TRUE(animator.GetBool("Happy"));
    EXPECT_FALSE(animator.GetBool("Sad"));
    // A bool that was never set might read false as well, so the parameter's existence is checked
    // too.
    EXPECT_TRUE(animator.HasParameter("Sad"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    // -2.9 is cut toward zero; rounding down would give -3.
    EXPECT_EQ(animator.GetInteger("Pose"), -2);
    EXPECT_FALSE(animator.HasParameter("Ignored"));
    EXPECT_FALSE(animator.HasParameter("Ignored2"));
    EXPECT_EQ(o.GetComponent<AnimatorSetClip>(), nullptr);
    // The fade takes half of the wave's one-second length.
    Frames(28, kDt);
    // 0.5 of one second is 30 frames. The first frame and these 28 stay below that, and two more
    // pass it.
    EXPECT_TRUE(animator.IsInTransition());
    Frames(2, kDt);
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(HomeObjects, AnimatorSettingsWithoutAnAnimatorApplyNothingAndStay) {
    auto& o = engine::CreateObject("Statue");
    o.AddComponent<AnimatorSetClip>().clipList = {{"Speed", 2, 3}};
    // With an animator the component is gone after one frame; here it must survive three.
    Frames(3, kDt);
    EXPECT_NE(o.GetComponent<AnimatorSetClip>(), nullptr);
}

}  // namespace
