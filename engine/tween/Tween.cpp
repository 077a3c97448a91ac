/*
 * Passes a handle's calls on to the tween state that the registry owns. Setters, Pause, Play, Kill
 * and the activity queries go through Live, so they see a killed tween as gone. Duration and
 * Elapsed lock the state directly and still answer for a killed tween while something holds its
 * state.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenRegistry.h"

namespace engine::tween {

std::shared_ptr<detail::TweenState> Tween::Live() const {
    auto s = state_.lock();
    return s && !s->killed ? s : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (auto s = Live()) s->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // NaN, infinite and negative delays become zero; an infinite one would keep the tween waiting
    // for ever.
    if (auto s = Live()) s->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (auto s = Live()) {
        // Any negative count is stored as -1, so the registry can test for "for ever" with loops <
        // 0; 0 becomes 1, which keeps loops - 1 a valid index of the last loop.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (auto s = Live()) s->relative = relative;
    return *this;
}

Tween Tween::SetUpdate(UpdateMode mode) const {
    if (auto s = Live()) s->mode = mode;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
    if (auto s = Live()) s->onComplete = std::move(fn);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) const {
    if (auto s = Live()) s->onUpdate = std::move(fn);
    return *this;
}

void Tween::Pause() const {
    if (auto s = Live()) s->paused = true;
}

void Tween::Play() const {
    if (auto s = Live()) s->paused = false;
}

void Tween::Kill(bool complete) const {
    if (auto s = Live()) TweenRegistry::Get().Kill(*s, complete);
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    auto s = Live();
    return s && !s->paused;
}

// Three loops of 0.5 s give 1.5. An expired handle gives 0.
float Tween::Duration(bool includeLoops) const {
    auto s = state_.lock();
    if (!s) return 0.0f;
    if (!includeLoops) return s->duration;
    if (s->loops < 0) return std::numeric_limits<float>::infinity();
    return s->duration * static_cast<float>(s->loops);
}

float Tween::Elapsed() const {
    auto s = state_.lock();
    return s ? s->elapsed : 0.0f;
}

}  // namespace engine::tween
