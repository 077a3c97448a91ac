/*
 * Derives world placement on demand by walking the owner's parents up to the root. No world value
 * is cached, so a change to a parent shows in the next read, and a read costs more the deeper the
 * object sits. World setters convert their argument into the parent's space and end in the local
 * setters, which raise the revision of this transform but not of its children.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

float Wrap360(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative value can round to exactly 360, which this brings back to 0;
    // -30 simply becomes 330.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, and EulerFromQuat relies on this exact order.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its entries.
    glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    float sinX = -m[2][1];
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same axis, so z is fixed at 0 and y carries
        // both: (90, 50, 20) reads back as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

Transform* Transform::Parent() const {
    SceneObject* p = owner_->Parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    m = glm::scale(m, localScale_);
    return m;
}

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 m = LocalMatrix();
    // Each parent goes on the left, so the object's own matrix acts first and the root's last.
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

glm::vec3 Transform::Position() const {
    Transform* p = Parent();
    if (!p) return localPosition_;
    return glm::vec3(p->LocalToWorld() * glm::vec4(localPosition_, 1.0f));
}

glm::quat Transform::Rotation() const {
    glm::quat q = localRotation_;
    for (Transform* p = Parent(); p; p = p->Parent()) q = p->localRotation_ * q;
    return q;
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = localScale_;
    // A componentwise product that ignores the rotations between levels.
    for (Transform* p = Parent(); p; p = p->Parent()) s *= p->localScale_;
    return s;
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }

void Transform::SetPosition(const glm::vec3& world) {
    Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* p = Parent();
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(p ? glm::inverse(p->Rotation()) * world : world);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::Rotate(const glm::vec3& degrees) { SetLocalRotation(localRotation_ * QuatFromEuler(degrees)); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it was.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // Looking straight up or down with the default up vector would make the cross product below
    // nearly zero, so +z stands in for up.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Build a basis whose +z is `dir`.
    glm::vec3 right = glm::normalize(glm::cross(up, dir));
    glm::vec3 realUp = glm::cross(dir, right);
    glm::mat3 basis(right, realUp, dir);
    SetRotation(glm::quat_cast(basis));
}

}  // namespace engine
