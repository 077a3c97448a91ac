#pragma once
// Moves its own object's transform toward target values over given times, on five independent channels, without
// tween objects: every frame each active channel covers the share of its remaining gap that the frame takes of its
// remaining time, so it lands on the target exactly when its time runs out. A later target on a running channel
// replaces the target and adds its time to what is left (a move is extended, not restarted).
//
// The Euler channels take the short way: when a gap on one axis reaches `wrapThreshold` degrees, the target on
// that axis moves by a whole turn toward the current angle (a current 10 and a target 350 turn 20 degrees, to -10).
//
// The target transform is taken when the component starts; until then no channel starts.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class TavikTransformTween : public engine::Component {
public:
    enum Channel : int {
        kWorldPosition = 0,
        kWorldEuler = 1,
        kLocalScale = 2,
        kLocalPosition = 3,
        kLocalEuler = 4,
    };
    static constexpr int kChannelCount = 5;

    engine::Transform* targetTransform = nullptr;  // this object's own transform, once started
    float wrapThreshold = 250.0f;                  // degrees; 0 or less never wraps
    std::array<float, kChannelCount> remainingTime{};
    std::array<glm::vec3, kChannelCount> channelTargets{};
    std::array<bool, kChannelCount> channelActive{};

    void Start() override;
    void Update() override;

    // Moves `channel` to `target` over `duration` seconds more, when NeedsMove says so. A channel outside 0-4 is
    // refused with a log line.
    void StartChannel(int channel, glm::vec3 target, float duration);
    // False without a target transform, or when the channel already runs to this target; otherwise whether the
    // channel's value differs from the target (any other channel number: true).
    bool NeedsMove(int channel, glm::vec3 target) const;
    // One step of `fraction` of the remaining gap on `channel`; a fraction of 1 lands on the target exactly.
    void ApplyChannelStep(int channel, float fraction);
    // Moves each axis of `target` by 360 degrees toward `current` where their gap reaches wrapThreshold.
    void WrapEulerTarget(glm::vec3& target, const glm::vec3& current) const;

    // The channel's value as the transform reads it now.
    glm::vec3 ChannelValue(int channel) const;

private:
    void SetChannelValue(int channel, const glm::vec3& value);
};
