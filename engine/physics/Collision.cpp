/*
 * Looks the other collider up through its Ref on each call, so no stored object or transform
 * pointer can dangle.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject* Collision::gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    SceneObject* o = gameObject();
    return o ? &o->transform() : nullptr;
}

}  // namespace engine
