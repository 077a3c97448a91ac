#pragma once
// A timed sequence: tweens and callbacks grouped into steps. A step is started by a tween; when that tween
// completes the step runs: it plays the tweens queued into it (paused until then), then calls its callbacks,
// each typed callback with the argument queued with it.
//
//     auto queue = TweenCallbackQueue::Create();       // its first step starts after 0.001 s
//     queue->Append(tween::Scale(badge, 1.2f, 0.5f));  // paused, plays when the first step runs
//     queue->AddCallback([] { ShowReward(); });
//
// The queue lives as long as a handle or one of its step tweens does, so it may be dropped once built. What is
// appended, or added, after its current step has run plays, or is called, at once: nothing waits for a step that
// will never come.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

// One step: the tweens it plays and the callbacks it calls, with their arguments paired by index.
struct SequenceStep {
    using ObjectCallback = std::function<void(engine::SceneObject*)>;  // nullptr once the object is destroyed
    using FloatCallback = std::function<void(float)>;
    using IntCallback = std::function<void(int)>;
    using ObjectFloatCallback = std::function<void(engine::SceneObject*, float)>;

    std::vector<engine::tween::Tween> tweens;
    std::vector<std::function<void()>> callbacks;
    std::vector<ObjectCallback> objectCallbacks;
    std::vector<engine::Ref<engine::SceneObject>> objectArgs;
    std::vector<FloatCallback> floatCallbacks;
    std::vector<float> floatArgs;
    std::vector<IntCallback> intCallbacks;
    std::vector<int> intArgs;
    std::vector<ObjectFloatCallback> objectFloatCallbacks;
    std::vector<engine::Ref<engine::SceneObject>> objectFloatObjects;
    std::vector<float> objectFloatArgs;
    bool ran = false;  // its tween has completed and the step has run
};

class TweenCallbackQueue : public std::enable_shared_from_this<TweenCallbackQueue> {
public:
    static constexpr float kStartSeconds = 0.001f;

    // A queue whose first step is started by a tween of timerValue from 0 to 0.001 over 0.001 seconds.
    static std::shared_ptr<TweenCallbackQueue> Create();

    float totalDuration = kStartSeconds;  // every appended tween's full duration (loops included), plus the start
    engine::tween::Tween currentTween;
    float timerValue = 0.0f;
    std::shared_ptr<SequenceStep> currentStep;
    std::vector<std::shared_ptr<SequenceStep>> steps;

    // Adds the tween's duration; queues it paused into the current step and answers false, or, without a current
    // tween, starts a step with it and answers true. After the current step has run, the tween plays at once
    // (and the answer is true).
    bool Append(engine::tween::Tween tween);
    // `tween` starts a new current step, which runs when it completes (its on-complete is taken for that).
    void StartStep(engine::tween::Tween tween);

    void AddCallback(std::function<void()> fn);
    void AddCallback(SequenceStep::ObjectCallback fn, engine::SceneObject& object);
    void AddCallback(SequenceStep::FloatCallback fn, float value);
    void AddCallback(SequenceStep::IntCallback fn, int value);
    void AddCallback(SequenceStep::ObjectFloatCallback fn, engine::SceneObject& object, float value);

    // Kills the current tween; with `complete` it completes first, so its step runs.
    void KillTimer(bool complete);

    // Plays the step's tweens in order, then calls its plain callbacks, then the object, float, integer and
    // object-and-float callbacks, each kind in the order it was added.
    static void RunStep(SequenceStep& step);

private:
    TweenCallbackQueue() = default;
    void OnStepTweenCompleted(std::size_t index);
    // The current step, or nullptr when callbacks must be called at once (no step yet, or it has run).
    SequenceStep* OpenStep() const;
};
