#include "engine/physics/ContactTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::ToGlm;

// A point this close (metres) counts as touching.
constexpr btScalar kTouchSlop = 0.005f;

struct Found {
    Collider* a = nullptr;
    Collider* b = nullptr;
    const PhysicsBody* bodyA = nullptr;
    const PhysicsBody* bodyB = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> pointsForA;  // normals from b towards a
};

bool Usable(const Collider* c) {
    return c && c->InWorld() && !c->IsDestroyed() && !c->gameObject().IsDestroyed() &&
           c->gameObject().ActiveInHierarchy();
}

Collision Describe(Collider& self, Collider& other, const glm::vec3& relativeVelocity, std::vector<ContactPoint> points) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.AttachedRigidbody();
    c.thisCollider = &self;
    c.relativeVelocity = relativeVelocity;
    c.contacts = std::move(points);
    return c;
}

void Notify(SceneObject& target, const ContactEvent& e, bool sideA) {
    std::vector<Ref<Component>> components;
    for (const auto& c : target.Components()) components.emplace_back(c.get());
    Ref<SceneObject> alive(&target);
    const Collision& record = sideA ? e.forA : e.forB;
    for (auto& ref : components) {
        if (!alive || target.IsDestroyed() || !target.ActiveInHierarchy()) return;
        Component* c = ref.Get();
        if (!c || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        switch (e.type) {
            case ContactEvent::Type::CollisionEnter: c->OnCollisionEnter(record); break;
            case ContactEvent::Type::CollisionExit: c->OnCollisionExit(record); break;
            case ContactEvent::Type::TriggerEnter:
            case ContactEvent::Type::TriggerExit: {
                Collider* other = (sideA ? e.b : e.a).Get();
                if (!other) return;
                if (e.type == ContactEvent::Type::TriggerEnter)
                    c->OnTriggerEnter(*other);
                else
                    c->OnTriggerExit(*other);
                break;
            }
        }
    }
}

}  // namespace

std::vector<ContactEvent> ContactTracker::Collect(btDispatcher& dispatcher, const VelocityFn& velocityOf) {
    std::map<std::pair<std::uint64_t, std::uint64_t>, Found> found;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const PhysicsBody* b0 = PhysicsBody::From(m->getBody0());
        const PhysicsBody* b1 = PhysicsBody::From(m->getBody1());
        if (!b0 || !b1) continue;
        const bool trigger = b0->trigger || b1->trigger;
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = b0->ColliderAt(pt.m_index0);
            Collider* c1 = b1->ColliderAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool swap = c0->Id() > c1->Id();
            auto key = swap ? std::make_pair(c1->Id(), c0->Id()) : std::make_pair(c0->Id(), c1->Id());
            bool was = touching_.count(key) > 0;
            bool touches = pt.getDistance() <= kTouchSlop || (!trigger && pt.getAppliedImpulse() > 0.0f);
            if (!was && !touches) continue;
            Found& f = found[key];
            if (!f.a) {
                f.a = swap ? c1 : c0;
                f.b = swap ? c0 : c1;
                f.bodyA = swap ? b1 : b0;
                f.bodyB = swap ? b0 : b1;
                f.trigger = trigger;
            }
            // Bullet's normal points from body 1 towards body 0.
            glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
            if (swap) normal = -normal;
            glm::vec3 point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
            f.pointsForA.push_back({point, normal, pt.getDistance()});
        }
    }

    std::vector<ContactEvent> events;
    for (auto& [key, pair] : touching_) {
        if (found.count(key)) continue;
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!Usable(a) || !Usable(b)) continue;
        ContactEvent e{pair.trigger ? ContactEvent::Type::TriggerExit : ContactEvent::Type::CollisionExit, a, b, {}, {}};
        e.forA = Describe(*a, *b, glm::vec3(0.0f), {});
        e.forB = Describe(*b, *a, glm::vec3(0.0f), {});
        events.push_back(std::move(e));
    }
    for (auto& [key, f] : found) {
        if (touching_.count(key)) continue;
        ContactEvent e{f.trigger ? ContactEvent::Type::TriggerEnter : ContactEvent::Type::CollisionEnter, f.a, f.b, {}, {}};
        glm::vec3 va = velocityOf(*f.bodyA), vb = velocityOf(*f.bodyB);
        std::vector<ContactPoint> forB = f.pointsForA;
        for (auto& p : forB) p.normal = -p.normal;
        e.forA = Describe(*f.a, *f.b, vb - va, std::move(f.pointsForA));
        e.forB = Describe(*f.b, *f.a, va - vb, std::move(forB));
        events.push_back(std::move(e));
    }

    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> next;
    for (auto& [key, f] : found) next.emplace(key, Pair{f.a, f.b, f.trigger});
    touching_ = std::move(next);
    return events;
}

void ContactTracker::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        if (!Usable(e.a.Get()) || !Usable(e.b.Get())) continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? e.a : e.b).Get();
            if (!Usable(self)) continue;
            SceneObject& own = self->gameObject();
            Rigidbody* rb = self->AttachedRigidbody();
            SceneObject* bodyObject = rb ? &rb->gameObject() : nullptr;
            Ref<SceneObject> second(bodyObject != &own ? bodyObject : nullptr);
            Notify(own, e, side == 0);
            if (SceneObject* o = second.Get()) Notify(*o, e, side == 0);
        }
    }
}

void ContactTracker::Forget(const Collider& collider) {
    std::uint64_t id = collider.Id();
    std::erase_if(touching_, [&](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
}

}  // namespace engine
