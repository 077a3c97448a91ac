/*
 * Turns a body's colliders into a single Bullet shape. Build describes each collider with
 * Describe, makes its shape with MakeShape, and then uses a lone unmoved shape directly or gathers
 * the shapes in a compound. Bullet keeps plain pointers to child shapes and mesh trees, so the
 * body's parts and meshes must hold them as long as the shape is in use.
 */
#include "engine/physics/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

using bullet::ToBt;

// Smallest half extent or radius, so a zero size or scale still gives a solid shape.
constexpr float kMinExtent = 1e-3f;
constexpr btScalar kConvexMargin = 0.02f;
constexpr btScalar kDefaultMargin = 0.04f;
constexpr btScalar kTriangleMargin = 0.01f;

float Safe(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Mirrored scales lose their sign and bad ones become 1: (-2, NaN, 0) gives (2, 1, 0).
glm::vec3 SafeScale(const glm::vec3& s) {
    return {std::abs(Safe(s.x, 1.0f)), std::abs(Safe(s.y, 1.0f)), std::abs(Safe(s.z, 1.0f))};
}

// Builds one collider's shape at its world scale. Returns nullptr (the collider then takes no part) when nothing
// usable is left, with one log line per collider.
std::unique_ptr<btCollisionShape> MakeShape(Collider& collider, const PhysicsBody::Part& part, bool allowConcave,
                                            MeshShapeCache& cache, PhysicsBody& body, bool& warned) {
    const ColliderShape& s = part.settings;
    const glm::vec3& k = part.scale;
    auto warn = [&](const std::string& why) {
        // The flag belongs to the collider, so rebuilding the body does not repeat the line.
        if (warned) return;
        warned = true;
        log::Warn("collider on '{}': {}", collider.gameObject().Name(), why);
    };
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents: size (2, 1, 0) at scale 1 gives (1, 0.5, 0), and the flat
            // axis is then raised to 0.001.
            glm::vec3 h = glm::abs(glm::vec3(Safe(s.size.x, 1), Safe(s.size.y, 1), Safe(s.size.z, 1))) * 0.5f * k;
            h = glm::max(h, glm::vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // A margin larger than the box would turn it inside out; thin boxes get a thinner one.
            float smallest = std::min({h.x, h.y, h.z});
            // A smallest half extent of 0.5 keeps the default 0.04; one of 0.01 gets 0.005.
            box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere: {
            float r = std::abs(Safe(s.radius, 0.5f)) * std::max({k.x, k.y, k.z});
            return std::make_unique<btSphereShape>(std::max(r, kMinExtent));
        }
        case ColliderShape::Kind::Capsule: {
            int axis = s.direction >= 0 && s.direction <= 2 ? s.direction : 1;
            // The two axes across the capsule; the larger of their scales sets the radius.
            int a = (axis + 1) % 3, b = (axis + 2) % 3;
            float r = std::max(kMinExtent, std::abs(Safe(s.radius, 0.5f)) * std::max(k[a], k[b]));
            float total = std::abs(Safe(s.height, 2.0f)) * k[axis];
            // Bullet's height leaves out the round caps: height 2 with radius 0.5 gives a cylinder
            // of 1. A height below the diameter gives 0, a plain sphere.
            float cylinder = std::max(0.0f, total - 2.0f * r);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh) {
                warn("mesh collider has no mesh");
                return nullptr;
            }
            auto cooked = cache.Get(s.mesh);
            bool concave = allowConcave && !s.convex;
            if (concave && cooked->tree) {
                auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(cooked->tree.get(), ToBt(k));
                scaled->setMargin(kTriangleMargin);
                // The scaled shape only points at the tree, so the body keeps the cooked mesh
                // alive.
                body.meshes.push_back(cooked);
                return scaled;
            }
            if (concave) {
                warn("mesh '" + s.mesh->name + "' has no usable triangle");
                return nullptr;
            }
            // Fewer than four points cannot enclose a volume.
            if (cooked->hull.size() < 4) {
                warn("mesh '" + s.mesh->name + "' has too few points for a convex hull");
                return nullptr;
            }
            if (!s.convex) warn("a concave mesh on a dynamic body collides as its convex hull");
            // Bullet copies the points, so this branch adds nothing to body.meshes. The stride is
            // a whole btVector3 because it carries a fourth component.
            auto hull = std::make_unique<btConvexHullShape>(&cooked->hull[0].x(), static_cast<int>(cooked->hull.size()),
                                                            sizeof(btVector3));
            hull->setLocalScaling(ToBt(k));
            hull->setMargin(kConvexMargin);
            return hull;
        }
    }
    return nullptr;
}

}  // namespace

bool ShapeFactory::IsConcave(const Collider& collider) {
    ColliderShape s = collider.Shape();
    return s.kind == ColliderShape::Kind::Mesh && !s.convex;
}

PhysicsBody::Part ShapeFactory::Describe(const PhysicsBody& body, const Collider& collider) {
    PhysicsBody::Part p;
    p.settings = collider.Shape();
    p.scale = SafeScale(collider.transform().LossyScale());
    p.friction = collider.friction;
    p.bounciness = collider.bounciness;
    const SceneObject* self = &collider.gameObject();
    if (self == body.object || !body.object) return p;
    // Walk the local transforms up to the body's object: the result depends only on those, so it stays bit-equal
    // while they do (the world matrices change every step for a moving body).
    glm::mat4 m(1.0f);
    glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
    const SceneObject* o = self;
    for (; o && o != body.object; o = o->Parent()) {
        // Each parent multiplies from the left: without rotation or scale, a child at (1, 0, 0)
        // under a parent at (0, 2, 0) ends at (1, 2, 0).
        m = o->transform().LocalMatrix() * m;
        // Rotation is gathered separately because the matrix also contains scale.
        q = o->transform().LocalRotation() * q;
    }
    if (!o) return p;  // not below the body's object (should not happen): treat as on it
    // The walk stops before the body's object, so its scale is applied here: an offset of (1, 0,
    // 0) under scale 2 becomes (2, 0, 0).
    p.position = SafeScale(body.object->transform().LossyScale()) * glm::vec3(m[3]);
    p.rotation = q;
    return p;
}

void ShapeFactory::Build(PhysicsBody& body, MeshShapeCache& cache) {
    // The old body.shape stays set until the end and may point at children freed here, so nothing
    // may query it during a rebuild.
    body.parts.clear();
    body.meshes.clear();
    body.shapeColliders.clear();
    body.built.clear();
    // Concave triangle meshes collide only with static and pose-moved bodies in Bullet.
    bool allowConcave = !body.IsDynamic();

    struct Piece {
        std::unique_ptr<btCollisionShape> shape;
        btTransform local;
        Collider* collider;
    };
    std::vector<Piece> pieces;
    for (Collider* c : body.colliders) {
        PhysicsBody::Part part = Describe(body, *c);
        // Recorded even when no shape results, so built matches body.colliders entry for entry.
        body.built.push_back(part);
        auto shape = MakeShape(*c, part, allowConcave, cache, body, c->warnedShape_);
        if (!shape) continue;
        // The centre is scaled first, then rotated: (1, 0, 0) at scale 2, turned 90 degrees about
        // Z, gives (0, 2, 0).
        glm::vec3 offset = part.position + part.rotation * (part.settings.center * part.scale);
        pieces.push_back({std::move(shape), ToBt(offset, part.rotation), c});
    }

    if (pieces.empty()) {
        // The body still gets a valid shape, one that collides with nothing.
        body.shape = std::make_unique<btEmptyShape>();
        return;
    }
    // A lone shape can stand in for the body only without an offset or rotation, since it has no
    // local transform of its own.
    bool direct = pieces.size() == 1 && pieces[0].local.getOrigin().fuzzyZero() &&
                  pieces[0].local.getRotation() == btQuaternion::getIdentity();
    if (direct) {
        body.shape = std::move(pieces[0].shape);
        body.shapeColliders.push_back(pieces[0].collider);
        return;
    }
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(pieces.size()));
    for (auto& piece : pieces) {
        // Child index i matches shapeColliders[i], so both must be filled in the same order.
        compound->addChildShape(piece.local, piece.shape.get());
        body.shapeColliders.push_back(piece.collider);
        // Moving the pointer leaves the shape's address unchanged, so the compound's child stays
        // valid.
        body.parts.push_back(std::move(piece.shape));
    }
    body.shape = std::move(compound);
}

}  // namespace engine
