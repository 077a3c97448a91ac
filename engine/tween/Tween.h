#pragma once
// A handle to one running tween. Factories (TransformTweens.h, ShakeTweens.h, GraphicTweens.h, ValueTweens.h)
// return one; the setters return the handle again so a tween is written in one chain:
//
//     tween::MoveLocal(obj, {0, 0, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
//
// A tween runs on its own once made: nothing needs to keep the handle. Its start value is read when it first
// runs, after its delay (so a value set just after making the tween is where it starts), and it ends exactly at
// its end value. Set everything in the creating chain: settings changed after the tween has started apply from
// then on, but a relative end is resolved once, at the start.
//
// A handle outlives its tween harmlessly: once the tween has completed or been killed, setters do nothing and
// queries report it inactive. Keep handles by value.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(state) {}

    Tween SetEase(Ease ease) const;
    // Seconds before it starts. The delay is not repeated by loops.
    Tween SetDelay(float seconds) const;
    // How many times it plays: -1 for ever; 0 and 1 both play once. Restart begins every loop at the start
    // value; Yoyo plays every second loop backwards.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value instead of a place.
    Tween SetRelative(bool relative = true) const;
    // Scaled game time (default), unscaled time (runs while the game is paused), or the fixed physics step.
    Tween SetUpdate(UpdateMode mode) const;
    // Called once, after the last step, when the tween completes (not when it is killed without completing, nor
    // when its target is destroyed). Replaces an earlier callback.
    Tween OnComplete(std::function<void()> fn) const;
    // Called after every step.
    Tween OnUpdate(std::function<void()> fn) const;

    void Pause() const;
    void Play() const;
    // Ends it; with `complete` it first jumps to its end and calls its on-complete.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    // Seconds of one loop, or of all loops (infinity for ever), the delay excluded.
    float Duration(bool includeLoops = true) const;
    // Seconds it has run, the delay included.
    float Elapsed() const;

private:
    std::shared_ptr<detail::TweenState> Live() const;
    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace engine::tween
