/*
 * Turns particles, trails and flat rectangles into triangles in world space and appends them to
 * the caller's vertex list. Nothing here clears that list or calls GL, so many pictures can share
 * one buffer, and a caller finds its own range by noting the list's size before the call.
 * Positions that are not finite are dropped before they become vertices. CameraFrame supplies the
 * axes that turn billboards and ribbons towards the viewer, and the distance used for sorting.
 */
#include "engine/desktop/SceneGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

// Two triangles, bl-br-tr and bl-tr-tl, that share a diagonal. V runs downwards in the picture, so
// the bottom corners take uvMax.y and the top ones uvMin.y.
void Quad(std::vector<WorldVertex>& out, glm::vec3 bl, glm::vec3 tl, glm::vec3 tr, glm::vec3 br, glm::vec2 uvMin,
          glm::vec2 uvMax, glm::vec4 cBottom, glm::vec4 cTop) {
    WorldVertex vbl{bl, {uvMin.x, uvMax.y}, cBottom}, vbr{br, {uvMax.x, uvMax.y}, cBottom};
    WorldVertex vtl{tl, {uvMin.x, uvMin.y}, cTop}, vtr{tr, {uvMax.x, uvMin.y}, cTop};
    out.insert(out.end(), {vbl, vbr, vtr, vbl, vtr, vtl});
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

float CameraFrame::Distance(glm::vec3 point) const {
    // For a camera at the origin looking along +z, the point (3, 0, 4) is 4 away when orthographic
    // and 5 otherwise. The orthographic value turns negative behind the camera.
    return orthographic ? glm::dot(point - position, forward) : glm::length(point - position);
}

void AppendParticles(std::vector<WorldVertex>& out, const std::vector<Particle>& particles,
                     const glm::mat4& objectToWorld, const CameraFrame& camera) {
    // The object's scale, as one factor: the mean length of its axes.
    float scale = (glm::length(glm::vec3(objectToWorld[0])) + glm::length(glm::vec3(objectToWorld[1])) +
                   glm::length(glm::vec3(objectToWorld[2]))) /
                  3.0f;
    for (const auto& p : particles) {
        glm::vec3 centre(objectToWorld * glm::vec4(p.position, 1.0f));
        float half = std::abs(p.size) * scale * 0.5f;
        // Written as !(half > 0) so that a NaN size is skipped along with a zero one.
        if (!Finite(centre) || !(half > 0) || !std::isfinite(half)) continue;
        glm::vec3 r = camera.right * half, u = camera.up * half;
        glm::vec4 c = p.color;
        Quad(out, centre - r - u, centre - r + u, centre + r + u, centre + r - u, {0, 0}, {1, 1}, c, c);
    }
}

void AppendTrail(std::vector<WorldVertex>& out, const TrailRenderer& trail, glm::vec3 head, double now,
                 const CameraFrame& camera) {
    struct Knot {
        glm::vec3 position;
        float age;  // 0 at the head, 1 at the end of the trail's time
    };
    // A zero, negative or non-finite time becomes 0 and ends the call, which also guards the
    // division by life below.
    float life = trail.time > 0 && std::isfinite(trail.time) ? trail.time : 0.0f;
    if (life <= 0) return;
    std::vector<Knot> knots;
    for (const auto& p : trail.Points()) {
        // With a life of 2 and now at 10, a point made at 9 has age 0.5. A point stamped later
        // than now would come out negative and is clamped to 0.
        float age = static_cast<float>((now - p.time) / life);
        if (age > 1.0f || !Finite(p.position)) continue;
        knots.push_back(Knot{p.position, std::clamp(age, 0.0f, 1.0f)});
    }
    // A head lying on the newest knot would add a segment of no length, so it is left out.
    if (Finite(head) && (knots.empty() || glm::length(head - knots.back().position) > 1e-6f))
        knots.push_back(Knot{head, 0.0f});
    if (knots.size() < 2) return;

    std::vector<glm::vec3> left(knots.size()), right(knots.size());
    std::vector<glm::vec4> colors(knots.size());
    for (size_t i = 0; i < knots.size(); ++i) {
        // The direction runs from the previous knot to the next, which smooths the bends; the
        // first and last knots use their one neighbour.
        glm::vec3 tangent = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        glm::vec3 view = camera.orthographic ? -camera.forward : camera.position - knots[i].position;
        // Perpendicular to both the trail and the line of sight, so the ribbon's face turns to the
        // camera. Its length nears zero when the two are parallel.
        glm::vec3 side = glm::cross(tangent, view);
        float len = glm::length(side);
        // Seen end-on the ribbon has no good side; the camera's right keeps it drawable.
        side = len > 1e-6f ? side / len : camera.right;
        // With a start width of 1 and an end width of 0, a knot of age 0.25 is 0.75 wide, 0.375 to
        // each side.
        float width = glm::mix(trail.startWidth, trail.endWidth, knots[i].age);
        left[i] = knots[i].position - side * (width * 0.5f);
        right[i] = knots[i].position + side * (width * 0.5f);
        colors[i] = glm::mix(glm::vec4(trail.startColor), glm::vec4(trail.endColor), knots[i].age);
    }
    // Neighbouring quads share the edge computed for their common knot, so the ribbon has no gaps.
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        // From the older knot (bottom of the quad) to the newer (top).
        WorldVertex a{left[i], {0, 1}, colors[i]}, b{right[i], {1, 1}, colors[i]};
        WorldVertex c{right[i + 1], {1, 0}, colors[i + 1]}, d{left[i + 1], {0, 0}, colors[i + 1]};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void AppendPlaneQuad(std::vector<WorldVertex>& out, const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max,
                     glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    glm::vec3 bl = at(min.x, min.y), tl = at(min.x, max.y), tr = at(max.x, max.y), br = at(max.x, min.y);
    // One bad corner drops the whole quad and leaves the list as it was.
    if (!Finite(bl) || !Finite(tr) || !Finite(tl) || !Finite(br)) return;
    Quad(out, bl, tl, tr, br, uvMin, uvMax, color, color);
}

}  // namespace engine::desktop
