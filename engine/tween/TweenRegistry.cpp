/*
 * Holds the list of tweens and moves them along. The engine hooks call Tick, which passes each due
 * state to Advance to start, apply and finish it. Ending a tween sets its killed flag; Compact
 * erases flagged states once no pass is running. Code that walks the list or a copy of it must
 * therefore skip killed states.
 */
#include "engine/tween/TweenRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {

constexpr float kEpsilon = 1e-6f;

// The token is tested before the key is dereferenced, because the raw key pointer may dangle once
// the token has expired. A tween without a key has no target to lose.
bool TargetGone(const detail::TweenState& s) { return s.key && (s.keyAlive.expired() || s.key->IsDestroyed()); }

}  // namespace

// Allocated and not deleted, so the registry still exists while other static objects are destroyed
// at exit.
TweenRegistry& TweenRegistry::Get() {
    static TweenRegistry* registry = new TweenRegistry();
    return *registry;
}

void TweenRegistry::Install() {
    if (installed_) return;
    installed_ = true;
    auto& e = Engine::Get();
    e.AddHook(FramePhase::Tween, [this] {
        Tick(UpdateMode::Scaled, Time::DeltaTime());
        Tick(UpdateMode::Unscaled, Time::UnscaledDeltaTime());
    });
    e.AddHook(FramePhase::FixedStep, [this] { Tick(UpdateMode::Fixed, Time::kFixedDeltaTime); });
    e.OnReset([this] { Clear(); });
}

// Tweens are stored under this key and Matching looks them up by it; both sides must use it, or a
// rectangle's tweens would not be found through its object.
const Object* TweenRegistry::KeyOf(const Object& target) {
    if (auto* rect = dynamic_cast<const ui::RectTransform*>(&target)) return &rect->gameObject();
    return &target;
}

Tween TweenRegistry::Add(std::shared_ptr<detail::TweenState> s) {
    Install();
    if (!std::isfinite(s->duration) || s->duration < 0) s->duration = 0;
    // All clocks are recorded because SetUpdate may pick another mode after the tween has been
    // added.
    s->createdAtGameTime = Time::Now();
    s->createdAtRealTime = Time::UnscaledNow();
    s->createdAtFixedPass = fixedPasses_;
    tweens_.push_back(s);
    return Tween(s);
}

void TweenRegistry::Tick(UpdateMode mode, float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // Counted before the walk, so a tween that a callback makes during this pass carries the same
    // number and gets a first step of zero.
    if (mode == UpdateMode::Fixed) ++fixedPasses_;
    double now = mode == UpdateMode::Unscaled ? Time::UnscaledNow() : Time::Now();
    ++ticking_;
    // The pass walks a copy (callbacks may add or kill tweens); the copy's storage is kept for the next pass, so a
    // frame with tweens running allocates nothing. A pass started from within a pass takes storage of its own.
    std::vector<std::shared_ptr<detail::TweenState>> snapshot;
    // The swap leaves the member empty, so a nested pass cannot overwrite the vector being walked
    // here. On the way out the larger of the two capacities is kept.
    snapshot.swap(snapshotStorage_);
    snapshot.assign(tweens_.begin(), tweens_.end());
    for (auto& s : snapshot) {
        if (s->killed || s->mode != mode) continue;
        if (TargetGone(*s)) {
            s->killed = true;
            continue;
        }
        if (s->paused) continue;
        float step = dt;
        if (!s->stepped) {
            // Only the time since it was made: none when made earlier in this frame (or by a callback of this
            // very pass), the whole frame when made between frames.
            s->stepped = true;
            if (mode == UpdateMode::Fixed) {
                step = s->createdAtFixedPass == fixedPasses_ ? 0.0f : dt;
            } else {
                double since = now - (mode == UpdateMode::Unscaled ? s->createdAtRealTime : s->createdAtGameTime);
                // A paused tween is skipped before it is marked as stepped, so its creation may
                // lie far back: made 5 s ago with dt 0.02, it steps 0.02, not 5.
                step = static_cast<float>(std::clamp(since, 0.0, static_cast<double>(dt)));
            }
        }
        Advance(*s, step);
    }
    --ticking_;
    snapshot.clear();
    if (snapshot.capacity() > snapshotStorage_.capacity()) snapshotStorage_.swap(snapshot);
    Compact();
}

// Runs one step in a fixed order: time, delay, start, position, onUpdate, completion. The start
// step must come before the first apply, since that may need the values it reads.
void TweenRegistry::Advance(detail::TweenState& s, float dt) {
    s.elapsed += dt;
    if (s.elapsed + kEpsilon < s.delay) return;
    if (!s.started) {
        s.started = true;
        if (s.start && !s.start(s)) {
            s.killed = true;
            return;
        }
    }
    float t = s.elapsed - s.delay;
    if (s.loops < 0 && s.duration > 0.0f) {
        // A tween for ever would lose float precision over a long session; drop whole pairs of loops (pairs, so a
        // yoyo keeps its direction).
        float pair = 2.0f * s.duration;
        if (t >= pair) {
            // With duration 0.5, delay 0.2 and elapsed 2.5, t is 2.3 and a pair lasts 1, so 2 is
            // dropped: elapsed becomes 0.5 and t 0.3. The delay stays inside elapsed, so the tween
            // does not wait again.
            float drop = std::floor(t / pair) * pair;
            s.elapsed -= drop;
            t -= drop;
        }
    }
    bool finished = false;
    float local = 1.0f;
    long loop = 0;
    if (s.duration <= 0.0f) {
        // Local stays 1, so a zero-length tween goes straight to its end. With endless loops it
        // applies that end on each step and does not finish.
        finished = s.loops >= 0;
        loop = s.loops >= 0 ? s.loops - 1 : 0;
    } else if (s.loops >= 0 && t + kEpsilon >= s.duration * static_cast<float>(s.loops)) {
        finished = true;
        // Picking the last loop with local at 1 makes a yoyo of two loops finish at linear 0, back
        // at its start value, even when a long step overshoots.
        loop = s.loops - 1;
    } else {
        loop = static_cast<long>(std::floor(t / s.duration));
        // With duration 0.5 and t 0.8, loop is 1 and local 0.6; a yoyo turns that into linear 0.4.
        local = std::clamp((t - static_cast<float>(loop) * s.duration) / s.duration, 0.0f, 1.0f);
    }
    float linear = (s.loopType == LoopType::Yoyo && loop % 2 == 1) ? 1.0f - local : local;
    if (s.apply && !s.apply(Evaluate(s.ease, linear), linear)) {
        s.killed = true;
        return;
    }
    if (s.onUpdate) s.onUpdate();
    // The onUpdate callback may have killed this tween, in which case its on-complete must not
    // run.
    if (finished && !s.killed) Finish(s);
}

void TweenRegistry::Finish(detail::TweenState& s) {
    // Flagged before the callback runs, so inside it the handle is already inactive and another
    // Kill returns at once.
    s.killed = true;
    if (s.onComplete) {
        // Moved to a local, so the callable and its captures are released when the call is over
        // rather than staying with the state.
        auto fn = std::move(s.onComplete);
        s.onComplete = nullptr;
        fn();
    }
}

void TweenRegistry::Kill(detail::TweenState& s, bool complete) {
    if (s.killed) return;
    if (complete && !TargetGone(s)) {
        // Completing during the delay still has to run the start step, or apply would work from
        // values that were not read.
        if (!s.started) {
            s.started = true;
            if (s.start && !s.start(s)) {
                s.killed = true;
                Compact();
                return;
            }
        }
        // The end of the last loop; a tween for ever ends at the end of the loop it is in.
        long loop = s.loops >= 0 ? s.loops - 1 : 0;
        // An endless yoyo of 0.5 s loops, killed 0.7 s after its delay, is in loop 1 and so ends
        // at linear 0, its start value. The max covers a kill during the delay.
        if (s.loops < 0 && s.duration > 0.0f)
            loop = static_cast<long>(std::floor(std::max(0.0f, s.elapsed - s.delay) / s.duration));
        float linear = (s.loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.0f : 1.0f;
        if (s.apply && !s.apply(Evaluate(s.ease, linear), linear)) {
            s.killed = true;
            Compact();
            return;
        }
        Finish(s);
    } else {
        s.killed = true;
    }
    Compact();
}

// Returns owning copies, so callers can kill while looping although that may erase entries from
// the list or run callbacks that add some.
std::vector<std::shared_ptr<detail::TweenState>> TweenRegistry::Matching(const Object& target) const {
    const Object* key = KeyOf(target);
    std::vector<std::shared_ptr<detail::TweenState>> out;
    for (auto& s : tweens_)
        if (!s->killed && s->key == key && !TargetGone(*s)) out.push_back(s);
    return out;
}

int TweenRegistry::Kill(const Object& target, bool complete) {
    auto list = Matching(target);
    for (auto& s : list) Kill(*s, complete);
    return static_cast<int>(list.size());
}

int TweenRegistry::Pause(const Object& target) {
    auto list = Matching(target);
    for (auto& s : list) s->paused = true;
    return static_cast<int>(list.size());
}

int TweenRegistry::Play(const Object& target) {
    auto list = Matching(target);
    for (auto& s : list) s->paused = false;
    return static_cast<int>(list.size());
}

bool TweenRegistry::IsTweening(const Object& target, bool onlyPlaying) const {
    for (auto& s : Matching(target))
        if (!onlyPlaying || !s->paused) return true;
    return false;
}

int TweenRegistry::KillAll(bool complete) {
    // Walks a copy because Kill compacts the list. The flag is tested again at each entry, since
    // an on-complete may have killed later ones; those are not counted.
    auto list = tweens_;
    int n = 0;
    for (auto& s : list)
        if (!s->killed) {
            Kill(*s, complete);
            ++n;
        }
    return n;
}

int TweenRegistry::Count() const {
    int n = 0;
    for (auto& s : tweens_)
        if (!s->killed && !TargetGone(*s)) ++n;
    return n;
}

void TweenRegistry::Compact() {
    if (ticking_ > 0) return;  // the pass in progress walks a copy; it compacts when it ends
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenState>& s) { return s->killed; });
}

void TweenRegistry::Clear() {
    // Flags are set before the list is emptied, so handles and a pass still walking its copy see
    // these tweens as ended. No on-complete is called.
    for (auto& s : tweens_) s->killed = true;
    tweens_.clear();
}

}  // namespace engine::tween
