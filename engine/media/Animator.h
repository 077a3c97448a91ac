#pragma once
// An animation controller's state as game code sees it: named int, float, bool and trigger parameters, a current
// state name and the time spent in it. Parameters come into being on their first set; a set with another type
// than the parameter already has is refused with a log line. Reading a missing parameter gives 0 / false.
// Nothing here plays clips: the renderer or content logic reads the state and parameters, and uses
// ConsumeTrigger to take a trigger when it acts on it.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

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

    std::map<std::string, Parameter, std::less<>> parameters_;
    std::string state_;
    float stateTime_ = 0.0f;
};

}  // namespace engine
