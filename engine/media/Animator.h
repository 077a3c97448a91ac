#pragma once
// An animation controller's state as game code sees it: named int, float, bool and trigger parameters, a current
// state name and the time spent in it. Parameters come into being on their first set; a set with another type
// than the parameter already has is refused with a log line. Reading a missing parameter gives 0 / false.
// Content logic reads the state and parameters, and uses ConsumeTrigger to take a trigger when it acts on it.
//
// States may have clips (AddClip, a state per clip name). While the current state, or the state it is fading from,
// has a clip, the animator poses its object each frame over the rest placement it found when it first posed it;
// a state without a clip leaves the object alone. CrossFade blends from the state before to the new one over a
// share of the new state's length.
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/media/AnimationClip.h"

namespace engine {

class Animator : public Component {
public:
    enum class ParameterType { Int, Float, Bool, Trigger };

    bool applyRootMotion = false;
    float speed = 1.0f;

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True once per SetTrigger: reports whether the trigger was set and clears it.
    bool ConsumeTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Enters a state by name; its time starts at `startTime` seconds and runs on the scaled game clock times
    // `speed`.
    void Play(std::string_view state, float startTime = 0.0f);
    // Fades from the current state to `state` over `normalizedDuration` times the length of `state`'s clip; the
    // new state starts at time 0 and the old one plays on until the fade ends. With no current state, no clip for
    // `state`, or a duration that is not above 0, it is a Play. A fade to the state already playing is ignored.
    void CrossFade(std::string_view state, float normalizedDuration);
    bool IsInTransition() const { return fadeSeconds_ > 0.0f; }
    // How far the fade is, 0 to 1; 1 when none runs.
    float TransitionProgress() const;
    const std::string& PreviousState() const { return previous_; }

    // Registering a clip name again replaces the earlier clip.
    void AddClip(AnimationClip clip);
    const AnimationClip* FindClip(std::string_view state) const;
    // The length of the state's clip in seconds; 0 without one.
    float StateLength(std::string_view state) const;

    const std::string& CurrentState() const { return state_; }
    bool IsInState(std::string_view state) const { return state_ == state; }
    float StateTime() const { return stateTime_; }

    void Update() override;

private:
    struct Parameter {
        ParameterType type;
        int i = 0;  // ints, bools and triggers
        float f = 0.0f;
    };
    Parameter* Slot(std::string_view name, ParameterType type);
    const Parameter* Find(std::string_view name, ParameterType type) const;

    void ApplyPose();

    std::map<std::string, Parameter, std::less<>> parameters_;
    std::map<std::string, AnimationClip, std::less<>> clips_;
    std::string state_;
    float stateTime_ = 0.0f;
    std::string previous_;  // the state a fade comes from
    float previousTime_ = 0.0f;
    float fadeSeconds_ = 0.0f;  // 0: no fade
    float fadeElapsed_ = 0.0f;
    bool restTaken_ = false;
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale_{1.0f};
};

}  // namespace engine
