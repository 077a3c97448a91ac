/*
 * Mirrors the scene's colliders and rigidbodies into a Bullet world, advances it by fixed steps
 * and answers ray casts against it. Registering a component only records it; Refresh later creates
 * bodies, finds each collider's owner, rebuilds dirty shapes and copies poses in, so both the step
 * and a cast begin with it. A step then feeds pending forces and drag to dynamic bodies,
 * simulates, writes their poses back to the transforms and delivers contact events last. The dirty
 * flags on bodies and on the attachments carry changes from the setters to the next Refresh. Each
 * body remembers the last pose exchanged with its transform, which is how a move made by code is
 * told from the simulation's own write.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {
namespace {

using bullet::ToBt;
using bullet::ToGlm;

const glm::vec3 kDefaultGravity(0.0f, -9.81f, 0.0f);
// A pose-moved body that jumps farther than this in one step was placed, not moved: it gets no velocity from the
// jump (2 m per step is 100 m/s; a spinning ring turns a few degrees per step).
constexpr float kTeleportDistance = 2.0f;
// About 57 degrees. MoveTo treats a larger turn in one go as a placement, even when the position
// hardly changes.
constexpr float kTeleportAngle = 1.0f;  // radians
// Bullet lets a body fall asleep only after both its linear and angular speed have stayed under
// these limits for a while.
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;

// Pairs that can report or collide. Parts of one Rigidbody never meet each other; static and kinematic colliders
// never collide with each other; a trigger reports against anything when one side belongs to a Rigidbody.
bool PairAllowed(const PhysicsBody& a, const PhysicsBody& b) {
    if (&a == &b) return false;
    // Solo triggers carry the owner too, so a trigger does not report the main body of its own
    // Rigidbody.
    if (a.owner && a.owner == b.owner) return false;
    // The kind comes from the owner, so a trigger under a dynamic Rigidbody passes here against a
    // static wall, although IsDynamic() is false for the trigger's own body.
    if (a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic) return true;
    // A kinematic trigger meets a static wall because one side has an owner; a static trigger and
    // a static wall have none, so they are not paired.
    return (a.trigger || b.trigger) && (a.owner || b.owner);
}

// Replaces Bullet's group and mask test. Bullet asks when two bounding boxes start to overlap and
// then keeps the pair, so a change of kind, owner or trigger state takes effect only once the body
// has left the world and entered it again.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = PhysicsBody::From(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const auto* b = PhysicsBody::From(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && PairAllowed(*a, *b);
    }
};

// One factor per axis, 0 for frozen and 1 for free: FreezePositionY alone gives (1, 0, 1) when
// rotation is false.
glm::vec3 Factors(RigidbodyConstraints c, bool rotation) {
    using C = RigidbodyConstraints;
    if (rotation)
        return {Has(c, C::FreezeRotationX) ? 0.0f : 1.0f, Has(c, C::FreezeRotationY) ? 0.0f : 1.0f,
                Has(c, C::FreezeRotationZ) ? 0.0f : 1.0f};
    return {Has(c, C::FreezePositionX) ? 0.0f : 1.0f, Has(c, C::FreezePositionY) ? 0.0f : 1.0f,
            Has(c, C::FreezePositionZ) ? 0.0f : 1.0f};
}

// Expects unit quaternions. The absolute value is needed because q and -q are the same rotation,
// and the cap at 1 keeps rounding from turning acos into NaN. A quarter turn has a dot of 0.707,
// so the result is 2 * 0.785 = 1.57.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return 2.0f * std::acos(d);
}

bool Finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// Collects ray hits, one per collider (the nearest), with the layer and trigger filters applied per collider.
struct RayCollector : btCollisionWorld::RayResultCallback {
    // dir must have unit length: a hit point is computed as from + dir * distance, with distance
    // in world units.
    glm::vec3 from, dir;
    float length;
    std::uint32_t mask;
    bool hitTriggers, all;
    // Keyed by collider id, so results of equal distance come out in id order whatever order
    // Bullet visits them in.
    std::map<std::uint64_t, RaycastHit> hits;

    // Skips triggers before any shape is tested. Layers wait for addSingleResult, since the
    // colliders of one compound can be on different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* b = PhysicsBody::From(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return b && (hitTriggers || !b->trigger);
    }

    // The returned fraction is where Bullet clips the ray from now on. A rejected hit returns it
    // unchanged, so a filtered collider does not hide what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const PhysicsBody* b = PhysicsBody::From(r.m_collisionObject);
        if (!b) return m_closestHitFraction;
        int child = -1;
        // For a compound, Bullet passes the child index in m_triangleIndex and marks it with a
        // shape part of -1. With any other part the index is a triangle and must not be used to
        // look up a collider.
        if (r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1) child = r.m_localShapeInfo->m_triangleIndex;
        Collider* c = b->shapeColliders.size() == 1 ? b->shapeColliders.front() : b->ColliderAt(child);
        if (!c || !c->InWorld() || c->IsDestroyed()) return m_closestHitFraction;
        int layer = c->gameObject().layer;
        // The range test comes first because shifting a 32-bit mask by a negative amount or by 32
        // and more is undefined. Layer 3 passes when the mask has bit value 8.
        if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) return m_closestHitFraction;
        // A local normal is turned by the rotation alone; the body's position must not enter into
        // a direction.
        glm::vec3 n =
            ToGlm(normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        float len = glm::length(n);
        // A normal too short to normalize is replaced by one facing back along the ray, which
        // avoids a division by zero.
        n = len > 1e-12f ? n / len : -dir;
        if (glm::dot(n, dir) > 0.0f) n = -n;  // the back of a triangle: report the side the ray came from
        float distance = r.m_hitFraction * length;
        // One collider can report several times, for instance once per triangle of a mesh, and not
        // in order of distance.
        auto it = hits.find(c->Id());
        if (it == hits.end() || distance < it->second.distance)
            hits[c->Id()] = RaycastHit{c, from + dir * distance, n, distance};
        m_collisionObject = r.m_collisionObject;
        // Shortening the ray drops everything farther away. When all hits are wanted the fraction
        // stays at its starting value, so farther colliders are still reported.
        if (!all) m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

}  // namespace

// Holds the Bullet objects and the component lists. The world keeps raw pointers to the
// dispatcher, broadphase, solver and configuration, and its pair cache keeps one to filter, so all
// of these must outlive it.
struct PhysicsWorld::Impl {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    PairFilter filter;

    std::vector<Collider*> colliders;                  // registration order
    std::vector<Rigidbody*> rigidbodies;               // registration order
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // creation order
    ContactTracker contacts;
    // Set when a collider's owner may have changed; the next Refresh then searches for every live
    // collider's owner again.
    bool attachmentsDirty = false;
    // Set when a pose or a body in the world changed since Bullet last computed bounding boxes.
    // Sync pays for updateAabbs only then.
    bool posesChanged = false;
    // True from the start of a step until its events are collected. Step and Sync return at once
    // meanwhile, so the world is not rebuilt under Bullet.
    bool stepping = false;
    glm::vec3 gravity = kDefaultGravity;
    std::uint64_t steps = 0;
    // Reset leaves this alone, so a serial is not reused after a reset.
    std::uint64_t nextSerial = 1;

    Impl() { CreateWorld(); }
    ~Impl() { DestroyWorld(); }

    void CreateWorld() {
        config = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        world =
            std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
        world->setGravity(ToBt(gravity));
        world->getPairCache()->setOverlapFilterCallback(&filter);
    }

    // Bodies go first, because removing one needs a live world; each DestroyBody call shortens the
    // list, which ends the loop. The world then goes before the objects it points to.
    void DestroyWorld() {
        while (!bodies.empty()) DestroyBody(bodies.back().get());
        world.reset();
        solver.reset();
        broadphase.reset();
        dispatcher.reset();
        config.reset();
    }

    void Reset() {
        // Engine::Reset has destroyed every object first, so every component has left; drop anything left over.
        for (Collider* c : colliders) {
            // With the flag off, a late Unregister returns at once and a new Register starts
            // afresh.
            c->registered_ = false;
            c->body_ = nullptr;
            c->owner_ = nullptr;
        }
        for (Rigidbody* rb : rigidbodies) {
            rb->registered_ = false;
            rb->body_ = nullptr;
        }
        colliders.clear();
        rigidbodies.clear();
        DestroyWorld();
        contacts.Clear();
        // Must be restored before CreateWorld, which hands this value to the new world.
        gravity = kDefaultGravity;
        steps = 0;
        attachmentsDirty = false;
        posesChanged = false;
        CreateWorld();
    }

    // --- bodies ---

    PhysicsBody& NewBody(SceneObject& object) {
        // Makes an empty body of mass 0, outside the world and without a shape. It starts out
        // dirty, so Refresh gives it both. The returned reference stays valid as the list grows,
        // since the list holds pointers.
        auto b = std::make_unique<PhysicsBody>();
        b->serial = nextSerial++;
        b->object = &object;
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, nullptr);
        b->body = std::make_unique<btRigidBody>(info);
        // PhysicsBody::From depends on this to get from a Bullet object back to our body.
        b->body->setUserPointer(b.get());
        bodies.push_back(std::move(b));
        return *bodies.back();
    }

    // Frees b, so callers must not touch it afterwards. The order matters: out of the world first,
    // then the Bullet body, the shape it points to, the child shapes, and last the cooked meshes
    // those read from.
    void DestroyBody(PhysicsBody* b) {
        if (b->inWorld) world->removeRigidBody(b->body.get());
        b->inWorld = false;
        // A collider may already have moved on to another body, so only links that still lead here
        // are cleared.
        for (Collider* c : b->colliders)
            if (c->body_ == b) c->body_ = nullptr;
        if (b->rigidbody && b->rigidbody->body_ == b) b->rigidbody->body_ = nullptr;
        b->body.reset();
        b->shape.reset();
        b->parts.clear();
        b->meshes.clear();
        std::erase_if(bodies, [&](const std::unique_ptr<PhysicsBody>& p) { return p.get() == b; });
    }

    // The collider must not be attached elsewhere; Refresh calls Detach first.
    void Attach(Collider& c, PhysicsBody& b) {
        b.colliders.push_back(&c);
        c.body_ = &b;
        b.dirty = true;
    }

    // A solo body ends with its collider, while a shared main body stays and is rebuilt without
    // it. After this call the collider's old body may be gone.
    void Detach(Collider& c) {
        PhysicsBody* b = c.body_;
        if (!b) return;
        c.body_ = nullptr;
        std::erase(b->colliders, &c);
        if (b->solo == &c)
            DestroyBody(b);
        else
            b->dirty = true;
    }

    void DropMainBody(Rigidbody& rb) {
        PhysicsBody* b = rb.body_;
        if (!b) return;
        if (b->inWorld && b->IsDynamic()) {
            // Keep the motion, so the body goes on where it was when it comes back.
            rb.velocity_ = ToGlm(b->body->getLinearVelocity());
            // Configure gives both velocities back when a new main body becomes dynamic.
            rb.angularVelocity_ = ToGlm(b->body->getAngularVelocity());
        }
        DestroyBody(b);
        rb.body_ = nullptr;
        // The colliders that were on it now need another Rigidbody higher up, or static bodies of
        // their own.
        attachmentsDirty = true;
    }

    // The nearest usable Rigidbody wins, starting at the collider's own object: one on the parent
    // hides one on the grandparent.
    Rigidbody* FindOwner(const Collider& c) const {
        for (const SceneObject* o = &c.gameObject(); o; o = o->Parent())
            for (Rigidbody* rb : o->GetComponents<Rigidbody>())
                if (Usable(*rb)) return rb;
        return nullptr;
    }

    // Compares the parent chain with the recorded one. With a recorded chain of wheel, car and the
    // wheel now without a parent, the second comparison is null against car and reports a change;
    // a parent added on top leaves o non-null at the end. Recorded pointers are compared but not
    // followed, so they may be stale.
    static bool AncestryChanged(const Collider& c) {
        const SceneObject* o = &c.gameObject();
        for (const SceneObject* known : c.ancestry_) {
            if (o != known) return true;
            o = o->Parent();
        }
        return o != nullptr;
    }

    static void RecordAncestry(Collider& c) {
        c.ancestry_.clear();
        for (const SceneObject* o = &c.gameObject(); o; o = o->Parent()) c.ancestry_.push_back(o);
    }

    static bool Usable(const Rigidbody& rb) {
        return rb.registered_ && !rb.IsDestroyed() && !rb.gameObject().IsDestroyed();
    }

    // Solo bodies take their kind from the owner as well. One under a dynamic Rigidbody gets
    // Dynamic here but has no rigidbody of its own, so it is still moved by pose.
    static BodyKind KindFor(const PhysicsBody& b) {
        if (!b.owner) return BodyKind::Static;
        return b.owner->isKinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic;
    }

    // --- bringing the world up to date ---

    void Refresh() {
        // Main bodies must exist before the collider loop, which attaches colliders to
        // owner->body_ without testing it for null.
        for (Rigidbody* rb : rigidbodies) {
            if (!Usable(*rb)) {
                DropMainBody(*rb);
                continue;
            }
            if (!rb->body_) {
                PhysicsBody& b = NewBody(rb->gameObject());
                b.rigidbody = rb;
                b.owner = rb;
                b.kind = KindFor(b);
                rb->body_ = &b;
                attachmentsDirty = true;
            }
        }
        for (Collider* c : colliders) {
            if (c->IsDestroyed() || c->gameObject().IsDestroyed()) {
                Detach(*c);
                continue;
            }
            // Checking the chain on each refresh catches objects given a new parent without anyone
            // notifying the world.
            if (attachmentsDirty || AncestryChanged(*c)) {
                c->owner_ = FindOwner(*c);
                RecordAncestry(*c);
            }
            Rigidbody* owner = c->owner_;
            // A trigger needs its own body because Bullet's no-contact-response flag applies to a
            // whole body, which would make the solid colliders beside it pass through things too.
            bool solo = c->isTrigger || !owner || (owner->isKinematic_ && ShapeFactory::IsConcave(*c));
            PhysicsBody* target = nullptr;
            if (!solo) {
                target = owner->body_;
            } else if (c->body_ && c->body_->solo == c) {
                target = c->body_;
            } else {
                target = &NewBody(c->gameObject());
                target->solo = c;
            }
            // Detach may free the collider's old solo body. That is never the target, because a
            // solo body that can be kept was chosen as the target above.
            if (target != c->body_) {
                Detach(*c);
                Attach(*c, *target);
            }
            // A reused solo body is marked dirty so that it leaves and re-enters the world, which
            // makes PairFilter judge its pairs again.
            if (solo && (target->owner != owner || target->trigger != c->isTrigger)) {
                target->owner = owner;
                target->trigger = c->isTrigger;
                target->dirty = true;
            }
        }
        attachmentsDirty = false;

        for (auto& ptr : bodies) {
            PhysicsBody& b = *ptr;
            BodyKind kind = KindFor(b);
            if (kind != b.kind) {
                b.kind = kind;
                b.dirty = true;
            }
            if (!b.dirty) {
                // Finds edits made to a collider's settings, scale or offset without a
                // notification, by describing each part again and comparing it with what was
                // built.
                for (size_t i = 0; i < b.colliders.size(); ++i)
                    if (i >= b.built.size() || !(ShapeFactory::Describe(b, *b.colliders[i]) == b.built[i])) {
                        b.dirty = true;
                        break;
                    }
            }
            if (b.dirty) Rebuild(b);
        }
        // Poses come last, since SyncPose skips a body that is not in the world yet.
        for (auto& ptr : bodies) SyncPose(*ptr);
    }

    void Rebuild(PhysicsBody& b) {
        // The body leaves the world before its shape is replaced, as Bullet's cached pairs and
        // contacts refer to the old shape.
        if (b.inWorld) world->removeRigidBody(b.body.get());
        b.inWorld = false;
        ShapeFactory::Build(b, MeshShapeCache::Shared());
        b.body->setCollisionShape(b.shape.get());
        Configure(b);
        b.dirty = false;
    }

    // Flags, mass and motion settings for the body's kind; (re)enters it into the world.
    void Configure(PhysicsBody& b) {
        btRigidBody& r = *b.body;
        // SyncPose also calls this on a body in the world. Leaving and re-entering makes Bullet
        // sort the body and filter its pairs by the new flags.
        if (b.inWorld) world->removeRigidBody(&r);
        b.inWorld = false;
        int flags =
            r.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet keeps one friction and bounce per body: the first collider's.
        const PhysicsBody::Part* first = b.built.empty() ? nullptr : &b.built.front();
        // A friction that is not finite becomes 0.5 and a negative one 0; on the next line a
        // bounciness of 1.5 becomes 1.
        r.setFriction(first && std::isfinite(first->friction) ? std::max(0.0f, first->friction) : 0.5f);
        r.setRestitution(first && std::isfinite(first->bounciness) ? std::clamp(first->bounciness, 0.0f, 1.0f) : 0.0f);
        // Has to be read before setMassProps changes the inverse mass. A new body has mass 0 and
        // so counts as not dynamic before.
        bool wasDynamic = r.getInvMass() > 0.0f;
        if (b.IsDynamic()) {
            Rigidbody& rb = *b.rigidbody;
            r.setCollisionFlags(flags);
            btVector3 inertia(0, 0, 0);
            b.shape->calculateLocalInertia(rb.mass_, inertia);
            if (!Finite(inertia) || inertia.x() <= 0 || inertia.y() <= 0 || inertia.z() <= 0) {
                // A body without a usable shape turns like a unit cube of its mass.
                btScalar i = rb.mass_ / 6.0f;
                // The inertia of a unit cube is mass / 6 about each axis, so 12 kg gives 2. Bullet
                // treats a zero inertia as no rotation at all.
                inertia.setValue(i, i, i);
            }
            r.setMassProps(rb.mass_, inertia);
            r.setFlags(BT_DISABLE_WORLD_GRAVITY);  // and no gyroscopic term: spins stay about their axis
            // Each dynamic body has its own gravity, which is how useGravity_ works per body.
            // Without the flag above, addRigidBody would overwrite it with the world's.
            r.setGravity(rb.useGravity_ ? ToBt(gravity) : btVector3(0, 0, 0));
            // Bullet's damping is off because PrepareDynamic applies drag itself; both together
            // would slow the body twice.
            r.setDamping(0, 0);
            r.setSleepingThresholds(kSleepLinear, kSleepAngular);
            r.setLinearFactor(ToBt(Factors(rb.constraints_, false)));
            r.setAngularFactor(ToBt(Factors(rb.constraints_, true)));
            // Continuous collision: a body that moves more than half its thinnest extent in a step is swept, so
            // fast bodies stop at thin walls instead of passing them.
            btVector3 lo, hi;
            b.shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 extent = (hi - lo) * 0.5f;
            btScalar half = extent[extent.minAxis()];
            if (half > 0.0f && std::isfinite(half)) {
                // For a box 0.2 thick, half is 0.1: the sweep starts when a step moves it more
                // than 0.05 and uses a sphere of radius 0.08.
                r.setCcdMotionThreshold(half * 0.5f);
                r.setCcdSweptSphereRadius(half * 0.8f);
            } else {
                // A threshold of 0 turns the sweep off.
                r.setCcdMotionThreshold(0.0f);
            }
            // Only a body that just became dynamic takes the component's velocities. On a rebuild
            // of a moving body Bullet's values are the current ones, as AfterStep does not update
            // velocity_.
            if (!wasDynamic) {
                r.setLinearVelocity(ToBt(rb.velocity_) * r.getLinearFactor());
                r.setAngularVelocity(ToBt(rb.angularVelocity_) * r.getAngularFactor());
            }
            // Forced, because the plain setter is ignored while the state is DISABLE_DEACTIVATION,
            // which a body that was kinematic until now still has. A sleep request is used up
            // here; otherwise a rebuilt body is awake.
            r.forceActivationState(rb.wantSleep_ ? ISLAND_SLEEPING : ACTIVE_TAG);
            rb.wantSleep_ = false;
            r.setDeactivationTime(0.0f);
        } else {
            // Saves the motion before it is zeroed below, so a Rigidbody switched to kinematic and
            // back goes on with its old velocity.
            if (wasDynamic && b.rigidbody) {
                b.rigidbody->velocity_ = ToGlm(r.getLinearVelocity());
                b.rigidbody->angularVelocity_ = ToGlm(r.getAngularVelocity());
            }
            flags |= b.IsMovedByPose() ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            r.setCollisionFlags(flags);
            r.setMassProps(0.0f, btVector3(0, 0, 0));
            r.setLinearFactor(btVector3(1, 1, 1));
            r.setAngularFactor(btVector3(1, 1, 1));
            r.setLinearVelocity(btVector3(0, 0, 0));
            r.setAngularVelocity(btVector3(0, 0, 0));
            r.setCcdMotionThreshold(0.0f);
            // Bullet derives velocities from moves only for bodies that are not asleep, so a
            // pose-moved body is kept awake even while it stands still.
            r.forceActivationState(b.IsMovedByPose() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        }
        // Comes after both branches because each of them rewrites the flags. Bullet still finds a
        // trigger's contacts, which can be reported, but does not push anything apart.
        if (b.trigger) r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // The world-space inertia depends on the new mass properties, and PrepareDynamic reads it
        // to turn angular impulses into spin.
        r.updateInertiaTensor();
        world->addRigidBody(&r, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        b.inWorld = true;
        posesChanged = true;
    }

    // Sets both transforms. Bullet derives a pose-moved body's velocity from the difference
    // between them, so making them equal means no velocity from the jump. A dynamic body's own
    // velocity is left as it is.
    void Teleport(PhysicsBody& b, const glm::vec3& pos, const glm::quat& rot) {
        btTransform t = ToBt(pos, rot);
        b.body->setWorldTransform(t);
        b.body->setInterpolationWorldTransform(t);
        b.lastPosition = pos;
        b.lastRotation = rot;
        posesChanged = true;
    }

    // A pose-moved body: Bullet derives its velocity from the move at the next step.
    void MoveTo(PhysicsBody& b, const glm::vec3& pos, const glm::quat& rot) {
        if (glm::distance(pos, b.lastPosition) > kTeleportDistance ||
            AngleBetween(rot, b.lastRotation) > kTeleportAngle) {
            Teleport(b, pos, rot);
            return;
        }
        // The interpolation transform is left at the old pose on purpose. At 50 steps per second,
        // a move of 0.1 between the two becomes 5 m/s, which pushes and carries bodies in contact.
        b.body->setWorldTransform(ToBt(pos, rot));
        b.lastPosition = pos;
        b.lastRotation = rot;
        posesChanged = true;
    }

    // Brings the transform's pose, or a pending move target, into Bullet. For a kinematic body the
    // target stays set until AfterStep writes it to the transform, so extra calls before the step
    // see the same target.
    void SyncPose(PhysicsBody& b) {
        if (!b.inWorld || !b.object) return;
        const Transform& t = b.object->transform();
        glm::vec3 pos = t.Position();
        glm::quat rot = t.Rotation();
        if (Rigidbody* rb = b.rigidbody) {
            if (rb->movePosition_) pos = *rb->movePosition_;
            if (rb->moveRotation_) rot = glm::normalize(*rb->moveRotation_);
            if (b.IsDynamic()) {
                // A dynamic body is simply placed at a move target; its pose is written back after the step.
                rb->movePosition_.reset();
                rb->moveRotation_.reset();
            }
        }
        // The first placement has no earlier pose to move from, so it must not produce a velocity.
        if (!b.posed) {
            Teleport(b, pos, rot);
            b.posed = true;
            return;
        }
        // Exact comparison works because the last pose is stored as the transform reads it back.
        // An unmoved sleeping body is thus left asleep.
        if (pos == b.lastPosition && rot == b.lastRotation) return;
        if (b.IsDynamic()) {
            Teleport(b, pos, rot);
            b.body->activate(true);
            return;
        }
        // A static body gets the kinematic flag before its first move, so that Bullet derives a
        // velocity from that move too.
        if (!b.IsMovedByPose()) {
            b.promoted = true;
            Configure(b);
        }
        MoveTo(b, pos, rot);
    }

    // --- the step ---

    void PrepareDynamic(PhysicsBody& b, float dt) {
        // Turns what was asked of the component since the last step into velocities and forces, in
        // this order: velocity changes and impulses, then drag, then forces. Forces are integrated
        // by Bullet during the step and so miss this step's drag.
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& r = *b.body;
        glm::vec3 zero(0.0f);
        bool pushed = rb.pendingForce_ != zero || rb.pendingTorque_ != zero || rb.pendingVelocityChange_ != zero ||
                      rb.pendingImpulse_ != zero || rb.pendingAngularVelocityChange_ != zero ||
                      rb.pendingAngularImpulse_ != zero;
        // A sleeping body would ignore the push; without one it stays asleep and the block below
        // is skipped.
        if (pushed) r.activate(true);
        if (r.isActive()) {
            const btVector3 lf = r.getLinearFactor(), af = r.getAngularFactor();
            // An impulse is divided by the mass: 10 on a body of 2 kg adds 5 m/s. The factor
            // removes the part along frozen axes.
            btVector3 v = r.getLinearVelocity() + ToBt(rb.pendingVelocityChange_ + rb.pendingImpulse_ / rb.mass_) * lf;
            btVector3 w = r.getAngularVelocity() + (ToBt(rb.pendingAngularVelocityChange_) +
                                                    r.getInvInertiaTensorWorld() * ToBt(rb.pendingAngularImpulse_)) *
                                                       af;
            // Dividing by 1 + drag * dt cannot reverse the motion, however large the drag. With
            // drag 1 and dt 0.02 the speed is divided by 1.02.
            v *= 1.0f / (1.0f + rb.drag_ * dt);
            w *= 1.0f / (1.0f + rb.angularDrag_ * dt);
            r.setLinearVelocity(v * lf);
            r.setAngularVelocity(w * af);
            if (rb.pendingForce_ != zero) r.applyCentralForce(ToBt(rb.pendingForce_));
            if (rb.pendingTorque_ != zero) r.applyTorque(ToBt(rb.pendingTorque_));
        }
        // Requests count for one step only; left in place they would be applied again at the next.
        rb.pendingForce_ = rb.pendingTorque_ = rb.pendingVelocityChange_ = rb.pendingImpulse_ = zero;
        rb.pendingAngularVelocityChange_ = rb.pendingAngularImpulse_ = zero;
        // Taken before the simulation because the solver changes velocities on impact, and contact
        // events need the speed the body arrived with.
        b.velocityBefore = ToGlm(r.getLinearVelocity());
    }

    void AfterStep(PhysicsBody& b) {
        Transform& t = b.object->transform();
        Rigidbody& rb = *b.rigidbody;
        if (!b.IsDynamic()) {
            // A kinematic target reaches the transform only now, after the step. Storing the pose
            // as read back keeps the next SyncPose from taking it for a new move.
            if (rb.movePosition_ || rb.moveRotation_) {
                if (rb.movePosition_) t.SetPosition(*rb.movePosition_);
                if (rb.moveRotation_) t.SetRotation(*rb.moveRotation_);
                rb.movePosition_.reset();
                rb.moveRotation_.reset();
                b.lastPosition = t.Position();
                b.lastRotation = t.Rotation();
            }
            return;
        }
        btRigidBody& r = *b.body;
        // A sleeping body has not moved, so its transform is not written.
        if (!r.isActive()) return;
        btVector3 w = r.getAngularVelocity() * r.getAngularFactor();
        btScalar max = std::max(0.0f, rb.maxAngularVelocity_);
        btScalar speed = w.length();
        // Scales the spin down to the limit and keeps its axis: a speed of 14 with a limit of 7 is
        // halved.
        if (speed > max) w *= speed > 0 ? max / speed : 0.0f;
        r.setAngularVelocity(w);
        r.setLinearVelocity(r.getLinearVelocity() * r.getLinearFactor());
        const btTransform& pose = r.getWorldTransform();
        t.SetPosition(ToGlm(pose.getOrigin()));
        t.SetRotation(ToGlm(pose.getRotation()));
        // Remember what the transform reads back, so the next step can tell a move by code from its own write.
        b.lastPosition = t.Position();
        b.lastRotation = t.Rotation();
    }

    // A collider on a dynamic Rigidbody, solo or not, reports the main body's velocity from before
    // the step. Other pose-moved bodies use what Bullet derived from their move, and static ones
    // give zero.
    glm::vec3 VelocityOf(const PhysicsBody& b) const {
        if (b.owner && b.owner->body_ && b.owner->body_->IsDynamic()) return b.owner->body_->velocityBefore;
        if (b.IsMovedByPose()) return ToGlm(b.body->getLinearVelocity());
        return glm::vec3(0.0f);
    }

    void Step() {
        if (stepping) return;
        stepping = true;
        Refresh();
        const float dt = Time::kFixedDeltaTime;
        for (auto& b : bodies)
            if (b->IsDynamic() && b->inWorld) PrepareDynamic(*b, dt);
        // With 0 substeps Bullet advances by exactly dt once and does not save up or interpolate
        // time.
        world->stepSimulation(dt, 0, dt);
        ++steps;
        for (auto& b : bodies)
            if (b->rigidbody && b->inWorld) AfterStep(*b);
        posesChanged = false;
        auto events = contacts.Collect(*dispatcher, [this](const PhysicsBody& b) { return VelocityOf(b); });
        // Cleared before delivery, so a handler can cast rays and have its own changes synced
        // first.
        stepping = false;
        // Handlers run after the step is complete: they may move, create or destroy anything.
        ContactTracker::Deliver(events);
    }

    // Lets queries between steps see the current transforms without advancing time.
    void Sync() {
        if (stepping) return;
        Refresh();
        if (posesChanged) world->updateAabbs();
        posesChanged = false;
    }
};

// ---------------------------------------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components must not reach a dead world during static destruction at exit.
    static PhysicsWorld* instance = [] {
        auto* w = new PhysicsWorld();
        // Both hooks are added once, by the first call of Get(), so a world nobody has asked for
        // does not step.
        Engine::Get().AddHook(FramePhase::FixedStep, [] { PhysicsWorld::Get().Step(); });
        Engine::Get().OnReset([] { PhysicsWorld::Get().impl_->Reset(); });
        return w;
    }();
    return *instance;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { impl_->Step(); }
void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& rayIn, float maxDistance, std::uint32_t layerMask,
                                           bool hitTriggers, bool all) {
    // Infinity and NaN both mean the longest allowed ray; zero or a negative length finds nothing.
    if (!std::isfinite(maxDistance)) maxDistance = Physics::kMaxRayDistance;
    maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
    if (maxDistance <= 0.0f) return {};
    Ray ray = MakeRay(rayIn.origin, rayIn.direction);
    if (!std::isfinite(ray.origin.x) || !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z)) return {};
    // Objects moved or created since the last step are found where they are now.
    impl_->Sync();
    glm::vec3 to = ray.origin + ray.direction * maxDistance;
    RayCollector cb;
    cb.from = ray.origin;
    cb.dir = ray.direction;
    cb.length = maxDistance;
    cb.mask = layerMask;
    cb.hitTriggers = hitTriggers;
    cb.all = all;
    impl_->world->rayTest(ToBt(ray.origin), ToBt(to), cb);
    std::vector<RaycastHit> out;
    for (auto& [id, hit] : cb.hits) out.push_back(hit);
    // The map yields hits in id order and the sort is stable, so colliders at the same distance
    // keep a repeatable order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // Even a nearest-only cast can record several colliders: one hit at 8 followed by a nearer one
    // at 5 leaves both in the map.
    if (!all && out.size() > 1) out.resize(1);
    return out;
}

glm::vec3 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) return;
    impl_->gravity = gravity;
    impl_->world->setGravity(ToBt(gravity));
    // Dynamic bodies ignore the world's gravity, so each one gets the new value directly. Bodies
    // outside the world receive it in Configure.
    for (auto& b : impl_->bodies)
        if (b->IsDynamic() && b->inWorld) {
            b->body->setGravity(b->rigidbody->useGravity_ ? ToBt(gravity) : btVector3(0, 0, 0));
            // A body asleep would otherwise hang where it is when gravity changes.
            b->body->activate(true);
        }
}

std::uint64_t PhysicsWorld::StepCount() const { return impl_->steps; }
// Counts what Bullet holds, so a component registered since the last Refresh is not included yet.
int PhysicsWorld::BodyCount() const { return impl_->world->getNumCollisionObjects(); }
int PhysicsWorld::TouchingPairCount() const { return impl_->contacts.PairCount(); }

// Does not need attachmentsDirty: with an empty recorded chain, as Unregister leaves it,
// AncestryChanged is true and the next Refresh looks for the owner.
void PhysicsWorld::Register(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    impl_->colliders.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    impl_->Detach(c);
    std::erase(impl_->colliders, &c);
    impl_->contacts.Forget(c);
    c.owner_ = nullptr;
    c.ancestry_.clear();
}

void PhysicsWorld::Register(Rigidbody& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    impl_->rigidbodies.push_back(&rb);
    // Colliders below this object may now have a nearer owner than before.
    impl_->attachmentsDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    if (!rb.registered_) return;
    rb.registered_ = false;
    // Runs while rb is still intact, as it saves the last velocities into it.
    impl_->DropMainBody(rb);
    std::erase(impl_->rigidbodies, &rb);
    // Nothing may keep pointing at it: its memory may go right after this.
    for (Collider* c : impl_->colliders)
        if (c->owner_ == &rb) c->owner_ = nullptr;
    for (auto& b : impl_->bodies)
        if (b->owner == &rb) {
            // Solo bodies outlive their Rigidbody. They count as static from the next Refresh
            // unless it finds them another owner.
            b->owner = nullptr;
            b->dirty = true;
        }
    impl_->attachmentsDirty = true;
}

// Takes effect at the next Refresh, not at once. Pass attachments when the change can alter which
// body a collider belongs to.
void PhysicsWorld::RigidbodyChanged(Rigidbody& rb, bool attachments) {
    if (rb.body_) rb.body_->dirty = true;
    if (attachments) impl_->attachmentsDirty = true;
}

void PhysicsWorld::PushVelocity(Rigidbody& rb) {
    PhysicsBody* b = rb.body_;
    // Nothing is lost by returning: velocity_ keeps the value, and Configure applies it when the
    // body becomes dynamic.
    if (!b || !b->inWorld || !b->IsDynamic()) return;
    btRigidBody& r = *b->body;
    btVector3 v = ToBt(rb.velocity_) * r.getLinearFactor();
    btVector3 w = ToBt(rb.angularVelocity_) * r.getAngularFactor();
    r.setLinearVelocity(v);
    r.setAngularVelocity(w);
    // Setting a zero velocity does not wake a sleeping body.
    if (!v.fuzzyZero() || !w.fuzzyZero()) r.activate(true);
}

void PhysicsWorld::PushSleep(Rigidbody& rb, bool sleep) {
    PhysicsBody* b = rb.body_;
    if (!b || !b->inWorld || !b->IsDynamic()) return;
    btRigidBody& r = *b->body;
    if (sleep) {
        // Without this the body would resume its old motion when woken.
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        r.forceActivationState(ISLAND_SLEEPING);
    } else {
        r.forceActivationState(ACTIVE_TAG);
        // Also restarts Bullet's sleep timer, so the body does not doze off again right away.
        r.activate(true);
    }
}

bool PhysicsWorld::IsSleeping(const Rigidbody& rb) const {
    const PhysicsBody* b = rb.body_;
    // Before a dynamic body exists, the answer is the request that Configure will act on.
    if (!b || !b->inWorld || !b->IsDynamic()) return rb.wantSleep_;
    return b->body->getActivationState() == ISLAND_SLEEPING;
}

glm::vec3 PhysicsWorld::ReadVelocity(const Rigidbody& rb, bool angular) const {
    const PhysicsBody* b = rb.body_;
    // Outside the world the stored value is the only one. For a kinematic body in the world, the
    // result is the velocity Bullet derived from its moves.
    if (!b || !b->inWorld) return angular ? rb.angularVelocity_ : rb.velocity_;
    return ToGlm(angular ? b->body->getAngularVelocity() : b->body->getLinearVelocity());
}

}  // namespace engine
