/*
 * Builds tweens that move, scale, turn and jump a scene object. Plain vector and single-axis
 * changes go through AddValue with a getter and setter pair. Rotation, look-at and jumps use
 * AddCustom with a start callback that fills a shared Path and a step callback that reads it, so
 * the start must run before any step. Callbacks reach the object through a Ref and return false
 * once it is gone. End points are worked out in the start callback, from the state the object has
 * then.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/tween/ValueTweens.h"

namespace engine::tween {
namespace {

using detail::AddValue;

// Getter and setter of one vector property of a live object's transform.
template <class Get, class Set>
Tween Vec3(SceneObject& o, glm::vec3 end, float duration, Get get, Set set) {
    // Copied into both callbacks, which run after `o` has gone out of reach as a parameter.
    Ref<SceneObject> ref(o);
    return AddValue<glm::vec3>(
        &o,
        [ref, get](glm::vec3& out) {
            if (!ref) return false;
            out = get(ref->transform());
            return true;
        },
        [ref, set](const glm::vec3& v) {
            if (!ref) return false;
            set(ref->transform(), v);
            return true;
        },
        end, duration);
}

// One axis of a vector property.
template <class Get, class Set>
Tween Axis(SceneObject& o, int axis, float end, float duration, Get get, Set set) {
    Ref<SceneObject> ref(o);
    return AddValue<float>(
        &o,
        [ref, get, axis](float& out) {
            if (!ref) return false;
            out = get(ref->transform())[axis];
            return true;
        },
        [ref, get, set, axis](const float& v) {
            if (!ref) return false;
            // Changes one component of a freshly read vector, so movement on the other two axes
            // since the last step is kept.
            glm::vec3 p = get(ref->transform());
            p[axis] = v;
            set(ref->transform(), p);
            return true;
        },
        end, duration);
}

// Property accessors for Vec3 and Axis. They capture nothing, so copying them into the callbacks
// costs nothing and leaves no lifetime to watch.
auto WorldPos = [](const Transform& t) { return t.Position(); };
auto SetWorldPos = [](Transform& t, const glm::vec3& v) { t.SetPosition(v); };
auto LocalPos = [](const Transform& t) { return t.LocalPosition(); };
auto SetLocalPos = [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); };

// Keeps the rotation both as quaternions and as Euler angles, because the two modes interpolate
// different things: slerp works on the quaternions, FastBeyond360 on the angles.
Tween MakeRotate(SceneObject& o, glm::vec3 euler, float duration, RotateMode mode, bool local) {
    Ref<SceneObject> ref(o);
    struct Path {
        // The identity rotation; the first component is w.
        glm::quat from{1, 0, 0, 0}, to{1, 0, 0, 0};
        glm::vec3 fromEuler{0.0f}, toEuler{0.0f};
    };
    auto path = std::make_shared<Path>();
    auto read = [local](const Transform& t) { return local ? t.LocalRotation() : t.Rotation(); };
    auto write = [local](Transform& t, const glm::quat& q) {
        if (local)
            t.SetLocalRotation(q);
        else
            t.SetRotation(q);
    };
    return detail::AddCustom(
        &o, duration,
        [ref, path, euler, read](detail::TweenState& s) {
            if (!ref) return false;
            path->from = read(ref->transform());
            // The angles come from the quaternion, so they may be a different triple from the one
            // last set, though they describe the same rotation.
            path->fromEuler = EulerFromQuat(path->from);
            // `relative` is read when the tween starts, so it may be set after the tween has been
            // created. With from = 30 and euler = 90 on one axis, the end is 120 when relative and
            // 90 otherwise.
            path->toEuler = s.relative ? path->fromEuler + euler : euler;
            path->to = QuatFromEuler(path->toEuler);
            return true;
        },
        [ref, path, mode, write](float eased, float linear) {
            if (!ref) return false;
            Transform& t = ref->transform();
            // Writes the stored end so that no interpolation error remains. Both tests are needed:
            // at linear 1 with an eased value other than 1, the interpolated rotation is still the
            // right one.
            if (linear >= 1.0f && eased == 1.0f) {
                write(t, path->to);
            } else if (mode == RotateMode::FastBeyond360) {
                // Interpolating angles keeps whole turns: from 0 to 720 about one axis, the
                // halfway rotation is 360. As quaternions both ends are the same rotation, and
                // slerp would not move at all.
                write(t, QuatFromEuler(path->fromEuler + (path->toEuler - path->fromEuler) * eased));
            } else {
                // Takes the shorter way round: from 0 to 270 about one axis it turns 90 backwards.
                write(t, glm::slerp(path->from, path->to, eased));
            }
            return true;
        });
}

// The path is a straight line from start to end with parabolic hops added to y, in world or local
// space as `local` says.
Tween MakeJump(SceneObject& o, glm::vec3 end, float power, int jumps, float duration, bool local) {
    Ref<SceneObject> ref(o);
    struct Path {
        glm::vec3 from{0.0f}, to{0.0f};
    };
    auto path = std::make_shared<Path>();
    // With zero jumps `hops` would stay 0 and the object would slide without leaving the line.
    if (jumps < 1) jumps = 1;
    return detail::AddCustom(
        &o, duration,
        [ref, path, end, local](detail::TweenState& s) {
            if (!ref) return false;
            path->from = local ? ref->transform().LocalPosition() : ref->transform().Position();
            path->to = s.relative ? path->from + end : end;
            return true;
        },
        [ref, path, power, jumps, local](float eased, float linear) {
            if (!ref) return false;
            // Eased progress drives the straight part, and the exact end replaces the sum once
            // both values reach 1.
            glm::vec3 p = linear >= 1.0f && eased == 1.0f ? path->to : path->from + (path->to - path->from) * eased;
            // Hops follow linear time, so they last equally long whatever the ease.
            float hops = linear * static_cast<float>(jumps);
            float u = hops - std::floor(hops);
            // The factor 4 makes the peak equal to `power`: with 2 jumps at linear 0.25, u is 0.5
            // and 4 * 0.5 * 0.5 = 1. At u = 0, the start of a hop, nothing is added.
            if (linear < 1.0f) p.y += power * 4.0f * u * (1.0f - u);
            if (local)
                ref->transform().SetLocalPosition(p);
            else
                ref->transform().SetPosition(p);
            return true;
        });
}

}  // namespace

// The Move functions work on the world position, the MoveLocal ones on the position relative to
// the parent.
Tween Move(SceneObject& o, glm::vec3 p, float d) { return Vec3(o, p, d, WorldPos, SetWorldPos); }
Tween MoveX(SceneObject& o, float v, float d) { return Axis(o, 0, v, d, WorldPos, SetWorldPos); }
Tween MoveY(SceneObject& o, float v, float d) { return Axis(o, 1, v, d, WorldPos, SetWorldPos); }
Tween MoveZ(SceneObject& o, float v, float d) { return Axis(o, 2, v, d, WorldPos, SetWorldPos); }
Tween MoveLocal(SceneObject& o, glm::vec3 p, float d) { return Vec3(o, p, d, LocalPos, SetLocalPos); }
Tween MoveLocalX(SceneObject& o, float v, float d) { return Axis(o, 0, v, d, LocalPos, SetLocalPos); }
Tween MoveLocalY(SceneObject& o, float v, float d) { return Axis(o, 1, v, d, LocalPos, SetLocalPos); }
Tween MoveLocalZ(SceneObject& o, float v, float d) { return Axis(o, 2, v, d, LocalPos, SetLocalPos); }

Tween Scale(SceneObject& o, glm::vec3 s, float d) {
    return Vec3(
        o, s, d, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
}
// Same factor on all three axes.
Tween Scale(SceneObject& o, float s, float d) { return Scale(o, glm::vec3(s), d); }

// The last argument picks the space: false reads and writes the world rotation, true the local
// one.
Tween Rotate(SceneObject& o, glm::vec3 e, float d, RotateMode m) { return MakeRotate(o, e, d, m, false); }
Tween RotateLocal(SceneObject& o, glm::vec3 e, float d, RotateMode m) { return MakeRotate(o, e, d, m, true); }

// The point is copied and the facing rotation is worked out once, at the start, so the tween does
// not follow a point or an object that moves meanwhile.
Tween LookAt(SceneObject& o, glm::vec3 worldPoint, float duration, glm::vec3 worldUp) {
    Ref<SceneObject> ref(o);
    struct Path {
        glm::quat from{1, 0, 0, 0}, to{1, 0, 0, 0};
    };
    auto path = std::make_shared<Path>();
    return detail::AddCustom(
        &o, duration,
        [ref, path, worldPoint, worldUp](detail::TweenState&) {
            if (!ref) return false;
            // Let the transform work out the facing rotation, then put the object back to turn it there.
            Transform& t = ref->transform();
            // The order matters: save the local rotation, read `from`, turn, read `to`, restore.
            // Restoring the local value puts back exactly what was stored, with no conversion
            // through a parent.
            glm::quat local = t.LocalRotation();
            path->from = t.Rotation();
            t.LookAt(worldPoint, worldUp);
            path->to = t.Rotation();
            t.SetLocalRotation(local);
            return true;
        },
        [ref, path](float eased, float linear) {
            if (!ref) return false;
            // Slerps in world space and finishes on the stored rotation itself.
            ref->transform().SetRotation(linear >= 1.0f && eased == 1.0f ? path->to
                                                                         : glm::slerp(path->from, path->to, eased));
            return true;
        });
}

// World space; JumpLocal below differs only in the flag.
Tween Jump(SceneObject& o, glm::vec3 end, float power, int jumps, float d) {
    return MakeJump(o, end, power, jumps, d, false);
}
Tween JumpLocal(SceneObject& o, glm::vec3 end, float power, int jumps, float d) {
    return MakeJump(o, end, power, jumps, d, true);
}

}  // namespace engine::tween
