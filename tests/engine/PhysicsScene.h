/*
 * Bodies are built by placing an object first and then adding its collider and, for moving ones, a
 * Rigidbody. A ContactLog put on such an object turns each callback into a string in the order of
 * the calls, so a test can step the scene and then compare or count the strings.
 */
#pragma once
// Small builders and a contact recorder shared by the physics tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace engine;

// Records every contact callback as "<kind>:<other object>".
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    // Kept whole so that a test can look into the contact itself. Entries match the enter strings
    // in order, but not the indexes of events, which also holds exits and triggers.
    std::vector<Collision> enters;
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter:" + Name(c.gameObject()));
        enters.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit:" + Name(c.gameObject())); }
    void OnTriggerEnter(Collider& other) override { events.push_back("trigger-enter:" + other.gameObject().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("trigger-exit:" + other.gameObject().Name()); }
    // Compares whole strings, so kind and name must both match: after enter:Floor, exit:Floor,
    // enter:Floor the count for "enter:Floor" is 2.
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e ? 1 : 0;
        return n;
    }

private:
    // A collision hands out a pointer that may be null, while the trigger callbacks get a
    // reference and need no such check.
    static std::string Name(SceneObject* o) { return o ? o->Name() : "<gone>"; }
};

inline SceneObject& StaticBox(const std::string& name, const glm::vec3& pos, const glm::vec3& size) {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(pos);
    o.AddComponent<BoxCollider>(size);
    return o;
}

inline SceneObject& DynamicBox(const std::string& name, const glm::vec3& pos, const glm::vec3& size = glm::vec3(1.0f)) {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(pos);
    o.AddComponent<BoxCollider>(size);
    o.AddComponent<Rigidbody>();
    return o;
}

// Frames of exactly one fixed step each.
class PhysicsTest : public EngineTest {
protected:
    void Steps(int n) { E().Run(n, Time::kFixedDeltaTime); }
};

}  // namespace physics_test
