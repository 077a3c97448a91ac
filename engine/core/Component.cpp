/*
 * Passes a component's requests on to the engine, which keeps the routines, timed calls and
 * life-cycle queues; the component goes along as the host they belong to.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the engine is told, because the engine reads the new value to choose between
    // OnEnable and OnDisable.
    enabled_ = enabled;
    Engine::Get().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    // object_ is tested before it is followed, since it is null until the component is attached.
    return enabled_ && awoken_ && !IsDestroyed() && object_ && object_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(*this, id); }
void Component::StopAllRoutines() { Engine::Get().StopAllRoutines(*this); }
bool Component::IsRoutineRunning(RoutineId id) const { return Engine::Get().IsRoutineRunning(*this, id); }
void Component::CallAfter(float seconds, std::function<void()> fn) {
    Engine::Get().CallAfter(*this, seconds, std::move(fn));
}
void Component::CancelTimedCalls() { Engine::Get().CancelTimedCalls(*this); }
bool Component::HasTimedCalls() const { return Engine::Get().HasTimedCalls(*this); }

}  // namespace engine
