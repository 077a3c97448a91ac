/*
 * Runs the frame loop and owns the scenes, the component registry, the routines and the timed
 * calls. A component enters the registry when attached, wakes once its object is active, and is
 * queued for Start, which it must have had before any update reaches it. Destruction is in two
 * stages: objects are marked at once, but freed when the queues are flushed near the end of a
 * step. Scene switches asked for during a frame come last, after that flush. Handles and alive
 * tokens let callbacks destroy things while lists are being walked.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Slack for comparing summed times. Adding 0.1 ten times in doubles gives slightly less than 1.0,
// and without the slack such a sum would miss its step or deadline by a frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kMaxFixedStepsPerFrame = 10;

// Live objects of a tree in pre-order; inactive ones (and their subtrees) only when asked for.
void CollectLive(SceneObject& o, bool includeInactive, std::vector<SceneObject*>& out) {
    // Returning here drops the whole subtree, so an active child of an inactive parent is left out
    // as well.
    if (o.IsDestroyed()) return;
    if (!includeInactive && !o.ActiveSelf()) return;
    out.push_back(&o);
    for (int i = 0; i < o.ChildCount(); ++i) CollectLive(*o.Child(i), includeInactive, out);
}

// Pre-order list of an object tree, as handles, so callbacks may change the tree while it is walked.
void CollectTree(SceneObject& root, std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(&root);
    for (auto* c : root.Children()) CollectTree(*c, out);
}

}  // namespace

Engine& Engine::Get() {
    // Never destroyed: components must not run their OnDestroy during static destruction at exit.
    static Engine* engine = new Engine();
    return *engine;
}

// Two scenes exist side by side: the active one is replaced at every switch, while the kept one
// holds the objects that outlive switches.
Engine::Engine() {
    activeScene_ = std::make_unique<Scene>("Untitled");
    keptScene_ = std::make_unique<Scene>(kKeptSceneName);
}

// Teardown comes first, so OnDestroy callbacks still find the old clock and scenes. Registered
// scenes, hooks and handlers are not cleared here, and the reset handlers run last, against the
// fresh state.
void Engine::Reset() {
    Engine& e = Get();
    e.Teardown();
    e.clock_ = Clock{};
    e.pendingScene_.clear();
    e.backgroundLoad_.reset();
    e.activeScene_ = std::make_unique<Scene>("Untitled");
    e.keptScene_ = std::make_unique<Scene>(kKeptSceneName);
    Input::Reset();
    for (auto& fn : e.resetHandlers_) fn();
}

void Engine::Teardown() {
    for (Scene* scene : {activeScene_.get(), keptScene_.get()}) {
        for (auto* root : scene->Roots()) {
            if (!root->IsDestroyed()) MarkDestroyed(*root);
            DestroyNow(*root);
        }
    }
    // Handles what the OnDestroy callbacks above queued for destruction; the queues are emptied
    // only afterwards.
    FlushDestroys();
    tasks_.clear();
    timedCalls_.clear();
    startQueue_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayedDestroys_.clear();
    deferredWakes_.clear();
    CompactRegistry();
}

// ---------------------------------------------------------------------------------------------------------------
// Frame loop

void Engine::Step(float dt) {
    // A bad time step becomes 0 rather than skipping the frame: hooks, updates and destroys still
    // run, but no time passes.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    inFrame_ = true;
    clock_.frame += 1;
    clock_.unscaledDt = dt;
    // With dt 0.02 and a time scale of 0.5, now advances by 0.01 and unscaledNow by 0.02. At scale
    // 0, fixed steps and scaled waits stand still while real-time waits go on.
    clock_.dt = dt * clock_.timeScale;
    clock_.now += clock_.dt;
    clock_.unscaledNow += dt;

    // 1. input
    Input::Sample();
    RunHooks(FramePhase::Input);

    // 2. fixed steps
    clock_.fixedAccumulator += clock_.dt;
    int steps = 0;
    // Runs as many whole fixed steps as the accumulated time covers and carries the rest into the
    // next frame. Pending starts run only after this loop, so a component waiting for its Start
    // gets no FixedUpdate yet.
    while (clock_.fixedAccumulator + kTimeEpsilon >= Time::kFixedDeltaTime) {
        clock_.fixedAccumulator -= Time::kFixedDeltaTime;
        ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
        if (++steps >= kMaxFixedStepsPerFrame) {
            clock_.fixedAccumulator = 0;  // a long stall: drop the backlog instead of spiralling
            break;
        }
    }

    // 3. pending starts
    RunStarts();
    // 4. update
    ForEachLiveComponent([](Component& c) { c.Update(); });
    // 5. routines and timed calls
    ResumeRoutines(false);
    FireTimedCalls();
    // 6. tweens
    RunHooks(FramePhase::Tween);
    // 7. late update
    ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
    // 8. render
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::AfterRender);
    // 9. end of frame
    ResumeRoutines(true);
    // 10. deferred destroys
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->first) {
            it = delayedDestroys_.erase(it);
        } else if (clock_.now + kTimeEpsilon >= it->second) {
            // Destroy only marks and queues, so no callback can change delayedDestroys_ during
            // this walk. The flush below frees the object in this same frame.
            Destroy(it->first.Get());
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // The order matters: the flush leaves null slots in the registry and tasks without a host, and
    // the two calls after it clear these away.
    FlushDestroys();
    CompactRegistry();
    CleanupTasks();
    // 11. scene switch
    if (backgroundLoad_) {
        // A local reference keeps the load object alive after backgroundLoad_ is reset, which
        // happens before the switch so that the new scene may start a background load of its own.
        auto load = backgroundLoad_;
        if (load->progress < 0.9f) {
            // Progress only counts frames; the scene is built in one go by SwitchScene. With
            // backgroundLoadFrames_ at 3 it reads 0.3, 0.6, 0.9, and the switch comes in the
            // fourth frame at the earliest, or whenever allowActivation is set after that.
            load->progress = std::min(0.9f, load->progress + 0.9f / static_cast<float>(backgroundLoadFrames_));
            if (load->progress > 0.9f - 1e-4f) load->progress = 0.9f;
        } else if (load->allowActivation) {
            backgroundLoad_.reset();
            pendingScene_.clear();
            SwitchScene(load->sceneName);
            load->progress = 1.0f;
            load->done = true;
        }
    }
    if (!pendingScene_.empty()) {
        // Taken out before the switch, so a LoadScene call made while the new scene wakes is kept
        // and served at the end of the next step.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        SwitchScene(name);
    }
    inFrame_ = false;
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

int Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = nextHookId_++;
    hooks_.push_back(Hook{id, phase, std::move(fn)});
    RebuildPhaseHooks();
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
    RebuildPhaseHooks();
}

// Builds new lists instead of editing the old ones, keeping the order in which hooks were added
// within each phase. The phase's enum value is the index into phaseHooks_.
void Engine::RebuildPhaseHooks() {
    std::vector<HookList> lists(std::size(phaseHooks_));
    for (auto& h : hooks_) lists[static_cast<size_t>(h.phase)].push_back(h.fn);
    for (size_t i = 0; i < lists.size(); ++i) phaseHooks_[i] = std::make_shared<const HookList>(std::move(lists[i]));
}

void Engine::RunHooks(FramePhase phase) {
    // Holding the list keeps it alive if a hook adds or removes hooks meanwhile. Such a change
    // takes effect at the phase's next run; a hook removed during this pass can still be called in
    // it.
    std::shared_ptr<const HookList> list = phaseHooks_[static_cast<size_t>(phase)];
    if (!list) return;
    for (auto& fn : *list) fn();
}

template <class Fn>
void Engine::ForEachLiveComponent(Fn&& fn) {
    // The count is fixed at the start, so components attached during the pass are not visited in
    // it. Destroyed ones leave a null slot instead of shifting those after them.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabledCalled_ || c->IsDestroyed() || c->object_->IsDestroyed()) continue;
        fn(*c);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }

bool Engine::HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }

Scene& Engine::ActiveScene() { return *activeScene_; }
Scene& Engine::KeptScene() { return *keptScene_; }

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("unknown scene {}", name);
        return false;
    }
    // A later request before the switch replaces this one, so the last scene named wins.
    pendingScene_ = name;
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("unknown scene {}", name);
        return false;
    }
    // Switches inside this call: the old scene's objects are gone when it returns. LoadScene
    // instead leaves them alive until the end of a step.
    SwitchScene(name);
    return true;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneInBackground(const std::string& name) {
    if (!HasScene(name)) {
        log::Error("unknown scene {}", name);
        return nullptr;
    }
    if (backgroundLoad_) {
        log::Warn("scene {} is already loading; {} ignored", backgroundLoad_->sceneName, name);
        return nullptr;
    }
    backgroundLoad_ = std::make_shared<SceneLoad>();
    backgroundLoad_->sceneName = name;
    return backgroundLoad_;
}

void Engine::SwitchScene(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) return;
    // The old scene's objects are gone before anything of the new one wakes.
    for (auto* root : activeScene_->Roots()) {
        // Marking the whole tree first makes IsDestroyed true for all its members before any
        // OnDisable or OnDestroy in it runs.
        if (!root->IsDestroyed()) MarkDestroyed(*root);
        DestroyNow(*root);
    }
    FlushDestroys();
    CompactRegistry();
    CleanupTasks();
    activeScene_ = std::make_unique<Scene>(name);
    // Copied, so that registering this name again during the build cannot replace the function
    // while it runs.
    SceneBuilder builder = it->second;
    {
        // Holds back every Awake until the builder is done, so it can set fields and link objects
        // in any order. The scope ends before the loaded handlers run, so they see a scene that is
        // awake but not yet started.
        WakeDeferral defer(*this);
        builder(*activeScene_);
    }
    auto handlers = sceneLoadedHandlers_;
    for (auto& h : handlers) h(*activeScene_);
}

// ---------------------------------------------------------------------------------------------------------------
// Objects

SceneObject& Engine::CreateObject(const std::string& name, SceneObject* parent) {
    // A parent that is already marked counts as none: the new object becomes a root of the active
    // scene instead of dying with that parent.
    if (parent && parent->IsDestroyed()) parent = nullptr;
    Scene* scene = parent ? parent->GetScene() : activeScene_.get();
    auto obj = std::make_unique<SceneObject>(name, scene);
    SceneObject& ref = *obj;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        scene->roots_.push_back(std::move(obj));
    }
    return ref;
}

void Engine::KeepAcrossLoads(SceneObject& object) {
    if (object.IsDestroyed()) return;
    // Only roots sit in a scene's own list, so a child is first lifted out of its parent, keeping
    // its place in the world.
    if (object.Parent()) object.SetParent(nullptr, ParentMode::KeepWorld);
    if (object.GetScene() == keptScene_.get()) return;
    auto self = object.DetachFromOwner();
    if (!self) return;
    keptScene_->roots_.push_back(std::move(self));
    object.SetSceneRecursive(keptScene_.get());
}

std::vector<SceneObject*> Engine::AllObjects(bool includeInactive) {
    std::vector<SceneObject*> out;
    for (Scene* scene : {activeScene_.get(), keptScene_.get()})
        for (auto& r : scene->roots_) CollectLive(*r, includeInactive, out);
    return out;
}

SceneObject* Engine::FindObject(const std::string& name) {
    // The active scene is searched before the kept one, each tree parents first. Inactive objects
    // are not found, and among equal names the first one wins.
    for (auto* o : AllObjects(false))
        if (o->Name() == name) return o;
    return nullptr;
}

void Engine::MarkDestroyed(SceneObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) c->destroyRequested_ = true;
    for (auto& child : object.children_) MarkDestroyed(*child);
}

void Engine::Destroy(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    // The mark takes effect at once, the freeing waits for FlushDestroys. A second call sees the
    // mark and returns, so an object is queued here only once.
    MarkDestroyed(*object);
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    component->destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Engine::DestroyAfter(SceneObject* object, float seconds) {
    if (!object || object->IsDestroyed()) return;
    // The deadline is in scaled time, so it does not come closer while the time scale is 0. The
    // handle turns empty if the object is freed earlier.
    delayedDestroys_.emplace_back(Ref<SceneObject>(object), clock_.now + seconds);
}

void Engine::DestroyNow(SceneObject& object) {
    // Works in passes over the whole tree: first every OnDisable, then every OnDestroy, then the
    // registry, then the memory. An OnDestroy can therefore count on the enabled components
    // collected here having been told to stop.
    std::vector<Ref<SceneObject>> tree;
    CollectTree(object, tree);
    for (auto& o : tree) {
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enabledCalled_) DisableComponent(c, true);
        }
    }
    for (auto& o : tree) {
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never woke gets no OnDestroy, so the callback can rely on Awake
            // having run.
            if (c.awoken_) c.OnDestroy();
            c.awoken_ = false;
            CancelTimedCalls(c);
            StopAllRoutines(c);
        }
    }
    // A handle, because a callback may already have freed the object. The slot check below
    // compares the pointer too, so an outdated index cannot clear another component's entry.
    Ref<SceneObject> self(&object);
    for (auto& o : tree)
        if (o)
            for (auto& c : o->components_)
                if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c.get())
                    components_[c->registryIndex_] = nullptr;
    if (!self) return;
    auto owned = object.DetachFromOwner();
    owned.reset();
}

void Engine::FlushDestroys() {
    // Destroy callbacks may destroy more; loop until nothing is left.
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        // The queue is moved out before it is walked, so whatever the callbacks destroy lands in a
        // fresh queue and is handled in the next round. After 64 rounds the rest stays queued for
        // the next flush.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            if (c->enabledCalled_) DisableComponent(*c, true);
            if (c->awoken_) c->OnDestroy();
            CancelTimedCalls(*c);
            StopAllRoutines(*c);
            if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c)
                components_[c->registryIndex_] = nullptr;
            // Erasing the owning pointer frees the component, so this comes last, after its
            // callbacks, timed calls, routines and registry slot are dealt with.
            auto& list = c->object_->components_;
            std::erase_if(list, [&](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objs)
            if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
}

void Engine::CompactRegistry() {
    // Closes the gaps in place and keeps the order: A, null, B, null, C becomes A, B, C with
    // indices 0, 1, 2. Each index is rewritten because destruction finds a component's slot by it.
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[w] = components_[r];
        components_[w]->registryIndex_ = w;
        ++w;
    }
    components_.resize(w);
}

// ---------------------------------------------------------------------------------------------------------------
// Component life cycle

Engine::WakeDeferral::WakeDeferral(Engine& e) : engine_(e) { ++engine_.wakeDeferDepth_; }

Engine::WakeDeferral::~WakeDeferral() {
    // Only the outermost scope wakes anything. The depth is already 0 by then, so components
    // attached by an Awake below wake at once instead of being put off again.
    if (--engine_.wakeDeferDepth_ > 0) return;
    auto pending = std::move(engine_.deferredWakes_);
    engine_.deferredWakes_.clear();
    // Wake the trees in tree order: find the distinct top-most objects touched and walk each once.
    std::vector<Ref<SceneObject>> roots;
    for (auto& c : pending) {
        if (!c) continue;
        SceneObject* top = &c->gameObject();
        while (top->Parent()) top = top->Parent();
        if (std::none_of(roots.begin(), roots.end(), [&](auto& r) { return r.Get() == top; })) roots.emplace_back(top);
    }
    for (auto& r : roots)
        if (r) engine_.WakeTree(*r);
}

void Engine::OnComponentAttached(Component& c) {
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    // A component added to a dying object is registered but marked as well, so it never wakes.
    if (c.object_->IsDestroyed()) {
        c.destroyRequested_ = true;
        return;
    }
    if (wakeDeferDepth_ > 0) {
        deferredWakes_.emplace_back(&c);
        return;
    }
    if (!c.object_->ActiveInHierarchy()) return;  // wakes when its object first becomes active
    // Without an open WakeDeferral, Awake and OnEnable run inside this call, before the attaching
    // code can go on to set the component's fields.
    WakeComponent(c);
    EnableComponent(c);
}

void Engine::WakeTree(SceneObject& root) {
    std::vector<Ref<SceneObject>> tree;
    CollectTree(root, tree);
    for (auto& o : tree) {
        if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) continue;
        // Each component gets Awake and OnEnable before the next one wakes. The size is read anew
        // each round, so components added on the way are reached too.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            if (o->IsDestroyed()) break;  // a component destroyed its own object during its wake
            Component& c = *o->components_[i];
            if (!c.awoken_) WakeComponent(c);
            if (!o || o->IsDestroyed()) break;
            EnableComponent(c);
        }
    }
}

void Engine::WakeComponent(Component& c) {
    if (c.awoken_ || c.IsDestroyed()) return;
    c.awoken_ = true;
    c.Awake();
}

void Engine::EnableComponent(Component& c) {
    if (!c.enabled_ || c.enabledCalled_ || c.IsDestroyed() || !c.awoken_ || !c.object_->ActiveInHierarchy()) return;
    // Set before the callback, so a component that disables itself in OnEnable gets its matching
    // OnDisable. Its Start entry is then dropped by RunStarts and queued again at the next
    // enabling.
    c.enabledCalled_ = true;
    c.OnEnable();
    QueueStart(c);
}

void Engine::DisableComponent(Component& c, bool objectDeactivated) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
    // Disabling just the component leaves its routines running; they stop when its object is
    // deactivated or either is destroyed. Timed calls are not touched here in either case.
    if (objectDeactivated) StopAllRoutines(c);
}

void Engine::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

void Engine::RunStarts() {
    // Components enabled by a Start are started in the next round, so they still get this frame's
    // Update. The limit of 64 ends endless chains; what is left waits for the next step.
    for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enabledCalled_ || c->IsDestroyed() || c->object_->IsDestroyed()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::OnActiveChanged(SceneObject& object, bool nowActive) {
    std::vector<Ref<SceneObject>> tree;
    CollectTree(object, tree);
    for (auto& o : tree) {
        if (!o || o->IsDestroyed()) continue;
        if (nowActive) {
            // A child that is switched off itself stays asleep although its parent was activated.
            if (!o->ActiveInHierarchy()) continue;
            for (size_t i = 0; i < o->components_.size(); ++i) {
                if (!o || o->IsDestroyed()) break;
                Component& c = *o->components_[i];
                if (!c.awoken_) WakeComponent(c);
                if (!o || o->IsDestroyed()) break;
                EnableComponent(c);
            }
        } else {
            // No check is needed here: DisableComponent ignores components that had no OnEnable.
            for (size_t i = 0; i < o->components_.size(); ++i) DisableComponent(*o->components_[i], true);
        }
    }
}

void Engine::OnComponentEnabledChanged(Component& c) {
    if (c.IsDestroyed()) return;
    if (c.enabled_) {
        // Before Awake there is nothing to do, since the wake itself reads enabled_ later.
        if (c.awoken_) EnableComponent(c);
    } else {
        DisableComponent(c, false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Routines and timed calls

RoutineId Engine::StartRoutine(Component& host, Routine routine) {
    if (!routine.Valid()) return 0;
    if (host.IsDestroyed() || !host.object_->ActiveInHierarchy()) {
        log::Warn("routine not started: '{}' is inactive", host.object_->Name());
        return 0;
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextTaskId_++;
    task->current = routine.GetHandle();
    routine.GetHandle().promise().task = task.get();
    task->root = std::move(routine);
    // tasks_ may grow while the routine runs, if it starts others. The task is held by pointer and
    // does not move, so raw stays valid.
    RoutineTask* raw = task.get();
    tasks_.push_back(HostedTask{&host, std::weak_ptr<char>(host.AliveToken()), std::move(task)});
    ++resumeDepth_;
    raw->current.resume();
    --resumeDepth_;
    // Read before the cleanup, which erases a routine that already finished in its first run. The
    // caller still gets a nonzero id, and IsRoutineRunning answers false for it.
    RoutineId id = raw->id;
    if (resumeDepth_ == 0 && !inFrame_) CleanupTasks();
    return id;
}

void Engine::Suspend(RoutineTask& task, WaitKind kind, double seconds, std::function<bool()> condition) {
    task.wait = kind;
    // The frame is recorded so that even a wait of 0 seconds lasts until a later frame. A scaled
    // wait of 0.5 begun at now = 2.0 wakes at 2.5.
    task.waitFrame = clock_.frame;
    task.condition = std::move(condition);
    if (kind == WaitKind::ScaledSeconds) task.wakeTime = clock_.now + seconds;
    if (kind == WaitKind::RealSeconds) task.wakeTime = clock_.unscaledNow + seconds;
}

void Engine::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass lie past n and are not resumed in it. Step calls this
    // twice a frame: once after the updates, and once at the end for end-of-frame waits alone,
    // which may resume in the frame they began.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i].task.get();
        if (t->finished || tasks_[i].hostAlive.expired()) continue;
        bool ready = false;
        bool laterFrame = clock_.frame > t->waitFrame;
        switch (t->wait) {
            case WaitKind::EndOfFrame: ready = endOfFrame; break;
            case WaitKind::NextFrame: ready = !endOfFrame && laterFrame; break;
            case WaitKind::ScaledSeconds:
                ready = !endOfFrame && laterFrame && clock_.now + kTimeEpsilon >= t->wakeTime;
                break;
            case WaitKind::RealSeconds:
                ready = !endOfFrame && laterFrame && clock_.unscaledNow + kTimeEpsilon >= t->wakeTime;
                break;
            case WaitKind::Until: ready = !endOfFrame && laterFrame && (!t->condition || t->condition()); break;
            case WaitKind::None: break;
        }
        // Checked again because the condition just called may itself have stopped the routine or
        // freed its host.
        if (!ready || t->finished || tasks_[i].hostAlive.expired()) continue;
        t->wait = WaitKind::None;
        t->condition = nullptr;
        ++resumeDepth_;
        t->current.resume();
        --resumeDepth_;
    }
}

void Engine::CleanupTasks() {
    // Erasing a task frees its routine, which must not happen while one is still running further
    // up the call stack.
    if (resumeDepth_ > 0) return;
    std::erase_if(tasks_, [](const HostedTask& h) { return h.task->finished || h.hostAlive.expired(); });
}

void Engine::StopRoutine(Component& host, RoutineId id) {
    // Only marks the task, so a routine may stop itself: it runs on to its next wait and is not
    // resumed. Inside a frame the entry stays until the cleanup, because ResumeRoutines walks
    // tasks_ by index.
    for (auto& h : tasks_)
        if (h.host == &host && h.task->id == id && !h.hostAlive.expired()) h.task->finished = true;
    if (resumeDepth_ == 0 && !inFrame_) CleanupTasks();
}

void Engine::StopAllRoutines(Component& host) {
    for (auto& h : tasks_)
        if (h.host == &host && !h.hostAlive.expired()) h.task->finished = true;
    if (resumeDepth_ == 0 && !inFrame_) CleanupTasks();
}

bool Engine::IsRoutineRunning(const Component& host, RoutineId id) const {
    for (auto& h : tasks_)
        if (h.host == &host && h.task->id == id && !h.hostAlive.expired()) return !h.task->finished;
    return false;
}

void Engine::CallAfter(Component& host, float seconds, std::function<void()> fn) {
    if (host.IsDestroyed()) return;
    // The token tells whether the host still exists, which its bare address cannot. The running
    // number keeps calls due at the same time in the order they were made.
    timedCalls_.push_back(TimedCall{&host, std::weak_ptr<char>(host.AliveToken()), clock_.now + seconds,
                                    nextTimedOrder_++, std::move(fn)});
}

void Engine::CancelTimedCalls(Component& host) {
    std::erase_if(timedCalls_, [&](const TimedCall& t) { return t.host == &host; });
}

bool Engine::HasTimedCalls(const Component& host) const {
    return std::any_of(timedCalls_.begin(), timedCalls_.end(),
                       [&](const TimedCall& t) { return t.host == &host && !t.hostAlive.expired(); });
}

void Engine::FireTimedCalls() {
    std::erase_if(timedCalls_, [](const TimedCall& t) { return t.hostAlive.expired(); });
    // Due calls are moved out before any runs, so one that schedules another, even with no delay,
    // adds it to timedCalls_ for a later frame.
    std::vector<TimedCall> due;
    for (auto it = timedCalls_.begin(); it != timedCalls_.end();) {
        if (clock_.now + kTimeEpsilon >= it->fireTime) {
            due.push_back(std::move(*it));
            it = timedCalls_.erase(it);
        } else {
            ++it;
        }
    }
    // Several calls can fall due in one long frame: those set for 1.2 and 1.1 both fire at now =
    // 1.5, the one for 1.1 first.
    std::sort(due.begin(), due.end(), [](const TimedCall& a, const TimedCall& b) {
        return a.fireTime != b.fireTime ? a.fireTime < b.fireTime : a.order < b.order;
    });
    for (auto& call : due) {
        // An earlier call in this batch may have destroyed the host. The token is tested first,
        // because the pointer may be followed only while the host exists.
        if (call.hostAlive.expired() || call.host->IsDestroyed()) continue;
        call.fn();
    }
}

}  // namespace engine
