/*
 * Steps a transform tween frame by frame and checks the value it leaves on the transform together
 * with its per-channel state: active flag, target and time left. StartChannel sets that state, and
 * the frames after it move the value by frame time over time left until the flag clears. The tests
 * also cover angle wrapping, restarts during a move, a frame that overruns the end, and requests
 * that must be refused. A tween has to live through one frame before it accepts a move, which the
 * fixture's Make takes care of.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/uikit/TavikTransformTween.h"
#include "support/EngineFixture.h"

namespace {

class TransformTweenTest : public EngineTest {
protected:
    // A started tween on a child of a moved, turned and scaled parent, so world and local values differ.
    TavikTransformTween& Make() {
        auto& parent = engine::CreateObject("Parent");
        parent.transform().SetLocalPosition({100, 0, 0});
        parent.transform().SetLocalEulerAngles({0, 30, 0});
        auto& child = engine::CreateObject("Child", &parent);
        auto& t = child.AddComponent<TavikTransformTween>();
        Frames(1, 0.5f);  // starts it
        return t;
    }
};

void ExpectVec(glm::vec3 got, glm::vec3 want, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// The angle a reads as, folded into [0, 360).
float Degrees(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }

}  // namespace

// Every channel covers 1/4, then 1/3, then 1/2, then all of its remaining gap over four 0.5 s frames of a 2 s
// move: a straight walk from start to target, landing on it exactly.
TEST_F(TransformTweenTest, EveryChannelCoversItsShareOfTheGapPerFrame) {
    struct Case {
        int channel;
        glm::vec3 target;
        const char* name;
    };
    // The parent is turned about y alone and so are the angle targets, so x and z stay 0 and the
    // angles can be compared part by part.
    for (auto [channel, target, name] : {Case{TavikTransformTween::kWorldPosition, {140, 8, -20}, "world position"},
                                         Case{TavikTransformTween::kWorldEuler, {0, 110, 0}, "world angles"},
                                         Case{TavikTransformTween::kLocalScale, {3, 0.5f, 2}, "local scale"},
                                         Case{TavikTransformTween::kLocalPosition, {-40, 12, 6}, "local position"},
                                         Case{TavikTransformTween::kLocalEuler, {0, 80, 0}, "local angles"}}) {
        engine::Engine::Reset();
        auto& t = Make();
        glm::vec3 start = t.ChannelValue(channel);
        t.StartChannel(channel, target, 2.0f);
        EXPECT_TRUE(t.channelActive[channel]) << name;
        // Each share is the 0.5 s frame over the time left before it: 0.5/2, 0.5/1.5, 0.5/1 and
        // 0.5/0.5. A gap of 40 shrinks to 30, 20, 10 and 0, which are equal steps of 10.
        const float shares[] = {1.0f / 4, 1.0f / 3, 1.0f / 2, 1.0f};
        glm::vec3 before = start;
        for (int frame = 0; frame < 4; ++frame) {
            Frames(1, 0.5f);
            glm::vec3 now = t.ChannelValue(channel);
            ExpectVec(now, before + (target - before) * shares[frame], name);
            // The check above starts from the last measured value, so small errors could add up
            // unseen; this one holds each frame to the line from the start.
            ExpectVec(now, start + (target - start) * (static_cast<float>(frame + 1) / 4.0f), name);
            before = now;
        }
        EXPECT_FALSE(t.channelActive[channel]) << name;
        EXPECT_FLOAT_EQ(t.remainingTime[channel], 0.0f) << name;
        // Moving a world channel changes the local value of the same transform too, yet no other
        // channel may be left active by it.
        for (int other = 0; other < TavikTransformTween::kChannelCount; ++other) {
            if (other == channel) continue;
            EXPECT_FALSE(t.channelActive[other]) << name << " woke channel " << other;
        }
    }
}

TEST_F(TransformTweenTest, EulerTargetsTakeTheShortWayRound) {
    auto& t = Make();
    t.transform().SetLocalEulerAngles({0, 10, 0});
    t.StartChannel(TavikTransformTween::kLocalEuler, {0, 350, 0}, 1.0f);
    // The angle should now be near 0, where rounding can make it read as 359.999. The check adds
    // half a degree before folding so that both sides of 0 compare alike.
    Frames(1, 0.5f);
    // Half of a 20-degree turn down through 0, not half of 340 degrees up through 180.
    EXPECT_NEAR(Degrees(t.transform().LocalEulerAngles().y + 0.5f), 0.5f, 1e-3f);
    // The wrapped target is what gets stored: 350 - 360 = -10. The folded angle at the end cannot
    // show this, as -10 and 350 fold to the same value.
    EXPECT_NEAR(t.channelTargets[TavikTransformTween::kLocalEuler].y, -10.0f, 1e-4f);
    Frames(1, 0.5f);
    EXPECT_NEAR(Degrees(t.transform().LocalEulerAngles().y), 350.0f, 1e-3f);

    struct Case {
        float threshold, current, target, wrapped;
    };
    // A gap of at least the threshold moves the target by one full turn towards the current angle:
    // 10 to 350 is 340, giving -10. The gap of 190 stays as it is, the gap of exactly 250 wraps,
    // and a threshold of 0 or below turns wrapping off.
    for (auto [threshold, current, target, wrapped] :
         {Case{250, 10, 350, -10}, Case{250, 350, 10, 370}, Case{250, 10, 200, 200}, Case{250, 0, 250, -110},
          Case{0, 10, 350, 350}, Case{-1, 10, 350, 350}}) {
        t.wrapThreshold = threshold;
        glm::vec3 goal(target, target, 0);
        t.WrapEulerTarget(goal, glm::vec3(current, current, current));
        EXPECT_FLOAT_EQ(goal.x, wrapped) << threshold << " " << current << " -> " << target;
        EXPECT_FLOAT_EQ(goal.y, wrapped);
    }
}

TEST_F(TransformTweenTest, RestartsExtendARunningMoveInsteadOfRestartingIt) {
    auto& t = Make();
    const int ch = TavikTransformTween::kLocalPosition;
    t.StartChannel(ch, {10, 0, 0}, 2.0f);
    Frames(1, 0.5f);
    ASSERT_FLOAT_EQ(t.remainingTime[ch], 1.5f);
    t.StartChannel(ch, {10, 0, 0}, 2.0f);  // the same target: nothing changes
    EXPECT_FLOAT_EQ(t.remainingTime[ch], 1.5f);
    t.StartChannel(ch, {20, 0, 0}, 1.0f);  // a new target: its time is added to what is left
    // 1.5 s left plus 1.0 s makes 2.5 s, which the five frames below use up exactly.
    EXPECT_FLOAT_EQ(t.remainingTime[ch], 2.5f);
    EXPECT_EQ(t.channelTargets[ch], glm::vec3(20, 0, 0));
    Frames(5, 0.5f);
    EXPECT_EQ(t.transform().LocalPosition(), glm::vec3(20, 0, 0));
    // Already there: no move starts.
    t.StartChannel(ch, {20, 0, 0}, 1.0f);
    EXPECT_FALSE(t.channelActive[ch]);
}

TEST_F(TransformTweenTest, AFrameLongerThanTheTimeLeftSnapsAndStops) {
    auto& t = Make();
    const int ch = TavikTransformTween::kLocalScale;
    // The frame is longer than the move, so the plain share would be 0.5/0.3, about 1.67, and
    // overshoot. The comparison is exact because the target itself must be written, not a sum that
    // rounds close to it.
    t.StartChannel(ch, {0.3f, 0.7f, 1.9f}, 0.3f);
    Frames(1, 0.5f);
    EXPECT_EQ(t.transform().LocalScale(), glm::vec3(0.3f, 0.7f, 1.9f));
    EXPECT_FALSE(t.channelActive[ch]);
    EXPECT_EQ(t.remainingTime[ch], 0.0f);
}

TEST_F(TransformTweenTest, UnknownChannelsAndUnstartedTweensMoveNothing) {
    // No frame runs between creating this tween and asking it to move, so it has not started yet
    // and must refuse.
    auto& unstarted = engine::CreateObject("Idle").AddComponent<TavikTransformTween>();
    EXPECT_FALSE(unstarted.NeedsMove(TavikTransformTween::kLocalPosition, {5, 0, 0}));
    unstarted.StartChannel(TavikTransformTween::kLocalPosition, {5, 0, 0}, 1.0f);
    EXPECT_FALSE(unstarted.channelActive[TavikTransformTween::kLocalPosition]);

    auto& t = Make();
    glm::vec3 before = t.transform().LocalPosition();
    // NeedsMove does not turn down an unknown channel, so StartChannel has to check the range
    // itself before it touches the per-channel arrays.
    EXPECT_TRUE(t.NeedsMove(7, {5, 0, 0}));
    engine::log::ScopedLogCapture log;
    t.StartChannel(5, {5, 0, 0}, 1.0f);
    t.StartChannel(-1, {5, 0, 0}, 1.0f);
    EXPECT_EQ(log.Count("transform tween: no channel"), 2);
    Frames(3, 0.5f);
    EXPECT_EQ(t.transform().LocalPosition(), before);
    for (bool active : t.channelActive) EXPECT_FALSE(active);
}
