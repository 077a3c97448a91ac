#pragma once
// Tweens of plain values through a getter and a setter, timers, and the helper every other factory builds on.
//
//     tween::To([&] { return timerValue; }, [&](float v) { timerValue = v; }, 0.001f, 0.001f);
//     tween::DelayedCall(owner, 0.6f, [&] { SyncTick(); }).SetUpdate(tween::UpdateMode::Fixed);
//
// A tween made with an owner is kept under it (Kill, IsTweening) and ends quietly once the owner is destroyed;
// one without an owner must only capture what outlives it. Values are float, glm::vec2, glm::vec3 or glm::vec4.
#include <glm/glm.hpp>

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

namespace detail {

// Reads the value into its argument, or answers false when the target is gone; likewise the setter.
template <class T>
using Getter = std::function<bool(T&)>;
template <class T>
using Setter = std::function<bool(const T&)>;

// A tween from the value read at its start to `end` (or to start + end when relative), kept under `key`.
template <TweenValue T>
Tween AddValue(const Object* key, Getter<T> get, Setter<T> set, T end, float duration) {
    auto s = std::make_shared<TweenState>();
    if (key) {
        s->key = TweenRegistry::KeyOf(*key);
        s->keyAlive = s->key->AliveToken();
    }
    s->duration = duration;
    struct Path {
        T from{};
        T to{};
    };
    auto path = std::make_shared<Path>();
    s->start = [path, get, end](TweenState& st) {
        if (!get(path->from)) return false;
        path->to = st.relative ? path->from + end : end;
        return true;
    };
    s->apply = [path, set](float eased, float linear) {
        // The end is set exactly, not approached through the formula's rounding.
        if (linear >= 1.0f && eased == 1.0f) return set(path->to);
        if (linear <= 0.0f && eased == 0.0f) return set(path->from);
        return set(path->from + (path->to - path->from) * eased);
    };
    return TweenRegistry::Get().Add(s);
}

// A tween whose start and apply steps are written by the caller.
Tween AddCustom(const Object* key, float duration, std::function<bool(TweenState&)> start,
                std::function<bool(float eased, float linear)> apply);

// A tween of a value that plain accessors read and write. They cannot report their target gone: with a key the
// tween ends with it, without one they must stay valid for the tween's whole life.
template <TweenValue T>
Tween AddPlain(const Object* key, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return AddValue<T>(
        key,
        [get = std::move(get)](T& out) {
            out = get();
            return true;
        },
        [set = std::move(set)](const T& v) {
            set(v);
            return true;
        },
        end, duration);
}

}  // namespace detail

template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set, T end,
         float duration) {
    return detail::AddPlain<T>(nullptr, std::move(get), std::move(set), end, duration);
}

template <TweenValue T>
Tween To(const Object& owner, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    return detail::AddPlain<T>(&owner, std::move(get), std::move(set), end, duration);
}

// From `from` to `to`, handing every step's value to `onValue`.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> onValue);

// Calls `fn` once after `delay` seconds (completing the tween early calls it at once; killing it does not).
Tween DelayedCall(float delay, std::function<void()> fn);
Tween DelayedCall(const Object& owner, float delay, std::function<void()> fn);

}  // namespace engine::tween
