/*
 * Builds float tweens and delayed calls on AddCustom, which fills in a state and registers it.
 * Neither kind has a start value to read, so they pass no start step and do their work in the
 * apply closure.
 */
#include "engine/tween/ValueTweens.h"

namespace engine::tween {

Tween detail::AddCustom(const Object* key, float duration, std::function<bool(TweenState&)> start,
                        std::function<bool(float, float)> apply) {
    auto s = std::make_shared<TweenState>();
    if (key) {
        // The alive token is taken from the mapped key, not from the object passed in, so key and
        // token describe the same object.
        s->key = TweenRegistry::KeyOf(*key);
        s->keyAlive = s->key->AliveToken();
    }
    s->duration = duration;
    s->start = std::move(start);
    s->apply = std::move(apply);
    return TweenRegistry::Get().Add(s);
}

namespace {

Tween MakeValue(const Object* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    return detail::AddCustom(owner, duration, nullptr, [from, to, onValue](float eased, float linear) {
        // The end is handed over as given, because from + (to - from) can round to a neighbouring
        // float. The closure does not look at the relative flag, so `to` remains a plain end
        // value.
        onValue(linear >= 1.0f && eased == 1.0f ? to : from + (to - from) * eased);
        return true;
    });
}

// A zero-length tween whose delay is the timer: its first step after the delay makes the call. The
// function sits behind a shared pointer so that copies of the closure share one "already called"
// state.
Tween MakeCall(const Object* owner, float delay, std::function<void()> fn) {
    auto once = std::make_shared<std::function<void()>>(std::move(fn));
    return detail::AddCustom(owner, 0.0f, nullptr,
                             [once](float, float) {
                                 if (*once) {
                                     // Emptied before the call, so further loops, or completing
                                     // the tween from inside the function, do not call it again.
                                     auto call = std::move(*once);
                                     *once = nullptr;
                                     call();
                                 }
                                 return true;
                             })
        .SetDelay(delay);
}

}  // namespace

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return MakeValue(nullptr, from, to, duration, std::move(onValue));
}
Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> onValue) {
    return MakeValue(&owner, from, to, duration, std::move(onValue));
}
Tween DelayedCall(float delay, std::function<void()> fn) { return MakeCall(nullptr, delay, std::move(fn)); }
Tween DelayedCall(const Object& owner, float delay, std::function<void()> fn) {
    return MakeCall(&owner, delay, std::move(fn));
}

}  // namespace engine::tween
