/*
 * Generates primitive shapes as meshes. Each shape first replaces or clamps unusable sizes and
 * counts, then fills a Builder with vertices, joins them by index into triangles whose cross
 * product points outward, and moves the arrays into a new Mesh. Round shapes repeat their first
 * column of vertices at the end as a seam, so that u can reach 1 instead of jumping back to 0.
 * Where surfaces meet at a hard edge the vertices are doubled, because each can carry only one
 * normal.
 */
#include "engine/media/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps grids within 32-bit indices: the largest torus has 1025 x 1025 = 1050625 vertices.
constexpr int kMaxSegments = 1024;
// Also the least gap between the radii of a ring arc, and the radius below which it gets no inner
// wall.
constexpr float kMinSize = 1e-4f;

// Collects vertices and triangles; each Add* appends with indices relative to the current vertex count.
struct Builder {
    // These and uv grow together through Vertex, so they end up equally long, as Mesh::IsValid
    // requires.
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> t;

    // Most shapes work out indices by formula rather than from the returned one, so the order of
    // their Vertex calls must match that formula.
    std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& normal, const glm::vec2& texCoord) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(texCoord);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    // The order matters: cross(b - a, c - a) has to point out of the shape, or the face counts as
    // turned inward.
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        t.push_back(a);
        t.push_back(b);
        t.push_back(c);
    }
    // Moves the arrays out and leaves the builder empty, so it serves for one mesh.
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto m = std::make_shared<Mesh>(name);
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(t));
        return m;
    }
};

float Positive(float value, float fallback, const char* what, const char* shape) {
    // The comparison alone turns away NaN and negative values; the finite check is there for
    // infinity.
    if (std::isfinite(value) && value >= kMinSize) return value;
    log::Warn("mesh {}: {} {} is not usable, {} taken instead", shape, what, value, fallback);
    return fallback;
}

int Segments(int value, int minimum, const char* what, const char* shape) {
    if (value >= minimum && value <= kMaxSegments) return value;
    // A count goes to the nearest limit, not to a default: a sphere asked for 2 segments gets 3.
    int clamped = std::clamp(value, minimum, kMaxSegments);
    log::Warn("mesh {}: {} {} clamped to {}", shape, what, value, clamped);
    return clamped;
}

// Unit direction in the xz plane at a yaw angle (radians): 0 on +z, pi/2 on +x.
glm::vec3 Yaw(float a) { return {std::sin(a), 0.0f, std::cos(a)}; }

// A sphere-like grid of rows from the top pole down; each row is a latitude angle and a y offset. Shared by the
// sphere and the capsule (whose two hemispheres are pushed apart).
void LatitudeGrid(Builder& b, float radius, int segments, const std::vector<std::pair<float, float>>& rows) {
    const float twoPi = glm::two_pi<float>();
    // At least two rows are needed, since v divides by rowCount - 1. The sphere passes 3 or more,
    // the capsule 4 or more.
    const auto rowCount = static_cast<int>(rows.size());
    for (int i = 0; i < rowCount; ++i) {
        float phi = rows[static_cast<size_t>(i)].first;
        float yOffset = rows[static_cast<size_t>(i)].second;
        for (int j = 0; j <= segments; ++j) {
            float theta = twoPi * static_cast<float>(j) / static_cast<float>(segments);
            // A unit vector, so it doubles as the normal. The y offset moves only the position,
            // which keeps the capsule's normals those of a sphere.
            glm::vec3 dir(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
            b.Vertex(dir * radius + glm::vec3(0.0f, yOffset, 0.0f), dir,
                     {static_cast<float>(j) / static_cast<float>(segments),
                      1.0f - static_cast<float>(i) / static_cast<float>(rowCount - 1)});
        }
    }
    // Rows are segments + 1 wide because of the seam column: with 8 segments, at(1, 0) is 9.
    auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (segments + 1) + j); };
    for (int i = 0; i + 1 < rowCount; ++i) {
        for (int j = 0; j < segments; ++j) {
            // a and d lie on the upper row, bb and c below them. Seen at +z, bb is towards -y and
            // c also towards +x, and cross(-y, x - y) is +z, outward.
            std::uint32_t a = at(i, j), bb = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            // The first row is the top pole and the last the bottom pole: skip the triangle that collapses there.
            if (i + 1 < rowCount - 1) b.Tri(a, bb, c);
            // On the first row a and d are both the pole, so this triangle would have no area.
            // With 8 segments and 4 rings, 48 of 64 triangles remain.
            if (i > 0) b.Tri(a, c, d);
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& sizeIn) {
    // A negative size gives the same box as its positive value; zero falls back to 1.
    glm::vec3 h(Positive(std::abs(sizeIn.x), 1.0f, "size x", "box"),
                Positive(std::abs(sizeIn.y), 1.0f, "size y", "box"),
                Positive(std::abs(sizeIn.z), 1.0f, "size z", "box"));
    h *= 0.5f;
    Builder b;
    struct Face {
        glm::vec3 n, u, v;  // cross(u, v) == n
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Face& f : faces) {
        // Each axis vector picks out one half extent. For size (2, 4, 6) the +x face has c = (1,
        // 0, 0), u = (0, 2, 0) and v = (0, 0, 3), so its corners lie at y = +-2 and z = +-3.
        glm::vec3 c = f.n * h, u = f.u * h, v = f.v * h;
        // Four vertices for each face, 24 in all, let every face keep its flat normal and the
        // whole texture.
        std::uint32_t i0 = b.Vertex(c - u - v, f.n, {0, 0});
        std::uint32_t i1 = b.Vertex(c + u - v, f.n, {1, 0});
        std::uint32_t i2 = b.Vertex(c + u + v, f.n, {1, 1});
        std::uint32_t i3 = b.Vertex(c - u + v, f.n, {0, 1});
        b.Tri(i0, i1, i2);
        b.Tri(i0, i2, i3);
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(glm::vec2 size, int columns, int rows) {
    float w = Positive(std::abs(size.x), 1.0f, "size x", "plane");
    float d = Positive(std::abs(size.y), 1.0f, "size z", "plane");
    columns = Segments(columns, 1, "columns", "plane");
    rows = Segments(rows, 1, "rows", "plane");
    Builder b;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            glm::vec2 uv(static_cast<float>(i) / static_cast<float>(columns),
                         static_cast<float>(j) / static_cast<float>(rows));
            // Subtracting 0.5 centres the plane on the origin: width 10 in 4 columns puts x at -5,
            // -2.5, 0, 2.5 and 5.
            b.Vertex({(uv.x - 0.5f) * w, 0.0f, (uv.y - 0.5f) * d}, {0, 1, 0}, uv);
        }
    auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (columns + 1) + i); };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // The step along z comes before the step along x, because z cross x is +y, the side
            // the normals face.
            b.Tri(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            b.Tri(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    radius = Positive(radius, 0.5f, "radius", "sphere");
    segments = Segments(segments, 3, "segments", "sphere");
    rings = Segments(rings, 2, "rings", "sphere");
    std::vector<std::pair<float, float>> rows;
    // Both poles are included: 4 rings give rows at 0, 45, 90, 135 and 180 degrees.
    for (int i = 0; i <= rings; ++i)
        rows.emplace_back(glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings), 0.0f);
    Builder b;
    LatitudeGrid(b, radius, segments, rows);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
    radius = Positive(radius, 0.5f, "radius", "capsule");
    // The height includes both round ends, so anything below twice the radius cannot hold them and
    // becomes exactly that, without a log line.
    if (!std::isfinite(height) || height < 2.0f * radius) height = 2.0f * radius;
    segments = Segments(segments, 3, "segments", "capsule");
    rings = Segments(rings, 2, "rings", "capsule");
    // Rings are split between the hemispheres and an odd one is dropped: 5 rings give 2 for each.
    int half = std::max(1, rings / 2);
    // The distance of each hemisphere's centre from the middle. Radius 0.5 and height 2 give 0.5,
    // which puts the poles at y = +-1.
    float offset = height * 0.5f - radius;
    std::vector<std::pair<float, float>> rows;
    const float halfPi = glm::half_pi<float>();
    for (int i = 0; i <= half; ++i)
        rows.emplace_back(halfPi * static_cast<float>(i) / static_cast<float>(half), offset);
    // Starts with the equator a second time, now at -offset. The band between the two equators is
    // the straight wall; it has no height when offset is 0.
    for (int i = 0; i <= half; ++i)
        rows.emplace_back(halfPi + halfPi * static_cast<float>(i) / static_cast<float>(half), -offset);
    Builder b;
    LatitudeGrid(b, radius, segments, rows);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    radius = Positive(radius, 0.5f, "radius", "cylinder");
    height = Positive(height, 2.0f, "height", "cylinder");
    segments = Segments(segments, 3, "segments", "cylinder");
    const float twoPi = glm::two_pi<float>();
    float hy = height * 0.5f;
    Builder b;
    // Side: two rows with a seam column, smooth radial normals.
    for (int j = 0; j <= segments; ++j) {
        float u = static_cast<float>(j) / static_cast<float>(segments);
        glm::vec3 d = Yaw(twoPi * u);
        // The bottom vertex goes in before the top one, so bottom indices are even and top ones
        // odd. The loop below counts on this.
        b.Vertex(d * radius + glm::vec3(0, -hy, 0), d, {u, 0});
        b.Vertex(d * radius + glm::vec3(0, hy, 0), d, {u, 1});
    }
    for (int j = 0; j < segments; ++j) {
        // For j = 3 this is a = 6 and d = 7, with bb = 8 and c = 9 in the next column.
        auto a = static_cast<std::uint32_t>(2 * j), bb = a + 2, c = a + 3, d = a + 1;
        b.Tri(a, bb, c);
        b.Tri(a, c, d);
    }
    // Caps: fans with flat normals.
    for (int side = 0; side < 2; ++side) {
        float y = side == 0 ? hy : -hy;
        glm::vec3 n(0, side == 0 ? 1.0f : -1.0f, 0);
        std::uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
        // Taken after the centre was added, so it names the first rim vertex.
        std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
        for (int j = 0; j <= segments; ++j) {
            glm::vec3 d = Yaw(twoPi * static_cast<float>(j) / static_cast<float>(segments));
            // The texture is laid flat over the cap: the centre is at (0.5, 0.5) and the rim point
            // on +x at (1, 0.5).
            b.Vertex(d * radius + glm::vec3(0, y, 0), n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
        }
        for (int j = 0; j < segments; ++j) {
            auto p = first + static_cast<std::uint32_t>(j);
            // Yaw turns from +z to +x, so centre, p, p + 1 faces +y. The bottom cap swaps the last
            // two to face down.
            if (side == 0)
                b.Tri(centre, p, p + 1);
            else
                b.Tri(centre, p + 1, p);
        }
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorRadius = Positive(majorRadius, 1.0f, "major radius", "torus");
    minorRadius = Positive(minorRadius, 0.25f, "minor radius", "torus");
    majorSegments = Segments(majorSegments, 3, "major segments", "torus");
    minorSegments = Segments(minorSegments, 3, "minor segments", "torus");
    const float twoPi = glm::two_pi<float>();
    Builder b;
    for (int i = 0; i <= majorSegments; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(majorSegments);
        glm::vec3 radial = Yaw(twoPi * u);
        for (int j = 0; j <= minorSegments; ++j) {
            float v = static_cast<float>(j) / static_cast<float>(minorSegments);
            float psi = twoPi * v;
            // A unit vector around the tube: outward at psi 0, up at a quarter turn, towards the
            // axis at a half turn. With radii 1 and 0.25, those first and last points lie 1.25 and
            // 0.75 from the axis.
            glm::vec3 n = radial * std::cos(psi) + glm::vec3(0, 1, 0) * std::sin(psi);
            b.Vertex(radial * majorRadius + n * minorRadius, n, {u, v});
        }
    }
    auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (minorSegments + 1) + j); };
    for (int i = 0; i < majorSegments; ++i)
        for (int j = 0; j < minorSegments; ++j) {
            // i steps around the ring and j around the tube. On the outer side at +z these are +x
            // and +y, whose cross product is +z, outward.
            b.Tri(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            b.Tri(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return b.Finish("Torus");
}

std::shared_ptr<Mesh> MeshBuilder::RingArc(float innerRadius, float outerRadius, float thickness, float spanDegrees,
                                           float startDegrees, int segments) {
    if (!std::isfinite(innerRadius) || innerRadius < 0.0f) {
        log::Warn("mesh ring arc: inner radius {} is not usable, 0 taken instead", innerRadius);
        innerRadius = 0.0f;
    }
    if (!std::isfinite(outerRadius) || outerRadius < innerRadius + kMinSize) {
        // A tenth of the inner radius, so the gap grows with the size: inner radius 2 gives 2.2.
        // The minimum takes over near 0.
        float fixed = innerRadius + std::max(kMinSize, innerRadius * 0.1f);
        log::Warn("mesh ring arc: outer radius {} is not beyond the inner radius, {} taken instead", outerRadius,
                  fixed);
        outerRadius = fixed;
    }
    thickness = Positive(thickness, 0.1f, "thickness", "ring arc");
    if (!std::isfinite(spanDegrees) || spanDegrees <= 0.0f || spanDegrees > 360.0f) {
        // -90 becomes 1, 400 becomes 360, and NaN or infinity a full ring. Small positive spans
        // such as 0.5 pass unchanged.
        float fixed = std::isfinite(spanDegrees) ? std::clamp(spanDegrees, 1.0f, 360.0f) : 360.0f;
        log::Warn("mesh ring arc: span {} clamped to {}", spanDegrees, fixed);
        spanDegrees = fixed;
    }
    if (!std::isfinite(startDegrees)) startDegrees = 0.0f;
    // 0 asks for one segment per 10 degrees, at least 3: a span of 95 gives 10, one of 15 gives 3.
    // This must precede Segments, which would turn 0 into 1, and follow the span check, which
    // keeps the cast in range.
    if (segments == 0) segments = std::max(3, static_cast<int>(std::ceil(spanDegrees / 10.0f)));
    segments = Segments(segments, 1, "segments", "ring arc");
    // A full ring ends where it starts, so it needs no end caps.
    const bool closed = spanDegrees >= 360.0f;
    const float start = glm::radians(startDegrees), span = glm::radians(spanDegrees);
    const float hy = thickness * 0.5f;
    auto angle = [&](int j) { return start + span * static_cast<float>(j) / static_cast<float>(segments); };
    Builder b;

    // Top and bottom faces.
    for (int side = 0; side < 2; ++side) {
        float y = side == 0 ? hy : -hy;
        glm::vec3 n(0, side == 0 ? 1.0f : -1.0f, 0);
        auto first = static_cast<std::uint32_t>(b.v.size());
        for (int j = 0; j <= segments; ++j) {
            glm::vec3 d = Yaw(angle(j));
            float u = static_cast<float>(j) / static_cast<float>(segments);
            b.Vertex(d * innerRadius + glm::vec3(0, y, 0), n, {u, 0});
            b.Vertex(d * outerRadius + glm::vec3(0, y, 0), n, {u, 1});
        }
        for (int j = 0; j < segments; ++j) {
            // Each column holds an inner and then an outer vertex, so a step of 2 reaches the next
            // one. With inner radius 0, in0 and in1 coincide at the centre and one triangle of the
            // pair has no area.
            std::uint32_t in0 = first + static_cast<std::uint32_t>(2 * j), out0 = in0 + 1, in1 = in0 + 2,
                          out1 = in0 + 3;
            if (side == 0) {
                b.Tri(in0, out0, out1);
                b.Tri(in0, out1, in1);
            } else {
                b.Tri(in0, out1, out0);
                b.Tri(in0, in1, out1);
            }
        }
    }
    // Outer and inner walls, smooth radial normals.
    for (int wall = 0; wall < 2; ++wall) {
        bool outer = wall == 0;
        float r = outer ? outerRadius : innerRadius;
        if (r < kMinSize) continue;  // a full disc has no inner wall
        auto first = static_cast<std::uint32_t>(b.v.size());
        for (int j = 0; j <= segments; ++j) {
            glm::vec3 d = Yaw(angle(j));
            // The inner wall faces the axis, so its normals are reversed, and so is its winding
            // below.
            glm::vec3 n = outer ? d : -d;
            float u = static_cast<float>(j) / static_cast<float>(segments);
            b.Vertex(d * r + glm::vec3(0, -hy, 0), n, {u, 0});
            b.Vertex(d * r + glm::vec3(0, hy, 0), n, {u, 1});
        }
        for (int j = 0; j < segments; ++j) {
            std::uint32_t lo0 = first + static_cast<std::uint32_t>(2 * j), hi0 = lo0 + 1, lo1 = lo0 + 2, hi1 = lo0 + 3;
            if (outer) {
                b.Tri(lo0, lo1, hi1);
                b.Tri(lo0, hi1, hi0);
            } else {
                b.Tri(lo0, hi1, lo1);
                b.Tri(lo0, hi0, hi1);
            }
        }
    }
    // End caps of an open arc.
    if (!closed) {
        for (int cap = 0; cap < 2; ++cap) {
            float a = cap == 0 ? start : start + span;
            glm::vec3 d = Yaw(a);
            glm::vec3 tangent(std::cos(a), 0.0f, -std::sin(a));  // direction of increasing angle
            // The start cap looks back against increasing angle and the end cap looks onward, both
            // away from the solid.
            glm::vec3 n = cap == 0 ? -tangent : tangent;
            std::uint32_t ib = b.Vertex(d * innerRadius + glm::vec3(0, -hy, 0), n, {0, 0});
            std::uint32_t ob = b.Vertex(d * outerRadius + glm::vec3(0, -hy, 0), n, {1, 0});
            std::uint32_t ot = b.Vertex(d * outerRadius + glm::vec3(0, hy, 0), n, {1, 1});
            std::uint32_t it = b.Vertex(d * innerRadius + glm::vec3(0, hy, 0), n, {0, 1});
            // At angle 0 the start cap runs from ib along +z and then up, and z cross y is -x, its
            // normal. The end cap needs the opposite order.
            if (cap == 0) {
                b.Tri(ib, ob, ot);
                b.Tri(ib, ot, it);
            } else {
                b.Tri(ib, ot, ob);
                b.Tri(ib, it, ot);
            }
        }
    }
    return b.Finish("RingArc");
}

}  // namespace engine
