/*
 * Compares the contacts of one physics step with those of the step before and tells components
 * what changed. Collect flattens the manifolds into one hit per point, sorts them by pair and
 * merges them with the previous pairs to produce events. Deliver then runs the handlers, which may
 * change the scene, so it works from Refs and checks them again as it goes. The list of touching
 * pairs must stay sorted by key, because both the merge and the binary search in WasTouching rely
 * on it.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::ToGlm;

// A point this close (metres) counts as touching.
constexpr btScalar kTouchSlop = 0.005f;

bool Usable(const Collider* c) {
    return c && c->InWorld() && !c->IsDestroyed() && !c->gameObject().IsDestroyed() &&
           c->gameObject().ActiveInHierarchy();
}

// Builds the record that self receives. The caller must already have turned the velocity and the
// normals to self's point of view.
Collision Describe(Collider& self, Collider& other, const glm::vec3& relativeVelocity,
                   std::vector<ContactPoint> points) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.AttachedRigidbody();
    c.thisCollider = &self;
    c.relativeVelocity = relativeVelocity;
    c.contacts = std::move(points);
    return c;
}

void Notify(SceneObject& target, const ContactEvent& e, bool sideA) {
    // Handlers may add or remove components, so the loop walks a snapshot instead of the live
    // list. A component added by a handler does not hear this event.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.Components()) components.emplace_back(c.get());
    Ref<SceneObject> alive(&target);
    const Collision& record = sideA ? e.forA : e.forB;
    for (auto& ref : components) {
        // The Ref is tested first, because target is a plain reference that must not be touched
        // once its object is gone.
        if (!alive || target.IsDestroyed() || !target.ActiveInHierarchy()) return;
        Component* c = ref.Get();
        if (!c || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        switch (e.type) {
            case ContactEvent::Type::CollisionEnter: c->OnCollisionEnter(record); break;
            case ContactEvent::Type::CollisionExit: c->OnCollisionExit(record); break;
            case ContactEvent::Type::TriggerEnter:
            case ContactEvent::Type::TriggerExit: {
                Collider* other = (sideA ? e.b : e.a).Get();
                // An earlier component's handler may have destroyed the other collider, which
                // leaves nothing to pass by reference to the remaining ones.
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

bool ContactTracker::WasTouching(const Key& key) const {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                               [](const Pair& p, const Key& k) { return p.key < k; });
    return it != touching_.end() && it->key == key;
}

std::vector<ContactEvent> ContactTracker::Collect(btDispatcher& dispatcher, const VelocityFn& velocityOf) {
    hits_.clear();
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
            // Each point is mapped to colliders by its own child index, so one manifold between
            // two bodies can feed several pairs.
            Collider* c0 = b0->ColliderAt(pt.m_index0);
            Collider* c1 = b1->ColliderAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Side a is the collider with the lower id, whichever way round Bullet lists the
            // bodies: ids 9 and 4 give key (4, 9), with c1 as a. Bodies and normal have to be
            // swapped along with it.
            bool swap = c0->Id() > c1->Id();
            Key key = swap ? Key(c1->Id(), c0->Id()) : Key(c0->Id(), c1->Id());
            bool touches = pt.getDistance() <= kTouchSlop || (!trigger && pt.getAppliedImpulse() > 0.0f);
            // At a gap of 0.02 without an impulse, a point cannot start a pair but does keep one
            // from the previous step, which touching_ still holds here.
            if (!touches && !WasTouching(key)) continue;
            // Bullet's normal points from body 1 towards body 0.
            glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
            // Unswapped, body 0 is side a and the normal already runs from b to a; swapped, body 0
            // is side b, so it is turned round.
            if (swap) normal = -normal;
            glm::vec3 point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
            hits_.push_back(Hit{key, swap ? c1 : c0, swap ? c0 : c1, swap ? b1 : b0, swap ? b0 : b1, trigger,
                                ContactPoint{point, normal, pt.getDistance()}, hits_.size()});
        }
    }
    // Group by pair, each pair's points in Bullet's order (a plain sort on both needs no scratch buffer).
    std::sort(hits_.begin(), hits_.end(),
              [](const Hit& x, const Hit& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });

    std::vector<Pair>& now = now_;
    now.clear();
    std::vector<ContactEvent> exits, enters;
    size_t old = 0;
    auto reportExit = [&](const Pair& p) {
        if (!Usable(p.a) || !Usable(p.b)) return;  // a side that is going reports nothing
        ContactEvent e{
            p.trigger ? ContactEvent::Type::TriggerExit : ContactEvent::Type::CollisionExit, p.a, p.b, {}, {}};
        e.forA = Describe(*p.a, *p.b, glm::vec3(0.0f), {});
        e.forB = Describe(*p.b, *p.a, glm::vec3(0.0f), {});
        exits.push_back(std::move(e));
    };
    // Merges two sorted lists. With old pairs (1,2), (1,5), (3,4) and new pairs (1,5), (2,3), it
    // reports an exit for (1,2), keeps (1,5), enters (2,3), and the loop afterwards reports the
    // exit of (3,4).
    for (size_t i = 0; i < hits_.size();) {
        size_t end = i;
        while (end < hits_.size() && hits_[end].key == hits_[i].key) ++end;
        const Hit& h = hits_[i];
        while (old < touching_.size() && touching_[old].key < h.key) reportExit(touching_[old++]);
        bool was = old < touching_.size() && touching_[old].key == h.key;
        if (was) {
            ++old;
        } else {
            ContactEvent e{
                h.trigger ? ContactEvent::Type::TriggerEnter : ContactEvent::Type::CollisionEnter, h.a, h.b, {}, {}};
            glm::vec3 va = velocityOf(*h.bodyA), vb = velocityOf(*h.bodyB);
            std::vector<ContactPoint> forA, forB;
            for (size_t k = i; k < end; ++k) {
                forA.push_back(hits_[k].pointForA);
                ContactPoint flipped = hits_[k].pointForA;
                flipped.normal = -flipped.normal;
                forB.push_back(flipped);
            }
            // With va = (2, 0, 0) and vb at rest, side a is told (-2, 0, 0) and side b (2, 0, 0).
            e.forA = Describe(*h.a, *h.b, vb - va, std::move(forA));
            e.forB = Describe(*h.b, *h.a, va - vb, std::move(forB));
            enters.push_back(std::move(e));
        }
        // Continuing pairs are stored afresh too, so a later exit is reported with the trigger
        // flag of the last step in which they touched.
        now.push_back(Pair{h.key, h.a, h.b, h.trigger});
        i = end;
    }
    while (old < touching_.size()) reportExit(touching_[old++]);
    // Has to follow the last reportExit, which still reads the old pairs.
    touching_.swap(now);

    for (auto& e : enters) exits.push_back(std::move(e));
    return exits;
}

void ContactTracker::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        if (!Usable(e.a.Get()) || !Usable(e.b.Get())) continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? e.a : e.b).Get();
            // Checked per side, since a handler on the first side may have disabled or destroyed
            // this collider.
            if (!Usable(self)) continue;
            SceneObject& own = self->gameObject();
            Rigidbody* rb = self->AttachedRigidbody();
            SceneObject* bodyObject = rb ? &rb->gameObject() : nullptr;
            // The body's object hears the contact as well when it is a different object, such as a
            // parent; otherwise the Ref stays empty and nobody is told twice. It is taken before
            // the first Notify, whose handlers may destroy that object.
            Ref<SceneObject> second(bodyObject != &own ? bodyObject : nullptr);
            Notify(own, e, side == 0);
            if (SceneObject* o = second.Get()) Notify(*o, e, side == 0);
        }
    }
}

void ContactTracker::Forget(const Collider& collider) {
    std::uint64_t id = collider.Id();
    // Otherwise the next Collect could follow a pointer to a dead collider. Erasing keeps the
    // remaining pairs in order.
    std::erase_if(touching_, [&](const Pair& p) { return p.key.first == id || p.key.second == id; });
}

}  // namespace engine
