#pragma once
// Every running tween, kept under its target's weak handle. An engine system: it advances scaled and unscaled
// tweens in the frame's tween phase and fixed-mode tweens in every fixed step, and an engine reset drops them all.
//
// Per step, in creation order, each tween: ends quietly (no on-complete, the target untouched) when its target has
// been destroyed, or Destroy was asked for it; waits out its delay; reads its start values the first time; puts
// its target on the path; and on reaching its end calls its on-complete and goes. A tween made during a frame
// starts counting from that moment, as a timed call does: it is applied in that frame's tween phase at its start
// value (a zero-length tween completes there), and time passes for it from the next frame on.
//
// The target key of a RectTransform is its scene object, since the rectangle is the object's placement: killing
// the tweens of either kills the moves, scales and rotations of both. Images, labels and other components are
// their own keys.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

class TweenRegistry {
public:
    static TweenRegistry& Get();

    // Takes a tween made by a factory and installs the registry's hooks on first use.
    Tween Add(std::shared_ptr<detail::TweenState> state);
    static const Object* KeyOf(const Object& target);

    // By target. Kill returns how many tweens it ended; with `complete` each jumps to its end and completes first.
    int Kill(const Object& target, bool complete);
    int Pause(const Object& target);
    int Play(const Object& target);
    // Any tween (playing or paused) on the target; with `onlyPlaying`, paused ones do not count.
    bool IsTweening(const Object& target, bool onlyPlaying = false) const;
    int KillAll(bool complete = false);
    int Count() const;

    void Kill(detail::TweenState& state, bool complete);
    void Tick(UpdateMode mode, float dt);
    void Clear();

private:
    TweenRegistry() = default;
    void Install();
    void Advance(detail::TweenState& s, float dt);
    void Finish(detail::TweenState& s);
    void Compact();
    std::vector<std::shared_ptr<detail::TweenState>> Matching(const Object& target) const;

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    std::vector<std::shared_ptr<detail::TweenState>> snapshotStorage_;  // empty; its capacity serves Tick
    std::uint64_t fixedPasses_ = 0;
    int ticking_ = 0;
    bool installed_ = false;
};

// Shorthands by target.
inline int Kill(const Object& target, bool complete = false) { return TweenRegistry::Get().Kill(target, complete); }
inline int Complete(const Object& target) { return TweenRegistry::Get().Kill(target, true); }
inline int Pause(const Object& target) { return TweenRegistry::Get().Pause(target); }
inline int Play(const Object& target) { return TweenRegistry::Get().Play(target); }
inline bool IsTweening(const Object& target, bool onlyPlaying = false) {
    return TweenRegistry::Get().IsTweening(target, onlyPlaying);
}

}  // namespace engine::tween
