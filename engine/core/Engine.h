#pragma once
// The engine: owns the scenes and every object in them, runs the frame loop, and schedules routines, timed calls
// and deferred destroys. There is one engine per process; tests call Engine::Reset between cases.
//
// Frame order (Engine::Step):
//   1. input is sampled, then the input hooks run (the UI event system)
//   2. fixed steps (0..n of Time::kFixedDeltaTime): FixedUpdate, then the fixed-step hooks (physics step and its
//      contact callbacks)
//   3. pending Starts
//   4. Update
//   5. routines and timed calls resume
//   6. the tween hooks advance
//   7. LateUpdate
//   8. render hooks, then after-render hooks
//   9. end-of-frame routines
//  10. deferred destroys take effect
//  11. a pending scene switch happens
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

enum class FramePhase { Input, FixedStep, Tween, Render, AfterRender };

class Engine {
public:
    static Engine& Get();
    // Destroys every scene and object (with OnDestroy), clears hooks' state held here, the time, and the pending
    // work. Registered scenes, templates and hooks stay.
    static void Reset();

    // --- the frame loop ---
    void Step(float dt);
    // Runs `frames` frames of `dt` each.
    void Run(int frames, float dt);
    // Hooks are added by engine systems (physics, tweens, renderer); each runs in its phase, in order of addition.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    Scene& ActiveScene();
    Scene& KeptScene();
    // Switches at the end of the frame. Unknown names are refused with a log line.
    bool LoadScene(const std::string& name);
    // Switches now: for boot and tests outside a frame.
    bool LoadSceneNow(const std::string& name);
    // Starts a background load; nullptr for an unknown scene.
    std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);
    bool IsLoadingScene() const { return static_cast<bool>(backgroundLoad_); }
    // Called after each scene switch, with the new scene.
    void OnSceneLoaded(std::function<void(Scene&)> fn) { sceneLoadedHandlers_.push_back(std::move(fn)); }

    // --- objects ---
    SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyAfter(SceneObject* object, float seconds);
    void KeepAcrossLoads(SceneObject& object);
    // Every live object, every scene, tree order.
    std::vector<SceneObject*> AllObjects(bool includeInactive = false);
    SceneObject* FindObject(const std::string& name);
    template <class T>
    T* FindComponent(bool includeInactive = false) {
        for (auto* o : AllObjects(includeInactive))
            if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) {
        std::vector<T*> out;
        for (auto* o : AllObjects(includeInactive))
            for (auto* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }

    // While a deferral is open, new components do not wake; when the outermost one closes, the trees created
    // inside it wake in tree order. Scene builds and template instantiation use this.
    class WakeDeferral {
    public:
        explicit WakeDeferral(Engine& e);
        ~WakeDeferral();
        WakeDeferral(const WakeDeferral&) = delete;
        WakeDeferral& operator=(const WakeDeferral&) = delete;

    private:
        Engine& engine_;
    };

    // --- internal plumbing used by SceneObject and Component ---
    void OnComponentAttached(Component& c);
    void OnActiveChanged(SceneObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& c);
    RoutineId StartRoutine(Component& host, Routine routine);
    void StopRoutine(Component& host, RoutineId id);
    void StopAllRoutines(Component& host);
    bool IsRoutineRunning(const Component& host, RoutineId id) const;
    void CallAfter(Component& host, float seconds, std::function<void()> fn);
    void CancelTimedCalls(Component& host);
    bool HasTimedCalls(const Component& host) const;
    void Suspend(RoutineTask& task, WaitKind kind, double seconds, std::function<bool()> condition);

    // Time, read through engine::Time.
    struct Clock {
        float dt = 0, unscaledDt = 0, timeScale = 1;
        double now = 0, unscaledNow = 0, fixedAccumulator = 0;
        std::uint64_t frame = 0;
    };
    Clock& GetClock() { return clock_; }
    // Called by Reset after the scenes are gone, so engine systems can drop their own state.
    void OnReset(std::function<void()> fn) { resetHandlers_.push_back(std::move(fn)); }
    // How many frames a background load takes to reach 0.9 (at least 1).
    void SetBackgroundLoadFrames(int frames) { backgroundLoadFrames_ = frames < 1 ? 1 : frames; }

private:
    Engine();
    void WakeTree(SceneObject& root);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c, bool objectDeactivated);
    void CleanupTasks();
    void CompactRegistry();
    void QueueStart(Component& c);
    void RunStarts();
    template <class Fn>
    void ForEachLiveComponent(Fn&& fn);
    void ResumeRoutines(bool endOfFrame);
    void FireTimedCalls();
    void RunHooks(FramePhase phase);
    void FlushDestroys();
    void DestroyNow(SceneObject& object);
    void SwitchScene(const std::string& name);
    void MarkDestroyed(SceneObject& object);
    void Teardown();

    struct HostedTask {
        Component* host;
        std::weak_ptr<char> hostAlive;
        std::unique_ptr<RoutineTask> task;
    };
    struct TimedCall {
        Component* host;
        std::weak_ptr<char> hostAlive;
        double fireTime;
        std::uint64_t order;
        std::function<void()> fn;
    };
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> keptScene_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> backgroundLoad_;
    std::vector<std::function<void(Scene&)>> sceneLoadedHandlers_;

    std::vector<Component*> components_;  // every attached component, in attach order; nulls compacted per frame
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::pair<Ref<SceneObject>, double>> delayedDestroys_;
    int wakeDeferDepth_ = 0;
    std::vector<Ref<Component>> deferredWakes_;
    std::vector<std::function<void()>> resetHandlers_;
    int resumeDepth_ = 0;
    int backgroundLoadFrames_ = 3;

    std::vector<HostedTask> tasks_;
    std::uint64_t nextTaskId_ = 1;
    std::vector<TimedCall> timedCalls_;
    std::uint64_t nextTimedOrder_ = 0;
    std::vector<Hook> hooks_;
    // Per phase, the hooks' functions in order of addition, rebuilt when a hook is added or removed. A frame runs
    // from the list it holds, so a hook that removes itself (or another) never destroys a function while it runs,
    // and no function is copied per frame.
    using HookList = std::vector<std::function<void()>>;
    std::shared_ptr<const HookList> phaseHooks_[static_cast<int>(FramePhase::AfterRender) + 1];
    void RebuildPhaseHooks();
    int nextHookId_ = 1;
    Clock clock_;
    bool inFrame_ = false;
};

// Shorthands for game code.
inline Engine& Eng() { return Engine::Get(); }
inline SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr) {
    return Engine::Get().CreateObject(name, parent);
}
inline void Destroy(SceneObject* o) { Engine::Get().Destroy(o); }
inline void Destroy(Component* c) { Engine::Get().Destroy(c); }
inline Scene& ActiveScene() { return Engine::Get().ActiveScene(); }

}  // namespace engine
