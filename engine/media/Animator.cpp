/*
 * Keeps an animator's typed parameters and its current state, and poses the object from the clips
 * of its states. Setters go through Slot, which creates a missing parameter, and getters through
 * Find, which does not. Play and CrossFade only set names and clocks; Update advances those clocks
 * each frame and then has ApplyPose sample the clips and write the local transform. A fade is
 * running exactly while fadeSeconds_ is above 0.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

const char* TypeName(Animator::ParameterType t) {
    switch (t) {
        case Animator::ParameterType::Int: return "int";
        case Animator::ParameterType::Float: return "float";
        case Animator::ParameterType::Bool: return "bool";
        case Animator::ParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// Gives the parameter to write to, creating it at zero when the name is new. The first set fixes
// the type; a later set with another type gets null, and the setter then changes nothing.
Animator::Parameter* Animator::Slot(std::string_view name, ParameterType type) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) it = parameters_.emplace(std::string(name), Parameter{type, 0, 0.0f}).first;
    if (it->second.type != type) {
        log::Warn("animator on '{}': parameter {} is a {}, not a {}", gameObject().Name(), name,
                  TypeName(it->second.type), TypeName(type));
        return nullptr;
    }
    return &it->second;
}

// Reading neither creates nor logs: a missing name and a wrong type both give null, which getters
// turn into 0 or false.
const Animator::Parameter* Animator::Find(std::string_view name, ParameterType type) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Slot(name, ParameterType::Int)) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    auto* p = Find(name, ParameterType::Int);
    return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Slot(name, ParameterType::Float)) p->f = std::isfinite(value) ? value : 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = Find(name, ParameterType::Float);
    return p ? p->f : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Slot(name, ParameterType::Bool)) p->i = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = Find(name, ParameterType::Bool);
    return p && p->i != 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Slot(name, ParameterType::Trigger)) p->i = 1;
}
// Goes through Slot as well, so resetting an unknown name creates the trigger, unset.
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Slot(name, ParameterType::Trigger)) p->i = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    auto* p = Find(name, ParameterType::Trigger);
    return p && p->i != 0;
}
bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || it->second.type != ParameterType::Trigger || it->second.i == 0) return false;
    it->second.i = 0;
    return true;
}
bool Animator::HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

void Animator::Play(std::string_view state, float startTime) {
    state_ = std::string(state);
    stateTime_ = std::isfinite(startTime) ? startTime : 0.0f;
    // Drops any fade in progress, so the new state shows at full weight at once. Playing the
    // current state again restarts it.
    previous_.clear();
    fadeSeconds_ = fadeElapsed_ = 0.0f;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    // Also covers a fade already heading for this state, which carries on undisturbed.
    if (state == state_ && !state_.empty()) return;
    // A share of 0.25 with a clip of 2 seconds gives a fade of 0.5 seconds. StateLength is 0
    // without a usable clip, which leads to the plain Play below.
    float seconds = normalizedDuration * StateLength(state);
    if (state_.empty() || !std::isfinite(seconds) || seconds <= 0.0f) {
        Play(state);
        return;
    }
    // The old state keeps its clock, so its motion goes on without a jump. During an earlier fade,
    // the state being faded to becomes the old one, and the one before it drops out of the blend.
    previous_ = state_;
    previousTime_ = stateTime_;
    state_ = std::string(state);
    stateTime_ = 0.0f;
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0.0f;
}

float Animator::TransitionProgress() const {
    return fadeSeconds_ > 0.0f ? std::min(fadeElapsed_ / fadeSeconds_, 1.0f) : 1.0f;
}

void Animator::AddClip(AnimationClip clip) {
    // The name is copied first because the clip, name included, is moved into the map.
    std::string name = clip.name;
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

const AnimationClip* Animator::FindClip(std::string_view state) const {
    auto it = clips_.find(state);
    return it != clips_.end() ? &it->second : nullptr;
}

float Animator::StateLength(std::string_view state) const {
    const AnimationClip* clip = FindClip(state);
    return clip && std::isfinite(clip->length) && clip->length > 0.0f ? clip->length : 0.0f;
}

void Animator::Update() {
    float dt = Time::DeltaTime() * speed;
    if (!std::isfinite(dt)) dt = 0.0f;
    stateTime_ += dt;
    if (fadeSeconds_ > 0.0f) {
        previousTime_ += dt;
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeSeconds_) {
            previous_.clear();
            // Ending the fade before the pose is applied makes this frame show the new state
            // alone.
            fadeSeconds_ = fadeElapsed_ = 0.0f;
        }
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimationClip* current = FindClip(state_);
    const AnimationClip* from = fadeSeconds_ > 0.0f ? FindClip(previous_) : nullptr;
    // Without a clip nothing is written, so the object stays where the last pose put it rather
    // than going back to rest.
    if (!current && !from) return;
    Transform& t = transform();
    // Taken once, before the first write. Each pose is laid over this placement and not over the
    // last result, or offsets would add up frame by frame. Later outside changes to the local
    // transform are overwritten while a clip plays.
    if (!restTaken_) {
        restPosition_ = t.LocalPosition();
        restRotation_ = t.LocalRotation();
        restScale_ = t.LocalScale();
        restTaken_ = true;
    }
    AnimationPose pose = current ? current->Sample(stateTime_) : AnimationPose{};
    // The old pose comes first, so progress 0.25 shows a quarter of the new state. If the old
    // state has no clip, the new pose applies in full from the start of the fade.
    if (from) pose = AnimationPose::Blend(from->Sample(previousTime_), pose, TransitionProgress());
    t.SetLocalPosition(restPosition_ + pose.offset);
    t.SetLocalRotation(restRotation_ * pose.turn);
    t.SetLocalScale(restScale_ * pose.scale);
}

}  // namespace engine
