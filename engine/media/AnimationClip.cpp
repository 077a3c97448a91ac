/*
 * Works out a clip's pose at a given time: Sample brings the time into the clip, finds the two
 * keys around it and has Blend mix their poses.
 */
#include "engine/media/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

AnimationPose PoseOf(const AnimationKey& k) { return {k.offset, QuatFromEuler(k.eulerDegrees), k.scale}; }

}  // namespace

AnimationPose AnimationPose::Blend(const AnimationPose& a, const AnimationPose& b, float weight) {
    // A weight that is not finite counts as 1 and gives `b`.
    float w = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 1.0f;
    return {glm::mix(a.offset, b.offset, w), glm::slerp(a.turn, b.turn, w), glm::mix(a.scale, b.scale, w)};
}

AnimationPose AnimationClip::Sample(float seconds) const {
    if (keys.empty()) return {};
    float t = std::isfinite(seconds) ? seconds : 0.0f;
    if (loop && length > 0.0f) {
        t = std::fmod(t, length);
        // fmod keeps the sign: with length 2, -0.5 stays -0.5 and becomes 1.5 here.
        if (t < 0.0f) t += length;
    }
    if (t <= keys.front().time) return PoseOf(keys.front());
    if (t >= keys.back().time) return PoseOf(keys.back());
    // The two returns above leave t between the end keys, so there is a key on each side. With
    // keys at 0, 1 and 3 and t 1.5, the pair is 1 and 3 and the weight 0.25.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const AnimationKey& k) { return time < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    float span = b.time - a.time;
    return AnimationPose::Blend(PoseOf(a), PoseOf(b), span > 0.0f ? (t - a.time) / span : 1.0f);
}

}  // namespace engine
