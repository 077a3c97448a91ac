/*
 * Checks when a callback queue plays its tweens and calls its callbacks, and how long it stays
 * alive. Create opens a first step behind a very short start tween; until that completes, appended
 * tweens and callbacks are only held. When the step runs, it plays the tweens and then calls the
 * callbacks grouped by kind, and anything added later takes effect at once. Frames moves time
 * forward, so what is asserted before and after it separates held work from work that ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/uikit/TweenCallbackQueue.h"
#include "support/EngineFixture.h"

namespace tween = engine::tween;

namespace {

class CallbackQueueTest : public EngineTest {
protected:
    // A value tween of `value` to 1 over `seconds`, linear.
    tween::Tween Ramp(float& value, float seconds) {
        // Both lambdas refer to the caller's float, so it must outlive every frame in which the
        // tween plays.
        return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, seconds)
            .SetEase(tween::Ease::Linear);
    }
};

}  // namespace

TEST_F(CallbackQueueTest, AStepPlaysItsTweensThenCallsItsCallbacksKindByKind) {
    auto queue = TweenCallbackQueue::Create();
    auto& first = engine::CreateObject("First");
    auto& second = engine::CreateObject("Second");
    std::vector<std::string> calls;
    float ramp = 0.0f;
    // False means the tween is held for the step; once the step has run, Append plays the tween
    // itself and returns true.
    EXPECT_FALSE(queue->Append(Ramp(ramp, 0.5f)));
    // Added in a mixed order; they run plain first, then object, float, integer, object-and-float.
    queue->AddCallback([&](int n) { calls.push_back("int " + std::to_string(n)); }, 7);
    queue->AddCallback(
        [&](engine::SceneObject* o, float f) { calls.push_back("object+float " + o->Name() + std::to_string(int(f))); },
        second, 2.0f);
    queue->AddCallback([&](float f) { calls.push_back("float " + std::to_string(int(f))); }, 3.0f);
    queue->AddCallback([&](engine::SceneObject* o) { calls.push_back("object " + o->Name()); }, first);
    queue->AddCallback([&] { calls.push_back("plain a"); });
    queue->AddCallback([&](int n) { calls.push_back("int " + std::to_string(n)); }, 8);
    queue->AddCallback([&] { calls.push_back("plain b"); });
    queue->AddCallback([&](engine::SceneObject* o) { calls.push_back("object " + o->Name()); }, second);

    ASSERT_FALSE(queue->steps[0]->tweens.front().IsPlaying());
    EXPECT_TRUE(calls.empty());
    Frames(1, 0.1f);  // the 0.001 s start tween completes
    // Within a kind the order of adding is kept: 7 comes before 8 although callbacks of other
    // kinds were added between them.
    const std::vector<std::string> want = {"plain a", "plain b", "object First", "object Second",
                                           "float 3", "int 7",   "int 8",        "object+float Second2"};
    EXPECT_EQ(calls, want);
    EXPECT_TRUE(queue->steps[0]->tweens.front().IsPlaying());
    Frames(6, 0.1f);
    EXPECT_FLOAT_EQ(ramp, 1.0f);
    EXPECT_EQ(calls.size(), want.size());  // a step runs once
}

TEST_F(CallbackQueueTest, TotalDurationCountsEveryAppendedTweenWithItsLoops) {
    auto queue = TweenCallbackQueue::Create();
    float a = 0, b = 0, c = 0;
    queue->Append(Ramp(a, 0.5f));
    queue->Append(Ramp(b, 1.0f));
    // The lengths are summed, not the longest taken: 0.001 for the start tween + 0.5 + 1.0.
    EXPECT_FLOAT_EQ(queue->totalDuration, 1.501f);
    queue->Append(Ramp(c, 0.25f).SetLoops(4));
    // Four loops of 0.25 s add 1.0 s.
    EXPECT_FLOAT_EQ(queue->totalDuration, 2.501f);
}

TEST_F(CallbackQueueTest, WhatComesAfterTheStepRanPlaysAtOnce) {
    auto queue = TweenCallbackQueue::Create();
    Frames(1, 0.1f);
    ASSERT_TRUE(queue->steps[0]->ran);
    float late = 0.0f;
    auto t = Ramp(late, 0.2f);
    EXPECT_TRUE(queue->Append(t));
    EXPECT_TRUE(t.IsPlaying());
    int called = 0;
    queue->AddCallback([&] { ++called; });
    queue->AddCallback([&](float f) { called += static_cast<int>(f); }, 10.0f);
    // 1 from the plain callback and 10 from the float one, both called inside AddCallback since no
    // frame has run in between.
    EXPECT_EQ(called, 11);
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(late, 1.0f);
}

TEST_F(CallbackQueueTest, KillTimerRunsTheStepOnlyWhenCompleting) {
    int called = 0;
    float held = 0.0f;
    {
        auto queue = TweenCallbackQueue::Create();
        queue->AddCallback([&] { ++called; });
        // Completing runs the step inside this call, without waiting for a frame.
        queue->KillTimer(true);
        EXPECT_EQ(called, 1);
    }
    auto queue = TweenCallbackQueue::Create();
    auto t = Ramp(held, 0.1f);
    queue->Append(t);
    queue->AddCallback([&] { ++called; });
    queue->KillTimer(false);
    Frames(5, 0.1f);
    // Still 1 after five frames: the first queue's step did not run a second time, and the second
    // queue's callback was dropped with its timer.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(held, 0.0f);
}

TEST_F(CallbackQueueTest, ADroppedQueueStillRunsAndThenGoes) {
    std::weak_ptr<TweenCallbackQueue> watch;
    int called = 0;
    {
        auto queue = TweenCallbackQueue::Create();
        queue->AddCallback([&] { ++called; });
        // A weak pointer, so that the test itself does not keep the queue alive once the block
        // ends.
        watch = queue;
    }
    EXPECT_FALSE(watch.expired());  // its start tween holds it
    Frames(1, 0.1f);
    EXPECT_EQ(called, 1);
    // Running the step finished the start tween, and with it went the last owner of the queue.
    EXPECT_TRUE(watch.expired());
}

TEST_F(CallbackQueueTest, AnObjectDestroyedBeforeItsStepArrivesAsNothing) {
    auto queue = TweenCallbackQueue::Create();
    float wait = 0.0f;
    queue->StartStep(Ramp(wait, 0.3f));  // a second step, started by a tween of its own
    auto& gone = engine::CreateObject("Gone");
    int calls = 0;
    bool sawNothing = false;
    // The callback joins the newest step, which waits 0.3 s, so the object is gone well before the
    // call. The call is still made, with null in the object's place, so a callback whose object
    // may be destroyed has to check for it.
    queue->AddCallback(
        [&](engine::SceneObject* o, float) {
            ++calls;
            sawNothing = o == nullptr;
        },
        gone, 1.0f);
    engine::Destroy(&gone);
    // 0.5 s covers the 0.3 s wait with frames to spare, in which a repeated call would show in the
    // count.
    Frames(5, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sawNothing);
}
