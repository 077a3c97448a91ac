/*
 * Steps one transform toward per-channel targets, frame by frame. StartChannel records a target
 * and adds time, Update turns the frame length into a fraction of the time left, and
 * ApplyChannelStep closes that fraction of the gap from the value read at that moment. No start
 * value is kept, so a change made to the transform between frames is simply where the next step
 * begins.
 */
#include "game/uikit/TavikTransformTween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

bool ValidChannel(int channel) { return channel >= 0 && channel < TavikTransformTween::kChannelCount; }

// Vectors closer than this count as equal, so a value read back through a rotation or a parent's matrix still
// matches the target it was set to.
bool SameVector(const glm::vec3& a, const glm::vec3& b) {
    // Compares squared lengths, so 1e-10 stands for a distance of 0.00001.
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void TavikTransformTween::Start() { targetTransform = &transform(); }

bool TavikTransformTween::NeedsMove(int channel, glm::vec3 target) const {
    if (!targetTransform) return false;
    // Leaves before the arrays are indexed. Since the answer is true, StartChannel must reject a
    // bad channel itself before it asks.
    if (!ValidChannel(channel)) return true;
    if (channelActive[channel] && channelTargets[channel] == target) return false;
    return !SameVector(ChannelValue(channel), target);
}

void TavikTransformTween::StartChannel(int channel, glm::vec3 target, float duration) {
    if (!ValidChannel(channel)) {
        engine::log::Warn("transform tween: no channel {} (0 to 4)", channel);
        return;
    }
    if (!NeedsMove(channel, target)) return;
    // A NaN added to remainingTime would survive all later additions. With 0 the channel is still
    // activated and lands in the next Update, if no earlier time is left on it.
    if (!std::isfinite(duration) || duration < 0.0f) duration = 0.0f;
    remainingTime[channel] += duration;
    channelTargets[channel] = target;
    channelActive[channel] = true;
}

void TavikTransformTween::Update() {
    if (!targetTransform) return;
    float dt = engine::Time::DeltaTime();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!channelActive[channel]) continue;
        float& left = remainingTime[channel];
        float fraction = 1.0f;
        if (dt >= left) {
            left = 0.0f;
            channelActive[channel] = false;
        } else {
            // With a gap of 10, 0.4 s left and a 0.1 s frame, the fraction is 0.25 and the step
            // 2.5; next frame a third of 7.5 is again 2.5, so the speed stays even.
            fraction = dt / left;
            left -= dt;
        }
        ApplyChannelStep(channel, fraction);
    }
}

void TavikTransformTween::ApplyChannelStep(int channel, float fraction) {
    if (!targetTransform || !ValidChannel(channel)) return;
    glm::vec3 value = ChannelValue(channel);
    // A reference, so a wrapped target is stored and later frames keep turning the same way.
    glm::vec3& target = channelTargets[channel];
    if (channel == kWorldEuler || channel == kLocalEuler) WrapEulerTarget(target, value);
    SetChannelValue(channel, fraction >= 1.0f ? target : value + (target - value) * fraction);
}

void TavikTransformTween::WrapEulerTarget(glm::vec3& target, const glm::vec3& current) const {
    if (wrapThreshold <= 0.0f) return;
    // From 350 to a target of 10 the gap is 340, which reaches 250, so the target becomes 370 and
    // the turn is 20 degrees. Each axis moves by at most one turn per call.
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(target[axis] - current[axis]) >= wrapThreshold)
            target[axis] += current[axis] < target[axis] ? -360.0f : 360.0f;
}

glm::vec3 TavikTransformTween::ChannelValue(int channel) const {
    const engine::Transform& t = *targetTransform;
    switch (channel) {
        case kWorldPosition: return t.Position();
        case kWorldEuler: return t.EulerAngles();
        case kLocalScale: return t.LocalScale();
        case kLocalPosition: return t.LocalPosition();
        case kLocalEuler: return t.LocalEulerAngles();
        default: return glm::vec3(0.0f);
    }
}

void TavikTransformTween::SetChannelValue(int channel, const glm::vec3& value) {
    engine::Transform& t = *targetTransform;
    switch (channel) {
        case kWorldPosition: t.SetPosition(value); break;
        case kWorldEuler: t.SetEulerAngles(value); break;
        case kLocalScale: t.SetLocalScale(value); break;
        case kLocalPosition: t.SetLocalPosition(value); break;
        case kLocalEuler: t.SetLocalEulerAngles(value); break;
        default: break;
    }
}
