/*
 * Pins down the engine's object lifecycle: the order of callbacks in a frame, waking and starting,
 * deferred destruction, scene loads, templates and reparenting. Recorder components and hooks
 * append names to the shared g_events list, the tests step frames, and the list is then compared
 * with the expected sequence. SetUp empties that list and the static manager handle, because both
 * outlive a single test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Writes its lifecycle callbacks to g_events as "tag.Callback", so several recorders can be told
// apart in one sequence. The per-frame callbacks are written only when logFrames is set, which
// keeps lists short in tests that run frames but compare only waking and starting.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void Awake() override { g_events.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_events.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_events.push_back(tag_ + ".Start"); }
    void FixedUpdate() override {
        if (logFrames) g_events.push_back(tag_ + ".FixedUpdate");
    }
    void Update() override {
        ++updates;
        if (logFrames) g_events.push_back(tag_ + ".Update");
    }
    void LateUpdate() override {
        if (logFrames) g_events.push_back(tag_ + ".LateUpdate");
    }
    void OnDisable() override { g_events.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag_ + ".OnDestroy"); }
    bool logFrames = false;
    int updates = 0;
    std::string tag_;
};

// Destroys its own object from Awake, to show what happens to components on that object which have
// not woken yet.
class SelfDestroyer : public Component {
public:
    void Awake() override { Destroy(&gameObject()); }
};

// A manager that keeps the first instance across scene loads.
class KeptManager : public Component {
public:
    static Ref<KeptManager> Instance;
    void Awake() override {
        // A second copy finds the handle filled and removes its whole object. It returns before
        // touching Instance, so the first manager stays registered.
        if (Instance) {
            Destroy(&gameObject());
            return;
        }
        Instance = this;
        Engine::Get().KeepAcrossLoads(gameObject());
    }
    void Start() override { ++starts; }
    int starts = 0;
};
Ref<KeptManager> KeptManager::Instance;

class CoreLifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
        // A handle left from an earlier test would make the next manager take itself for a
        // duplicate.
        KeptManager::Instance.Reset();
    }
};

TEST_F(CoreLifecycle, FrameOrderFollowsTheContract) {
    auto& o = CreateObject("o");
    auto& r = o.AddComponent<Recorder>();
    r.logFrames = true;
    int tween = E().AddHook(FramePhase::Tween, [] { g_events.push_back("tween"); });
    int physics = E().AddHook(FramePhase::FixedStep, [] { g_events.push_back("physics"); });
    int render = E().AddHook(FramePhase::Render, [] { g_events.push_back("render"); });
    int after = E().AddHook(FramePhase::AfterRender, [] { g_events.push_back("afterRender"); });
    struct Routines : Component {
        Routine Run() {
            // The routine is started before the first Step, so this wait ends within that step,
            // after Update. The second wait then resumes after the AfterRender hook.
            co_await NextFrame{};
            g_events.push_back("routine");
            co_await EndOfFrame{};
            g_events.push_back("endOfFrame");
        }
    };
    auto& host = o.AddComponent<Routines>();
    host.StartRoutine(host.Run());
    host.CallAfter(0.0f, [] { g_events.push_back("timedCall"); });
    // Adding the components has already recorded Awake and OnEnable; only the two steps are to be
    // compared.
    g_events.clear();
    E().Step(0.02f);
    E().Step(0.02f);
    std::vector<std::string> expected = {
        // frame 1: the fixed step runs before the component has started, so only the hook runs
        "physics", "r.Start", "r.Update", "routine", "timedCall", "tween", "r.LateUpdate", "render", "afterRender",
        "endOfFrame",
        // frame 2
        "r.FixedUpdate", "physics", "r.Update", "tween", "r.LateUpdate", "render", "afterRender"};
    EXPECT_EQ(g_events, expected);
    for (int id : {tween, physics, render, after}) E().RemoveHook(id);
}

TEST_F(CoreLifecycle, WholeSceneWakesBeforeAnythingStarts) {
    // The builder only registers here and runs on load. Waking waits until it has finished, which
    // is why c wakes before a starts, and the child b comes right after its parent a.
    E().RegisterScene("Two", [](Scene&) {
        auto& a = CreateObject("a");
        a.AddComponent<Recorder>("a");
        auto& child = CreateObject("b", &a);
        child.AddComponent<Recorder>("b");
        CreateObject("c").AddComponent<Recorder>("c");
    });
    E().LoadSceneNow("Two");
    Frames(1);
    std::vector<std::string> expected = {"a.Awake",    "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                         "c.OnEnable", "a.Start",    "b.Start", "c.Start"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(CoreLifecycle, HandlesReadEmptyOnceDestroyTookEffect) {
    auto& o = CreateObject("o");
    auto& child = CreateObject("child", &o);
    auto& r = child.AddComponent<Recorder>();
    Ref<SceneObject> obj(o), kid(child);
    Ref<Recorder> comp(r);
    Frames(1);
    Destroy(&o);
    Destroy(&o);  // twice is harmless
    // Destroy marks the object and its child at once, while the handles keep pointing at them
    // until the frame ends. Code holding a handle within that frame can therefore still read the
    // object, and has to ask IsDestroyed() to learn its state.
    EXPECT_TRUE(obj->IsDestroyed());
    EXPECT_TRUE(kid->IsDestroyed());
    EXPECT_TRUE(obj);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(kid);
    EXPECT_FALSE(comp);
    // The second Destroy call must not lead to a second callback.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "r.OnDestroy"), 1);
    Destroy(obj.Get());  // an empty handle destroys nothing
    Frames(1);
}

TEST_F(CoreLifecycle, DestroyDuringWakeStopsStartAndUpdate) {
    auto& o = CreateObject("o");
    Ref<Recorder> r;
    {
        // While the deferral lives, added components do not wake. Both are therefore in place when
        // the scope closes, and SelfDestroyer, added first, wakes before the Recorder and stops it
        // from waking.
        Engine::WakeDeferral defer(E());
        o.AddComponent<SelfDestroyer>();
        r = &o.AddComponent<Recorder>();
    }
    Ref<SceneObject> obj(o);
    Frames(2);
    EXPECT_FALSE(obj);
    for (const auto& ev : g_events) {
        EXPECT_NE(ev, "r.Start");
        EXPECT_NE(ev, "r.Awake");
    }
}

TEST_F(CoreLifecycle, InactiveObjectsWakeWhenFirstActivated) {
    auto& o = CreateObject("o");
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>();
    Frames(1);
    // Neither adding a component to an inactive object nor running a frame wakes it.
    EXPECT_TRUE(g_events.empty());
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
    // Start and the first Update fall in the same frame, so one frame gives one update.
    EXPECT_EQ(r.updates, 1);
    o.SetActive(false);
    Frames(1);
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(g_events.back(), "r.OnDisable");
}

TEST_F(CoreLifecycle, KeptManagerSurvivesLoadsAndALaterCopyRemovesItself) {
    E().RegisterScene("WithManager", [](Scene&) {
        CreateObject("Manager").AddComponent<KeptManager>();
        CreateObject("Other").AddComponent<Recorder>("other");
    });
    E().LoadSceneNow("WithManager");
    Frames(1);
    Ref<KeptManager> first = KeptManager::Instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().GetScene(), &E().KeptScene());
    // Unlike LoadSceneNow, this load is carried out by the frames that follow.
    EXPECT_TRUE(E().LoadScene("WithManager"));
    Frames(2);
    EXPECT_TRUE(first);
    EXPECT_EQ(KeptManager::Instance, first);
    // One start shows that the first manager was neither rebuilt nor started again by the second
    // load.
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(E().FindComponents<KeptManager>().size(), 1u);
    // The old scene's objects were destroyed before the new scene's woke.
    auto destroyAt = std::find(g_events.begin(), g_events.end(), "other.OnDestroy");
    // The first load also recorded "other.Awake", so the search begins at the destruction and
    // finds the one from the second load.
    auto awakeAt = std::find(destroyAt, g_events.end(), "other.Awake");
    EXPECT_NE(destroyAt, g_events.end());
    EXPECT_NE(awakeAt, g_events.end());
}

TEST_F(CoreLifecycle, TemplatesBuildFreshTreesThatWakeAtOnce) {
    Templates::Register("Test/Thing", [](SceneObject& root) {
        root.AddComponent<Recorder>("root");
        CreateObject("Button", &root);
        CreateObject("Text", root.FindChild("Button")).AddComponent<Recorder>("text");
    });
    SceneObject* a = Templates::Instantiate("Test/Thing");
    ASSERT_NE(a, nullptr);
    // The instance is named after the last part of the template's path.
    EXPECT_EQ(a->Name(), "Thing");
    // No frame has run yet, so the waking happened inside Instantiate; Start waits for a frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.Awake", "root.OnEnable", "text.Awake", "text.OnEnable"}));
    EXPECT_NE(a->Find("Button/Text"), nullptr);
    EXPECT_EQ(a->Find("Button/Nope"), nullptr);
    SceneObject* b = Template("Test/Thing").Instantiate(a);
    EXPECT_EQ(b->Parent(), a);
    Frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "root.Start"), 2);
    EXPECT_EQ(Templates::Instantiate("Test/Missing"), nullptr);
}

TEST_F(CoreLifecycle, SetParentModes) {
    auto& parent = CreateObject("p");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    struct Case {
        ParentMode mode;
        glm::vec3 local;
    };
    // The object starts at (2, 1, 0), under a parent at (10, 0, 0) with scale 2. KeepWorld needs
    // the local position ((2 - 10) / 2, 1 / 2, 0) = (-4, 0.5, 0), KeepLocal leaves the numbers
    // alone, and ResetLocal zeroes them.
    for (auto [mode, expectedLocal] :
         {Case{ParentMode::KeepWorld, {-4, 0.5f, 0}}, Case{ParentMode::KeepLocal, {2, 1, 0}},
          Case{ParentMode::ResetLocal, {0, 0, 0}}}) {
        auto& o = CreateObject("o");
        o.transform().SetLocalPosition({2, 1, 0});
        o.transform().SetLocalEulerAngles({0, 90, 0});
        o.SetParent(&parent, mode);
        glm::vec3 l = o.transform().LocalPosition();
        EXPECT_NEAR(l.x, expectedLocal.x, 1e-4);
        EXPECT_NEAR(l.y, expectedLocal.y, 1e-4);
        EXPECT_NEAR(l.z, expectedLocal.z, 1e-4);
        if (mode == ParentMode::ResetLocal) {
            // A quaternion with w = 1 is the identity; the 90 degree turn set above would give
            // about 0.71.
            EXPECT_NEAR(o.transform().LocalRotation().w, 1.0f, 1e-5);
        }
        if (mode == ParentMode::KeepWorld) {
            EXPECT_NEAR(o.transform().Position().x, 2.0f, 1e-4);
            // World scale stays 1 under a parent of scale 2, so the local scale has to become 0.5.
            EXPECT_NEAR(o.transform().LossyScale().x, 1.0f, 1e-4);
        }
    }
}

TEST_F(CoreLifecycle, EulerRoundTrip) {
    for (glm::vec3 d : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(0, 270, 0), glm::vec3(350, 10, 180)}) {
        glm::vec3 back = EulerFromQuat(QuatFromEuler(d));
        // Different Euler angles can describe one rotation, so quaternions are compared instead. q
        // and -q are the same rotation too, hence the absolute value of the dot product.
        glm::quat a = QuatFromEuler(d), b = QuatFromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4) << d.x << "," << d.y << "," << d.z;
    }
}

}  // namespace
