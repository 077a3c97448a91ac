/*
 * Resolves a hit's object, transform and body from its collider reference at each call, so every
 * accessor gives nullptr once Get() yields none.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    SceneObject* o = gameObject();
    return o ? &o->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidbody() : nullptr;
}

}  // namespace engine
