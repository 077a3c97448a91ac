/*
 * Shakes a position or scale along a random path of straight legs. The public functions only
 * choose the strength vector and the property; Shake registers a custom tween with two callbacks
 * that share one Path. The first callback records the base value and draws the offsets, and the
 * second interpolates between them, so the first must have run before the second. Every write is
 * base plus offset, so offsets do not add up from step to step.
 */
#include "engine/tween/ShakeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/ValueTweens.h"

namespace engine::tween {
namespace {

glm::vec3 RandomUnit() {
    // Uniform on the sphere: a uniform height and a uniform angle around it.
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The radius of the circle at height z: z = 0.6 gives 0.8. The max keeps a rounding error from
    // putting a negative number under the root.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// The offsets the shake passes through: zero first and last, `segments` legs between them.
std::vector<glm::vec3> Offsets(int segments, glm::vec3 strength, float randomness, bool fadeOut) {
    // One more point than legs. The loop below skips the first and last, which therefore stay
    // zero.
    std::vector<glm::vec3> points(static_cast<size_t>(segments) + 1, glm::vec3(0.0f));
    // Exact comparison: a z strength of 0 keeps the directions in the x-y plane, so none of the
    // length is lost to z.
    bool planar = strength.z == 0.0f;
    float angle = Random::Range(0.0f, 360.0f);
    glm::vec3 dir = RandomUnit();
    for (int i = 1; i < segments; ++i) {
        if (planar) {
            // In degrees. From 30 with a randomness of 90, the next angle lies between 120 and
            // 300.
            if (i > 1) angle += 180.0f + Random::Range(-randomness, randomness);
            float r = glm::radians(angle);
            dir = {std::cos(r), std::sin(r), 0.0f};
        } else if (i > 1) {
            // Randomness 0 gives exactly the opposite direction, 180 a wholly random one.
            glm::vec3 next = glm::mix(-dir, RandomUnit(), randomness / 180.0f);
            // The two mixed directions can nearly cancel out, and normalizing a vector of almost
            // no length would give garbage or NaN.
            dir = glm::length(next) > 1e-4f ? glm::normalize(next) : RandomUnit();
        }
        // With 10 segments the factor falls from 0.9 at point 1 to 0.1 at point 9.
        float magnitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        points[static_cast<size_t>(i)] = dir * strength * magnitude;
    }
    return points;
}

Tween Shake(SceneObject& o, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut,
            bool scale) {
    Ref<SceneObject> ref(o);
    struct Path {
        glm::vec3 from{0.0f};
        std::vector<glm::vec3> offsets;
    };
    // Shared because both callbacks need the same data and outlive this call.
    auto path = std::make_shared<Path>();
    float d = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
    // 10 per second over 1.5 seconds makes 15 legs. Over 0.1 seconds it makes 1, raised to 2 so
    // that there is a point between the two zero ends.
    int segments = std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * d));
    // The finite test comes first, as clamp would let NaN through.
    randomness = std::clamp(std::isfinite(randomness) ? randomness : 0.0f, 0.0f, 180.0f);
    auto read = [scale](const Transform& t) { return scale ? t.LocalScale() : t.LocalPosition(); };
    auto write = [scale](Transform& t, const glm::vec3& v) {
        if (scale)
            t.SetLocalScale(v);
        else
            t.SetLocalPosition(v);
    };
    return detail::AddCustom(
               &o, d,
               [ref, path, read, segments, strength, randomness, fadeOut](detail::TweenState&) {
                   if (!ref) return false;
                   path->from = read(ref->transform());
                   path->offsets = Offsets(segments, strength, randomness, fadeOut);
                   return true;
               },
               [ref, path, write, segments](float, float linear) {
                   if (!ref) return false;
                   glm::vec3 offset(0.0f);
                   // At both ends the offset stays zero, so the base value is written back
                   // exactly.
                   if (linear > 0.0f && linear < 1.0f) {
                       float at = linear * static_cast<float>(segments);
                       // With 15 segments, linear 0.5 gives at = 7.5, so leg 7 and f = 0.5. The
                       // min keeps leg + 1 inside the array should the product round up to
                       // `segments`.
                       size_t leg = std::min(static_cast<size_t>(at), static_cast<size_t>(segments) - 1);
                       float f = at - static_cast<float>(leg);
                       offset = glm::mix(path->offsets[leg], path->offsets[leg + 1], f);
                   }
                   write(ref->transform(), path->from + offset);
                   return true;
               })
        .SetEase(Ease::Linear);
}

}  // namespace

Tween ShakePosition(SceneObject& o, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // Zero z selects the planar path in Offsets.
    return Shake(o, duration, glm::vec3(strength, strength, 0.0f), vibrato, randomness, fadeOut, false);
}
Tween ShakePosition(SceneObject& o, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(o, duration, strength, vibrato, randomness, fadeOut, false);
}
Tween ShakeScale(SceneObject& o, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(o, duration, glm::vec3(strength), vibrato, randomness, fadeOut, true);
}
Tween ShakeScale(SceneObject& o, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(o, duration, strength, vibrato, randomness, fadeOut, true);
}

}  // namespace engine::tween
