/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and keeps the list of enabled cameras. The conversions share HalfExtent and the pixel
 * size of the viewport, and the perspective matrix repeats the same field of view clamp, so
 * picking and drawing agree. OnEnable and OnDisable maintain the list, whose order decides which
 * camera Main finds.
 */
#include "engine/media/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    // Created on first use, so it exists however early a camera is enabled. The pointers do not
    // own their cameras.
    static std::vector<Camera*> cameras;
    return cameras;
}

float PixelOrigin(float fraction, int screen) { return fraction * static_cast<float>(screen); }

}  // namespace

int Camera::PixelWidth() const {
    // Half of a 1281 pixel screen is 640.5, rounded to 641. The minimum of 1 keeps Aspect and
    // ScreenToNdc from dividing by zero.
    return std::max(1, static_cast<int>(std::lround(rect.width * static_cast<float>(Screen::Width()))));
}
int Camera::PixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(rect.height * static_cast<float>(Screen::Height()))));
}
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

glm::vec2 Camera::HalfExtent() const {
    if (orthographic) return {orthographicSize * Aspect(), orthographicSize};
    // At 180 degrees the half angle would be 90, where the tangent blows up. A field of 90 gives t
    // = 1.
    float t = std::tan(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)) * 0.5f);
    return {t * Aspect(), t};
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so a scaled object does not distort the view.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float n = std::max(nearClipPlane, 1e-4f);
    // The far plane is pushed beyond the near one, since equal planes would make the projection
    // divide by zero.
    float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        glm::vec2 h = HalfExtent();
        return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), Aspect(), n, f);
}

glm::vec2 Camera::ScreenToNdc(const glm::vec2& p) const {
    float x0 = PixelOrigin(rect.x, Screen::Width()), y0 = PixelOrigin(rect.y, Screen::Height());
    // For a viewport starting at pixel 400 and 400 wide, pixel 600 gives 200 / 400 * 2 - 1 = 0,
    // the centre.
    return {(p.x - x0) / static_cast<float>(PixelWidth()) * 2.0f - 1.0f,
            (p.y - y0) / static_cast<float>(PixelHeight()) * 2.0f - 1.0f};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const Transform& t = transform();
    glm::vec2 ndc = ScreenToNdc(screenPoint);
    glm::vec2 h = HalfExtent();
    glm::quat rot = t.Rotation();
    float n = std::max(nearClipPlane, 1e-4f);
    if (orthographic) {
        glm::vec3 local(ndc.x * h.x, ndc.y * h.y, n);
        return MakeRay(t.Position() + rot * local, rot * glm::vec3(0, 0, 1));
    }
    glm::vec3 dir(ndc.x * h.x, ndc.y * h.y, 1.0f);
    // dir has z = 1, so dir * n lies exactly on the near plane; a normalized direction would fall
    // short of it away from the centre.
    return MakeRay(t.Position() + rot * (dir * n), rot * dir);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    glm::vec3 c = glm::inverse(t.Rotation()) * (world - t.Position());
    glm::vec2 h = HalfExtent();
    glm::vec2 ndc;
    if (orthographic) {
        ndc = {c.x / h.x, c.y / h.y};
    } else {
        // A point level with the camera gets a tiny depth instead of a division by zero. Negative
        // depths are kept, so points behind come out mirrored.
        float z = std::abs(c.z) > 1e-12f ? c.z : 1e-12f;
        ndc = {c.x / (z * h.x), c.y / (z * h.y)};
    }
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, c.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    return {PixelOrigin(rect.x, Screen::Width()) + v.x * static_cast<float>(PixelWidth()),
            PixelOrigin(rect.y, Screen::Height()) + v.y * static_cast<float>(PixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Transform& t = transform();
    glm::vec2 ndc = ScreenToNdc({screen.x, screen.y});
    glm::vec2 h = HalfExtent();
    glm::vec3 local = orthographic ? glm::vec3(ndc.x * h.x, ndc.y * h.y, screen.z)
                                   : glm::vec3(ndc.x * h.x * screen.z, ndc.y * h.y * screen.z, screen.z);
    return t.Position() + t.Rotation() * local;
}

Camera* Camera::Main() {
    // A camera whose object is being destroyed is still enabled until the end of the frame; it no longer counts.
    auto usable = [](const Camera* c) { return !c->IsDestroyed() && !c->gameObject().IsDestroyed(); };
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!usable(c)) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

// This is the live list: enabling or disabling a camera while walking it invalidates the walk.
const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

// The others keep their order; a camera enabled again goes to the end.
void Camera::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
