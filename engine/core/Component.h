#pragma once
// Components give scene objects behaviour. The engine calls, per component:
//   Awake once (when the object is first active), OnEnable / OnDisable with the active and enabled state,
//   Start once before the first Update, FixedUpdate per fixed step, Update and LateUpdate per frame,
//   OnDestroy when the object or component is destroyed.
// Physics contacts are delivered to every component of both objects involved.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

using RoutineId = std::uint64_t;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and the object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Runs the routine at once up to its first wait. Refused (returns 0) when the object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Calls `fn` once after `seconds` of scaled time, unless this component is destroyed first.
    void CallAfter(float seconds, std::function<void()> fn);
    void CancelTimedCalls();
    bool HasTimedCalls() const;

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    std::size_t registryIndex_ = 0;
};

}  // namespace engine
