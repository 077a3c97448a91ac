/*
 * Walks a list of animation settings once at start, hands each record to the animator call its
 * type selects, then requests the component's own destruction. The single float of a record serves
 * as a time, a flag or a number depending on that type, so the integer case goes through a
 * range-checked conversion first.
 */
#include "game/play/AnimatorSetClip.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Animator.h"

namespace QarvGamePlugin {
namespace {

// Truncated toward zero; a value that no int holds is clamped, and NaN reads 0.
int TruncatedInt(float value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? 0 : value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    double t = std::trunc(static_cast<double>(value));
    // Casting a float beyond int's range is undefined, so both ends return before the cast: 3e9
    // gives 2147483647, while -2.7 passes through and gives -2.
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

}  // namespace

void AnimatorSetClip::Start() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    for (const auto& info : clipList) Apply(*animator, info);
    engine::Destroy(this);
}

void AnimatorSetClip::Apply(engine::Animator& animator, const AnimatorClipInfo& info) {
    switch (info.clipType) {
        case kCrossFade: animator.CrossFade(info.clipName, info.clipTime); break;
        case kTrigger: animator.SetTrigger(info.clipName); break;
        // The float doubles as the flag: 0 and above sets true, a negative value or NaN sets
        // false.
        case kBool: animator.SetBool(info.clipName, info.clipTime >= 0.0f); break;
        case kFloat: animator.SetFloat(info.clipName, info.clipTime); break;
        case kInteger: animator.SetInteger(info.clipName, TruncatedInt(info.clipTime)); break;
        default: break;
    }
}

}  // namespace QarvGamePlugin
