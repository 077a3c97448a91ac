/*
 * Groups paused tweens and pending callbacks into steps, each released by the completion of the
 * tween that started it. Create starts the first step, Append and AddCallback fill the current
 * one, and the tween's completion reaches RunStep through the step's index. The `ran` flag decides
 * whether an addition is stored or takes effect at once.
 */
#include "game/uikit/TweenCallbackQueue.h"

#include <utility>

#include "engine/tween/ValueTweens.h"

namespace tween = engine::tween;

std::shared_ptr<TweenCallbackQueue> TweenCallbackQueue::Create() {
    std::shared_ptr<TweenCallbackQueue> queue(new TweenCallbackQueue());
    // The start tween holds the queue through its step's hook, so the queue outlives a dropped handle.
    TweenCallbackQueue* self = queue.get();
    // StartStep calls shared_from_this, which needs an owning shared_ptr to exist already; that is
    // why this happens here and not in the constructor.
    queue->StartStep(tween::To<float>([self] { return self->timerValue; }, [self](float v) { self->timerValue = v; },
                                      kStartSeconds, kStartSeconds));
    return queue;
}

bool TweenCallbackQueue::Append(tween::Tween tween) {
    // Counted whichever branch follows: appending a 0.5 s tween to a new queue gives 0.501. It is
    // a sum of durations, not elapsed time, as tweens queued in one step play together.
    totalDuration += tween.Duration(true);
    if (!currentStep) {
        StartStep(tween);
        return true;
    }
    if (currentStep->ran) return true;  // it plays on its own
    tween.Pause();
    currentStep->tweens.push_back(tween);
    return false;
}

// Earlier steps stay in `steps`, so their own tweens can still run them after a newer step has
// become current. Adds nothing to totalDuration; Append does that.
void TweenCallbackQueue::StartStep(tween::Tween tween) {
    currentTween = tween;
    currentStep = std::make_shared<SequenceStep>();
    steps.push_back(currentStep);
    std::size_t index = steps.size() - 1;
    // The index stays valid because steps are appended and not removed here. The captured
    // shared_ptr keeps the queue alive for the callback.
    tween.OnComplete([queue = shared_from_this(), index] { queue->OnStepTweenCompleted(index); });
}

void TweenCallbackQueue::OnStepTweenCompleted(std::size_t index) {
    if (index < steps.size() && steps[index]) RunStep(*steps[index]);
}

// A second completion does nothing. With `ran` set before the loops, a callback that adds to this
// step through the queue cannot grow a vector being iterated.
void TweenCallbackQueue::RunStep(SequenceStep& step) {
    if (step.ran) return;
    // Marked first, so what a callback adds to this step from here on plays at once instead of waiting here.
    step.ran = true;
    for (auto& t : step.tweens) t.Play();
    for (auto& fn : step.callbacks)
        if (fn) fn();
    // Functions and arguments are paired by index, so an empty function keeps its slot and is
    // skipped here.
    for (std::size_t i = 0; i < step.objectCallbacks.size(); ++i)
        if (step.objectCallbacks[i]) step.objectCallbacks[i](step.objectArgs[i].Get());
    for (std::size_t i = 0; i < step.floatCallbacks.size(); ++i)
        if (step.floatCallbacks[i]) step.floatCallbacks[i](step.floatArgs[i]);
    for (std::size_t i = 0; i < step.intCallbacks.size(); ++i)
        if (step.intCallbacks[i]) step.intCallbacks[i](step.intArgs[i]);
    for (std::size_t i = 0; i < step.objectFloatCallbacks.size(); ++i)
        if (step.objectFloatCallbacks[i])
            step.objectFloatCallbacks[i](step.objectFloatObjects[i].Get(), step.objectFloatArgs[i]);
}

SequenceStep* TweenCallbackQueue::OpenStep() const {
    return currentStep && !currentStep->ran ? currentStep.get() : nullptr;
}

void TweenCallbackQueue::AddCallback(std::function<void()> fn) {
    if (auto* step = OpenStep())
        step->callbacks.push_back(std::move(fn));
    else if (fn)
        fn();
}

void TweenCallbackQueue::AddCallback(SequenceStep::ObjectCallback fn, engine::SceneObject& object) {
    if (auto* step = OpenStep()) {
        step->objectCallbacks.push_back(std::move(fn));
        // Held as a Ref and resolved when the step runs, since the object may be destroyed in
        // between.
        step->objectArgs.emplace_back(&object);
    } else if (fn) {
        fn(&object);
    }
}

void TweenCallbackQueue::AddCallback(SequenceStep::FloatCallback fn, float value) {
    if (auto* step = OpenStep()) {
        step->floatCallbacks.push_back(std::move(fn));
        step->floatArgs.push_back(value);
    } else if (fn) {
        fn(value);
    }
}

void TweenCallbackQueue::AddCallback(SequenceStep::IntCallback fn, int value) {
    if (auto* step = OpenStep()) {
        step->intCallbacks.push_back(std::move(fn));
        step->intArgs.push_back(value);
    } else if (fn) {
        fn(value);
    }
}

void TweenCallbackQueue::AddCallback(SequenceStep::ObjectFloatCallback fn, engine::SceneObject& object, float value) {
    if (auto* step = OpenStep()) {
        step->objectFloatCallbacks.push_back(std::move(fn));
        step->objectFloatObjects.emplace_back(&object);
        step->objectFloatArgs.push_back(value);
    } else if (fn) {
        fn(&object, value);
    }
}

// Acts on the tween that started the newest step, not on tweens appended to it.
void TweenCallbackQueue::KillTimer(bool complete) { currentTween.Kill(complete); }
