#include "content/templates/GlyphMeshes.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kThickness = 0.17f;  // stroke width
constexpr float kDepth = 0.28f;      // extrusion
constexpr float kDigitWidth = 0.62f;
// The centre line's box: the strokes' outer edges reach the glyph's width and a height of 1.
constexpr float kA = kDigitWidth * 0.5f - kThickness * 0.5f;  // half width of the centre lines
constexpr float kB = 0.5f - kThickness * 0.5f;                // half height of the centre lines

glm::vec2 P(float x, float y) { return {x, y}; }

// Points of an elliptic arc around `centre` from `fromDeg` to `toDeg` (counter-clockwise when increasing), one
// per 12 degrees at least.
std::vector<glm::vec2> Arc(glm::vec2 centre, glm::vec2 radii, float fromDeg, float toDeg) {
    int steps = std::max(2, static_cast<int>(std::ceil(std::abs(toDeg - fromDeg) / 12.0f)));
    std::vector<glm::vec2> out;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.0f;
        out.push_back(centre + radii * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

// A whole ellipse as a closed stroke (the last point is not repeated).
GlyphStroke Ellipse(glm::vec2 centre, glm::vec2 radii) {
    auto points = Arc(centre, radii, 90.0f, 450.0f);
    points.pop_back();
    return {points, true};
}

GlyphStroke Line(std::vector<glm::vec2> points) { return {std::move(points), false}; }

std::vector<glm::vec2> Join(std::vector<glm::vec2> a, const std::vector<glm::vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<GlyphStroke> Mirror(std::vector<GlyphStroke> strokes) {
    for (auto& s : strokes)
        for (auto& p : s.points) p = -p;
    return strokes;
}

// The lower bowl shared by 5, 6 and (turned over) 9.
constexpr glm::vec2 kBowlCentre{0.0f, -0.19f};
constexpr glm::vec2 kBowlRadii{kA, 0.225f};

std::vector<GlyphStroke> Six() {
    return {Ellipse(kBowlCentre, kBowlRadii), Line(Arc(kBowlCentre, P(kA, kB - kBowlCentre.y), 60.0f, 180.0f))};
}

std::vector<GlyphStroke> StrokesOf(char c) {
    const float a = kA, b = kB;
    switch (c) {
        case '0': {
            // A stadium: two half circles joined by straight sides.
            auto top = Arc(P(0, b - a), P(a, a), 0.0f, 180.0f);
            auto bottom = Arc(P(0, -(b - a)), P(a, a), 180.0f, 360.0f);
            auto points = Join(top, bottom);
            return {{points, true}};
        }
        case '1': return {Line({P(-0.17f, b - 0.2f), P(0.04f, b), P(0.04f, -b)}), Line({P(-0.17f, -b), P(0.24f, -b)})};
        case '2': return {Line(Join(Arc(P(0, b - a), P(a, a), 165.0f, -30.0f), {P(-a, -b), P(a + 0.02f, -b)}))};
        case '3':
            return {Line(Arc(P(0, 0.2075f), P(a * 0.9f, 0.2075f), 155.0f, -90.0f)),
                    Line(Arc(P(0, -0.2075f), P(a, 0.2075f), 90.0f, -155.0f))};
        case '4': return {Line({P(0.55f * a, -b), P(0.55f * a, b), P(-a, -0.22f), P(a + 0.02f, -0.22f)})};
        case '5':
            return {Line({P(a, b), P(-0.85f * a, b), P(-0.85f * a, 0.03f)}),
                    Line(Arc(kBowlCentre, kBowlRadii, 125.0f, -155.0f))};
        case '6': return Six();
        case '7': return {Line({P(-a, b), P(a, b), P(-0.06f, -b)})};
        case '8': return {Ellipse(P(0, 0.225f), P(a * 0.86f, 0.19f)), Ellipse(kBowlCentre, kBowlRadii)};
        case '9': return Mirror(Six());
        case '+': return {Line({P(-a, 0), P(a, 0)}), Line({P(0, -a), P(0, a)})};
        case '-': return {Line({P(-0.16f, 0), P(0.16f, 0)})};
        case '%': {
            const float r = 0.13f;
            return {Line({P(0.3f, b), P(-0.3f, -b)}), Ellipse(P(-0.2f, 0.27f), P(r, r)),
                    Ellipse(P(0.2f, -0.27f), P(r, r))};
        }
        default: return {};
    }
}

// Flat faces, each a quad (`a b c` and `a c d`) or a triangle, wound so their normal points along `outward`.
struct Builder {
    std::vector<glm::vec3> vertices, normals;
    std::vector<std::uint32_t> triangles;

    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward) {
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, d);
        auto base = static_cast<std::uint32_t>(vertices.size());
        for (const glm::vec3& v : {a, b, c, d}) {
            vertices.push_back(v);
            normals.push_back(outward);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + i);
    }
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
        if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
        auto base = static_cast<std::uint32_t>(vertices.size());
        for (const glm::vec3& v : {a, b, c}) {
            vertices.push_back(v);
            normals.push_back(outward);
        }
        for (std::uint32_t i : {0u, 1u, 2u}) triangles.push_back(base + i);
    }
};

glm::vec2 LeftOf(glm::vec2 direction) { return {-direction.y, direction.x}; }

void Extrude(Builder& out, const GlyphStroke& given, float thickness, float depth) {
    // Points that repeat the one before (or, closed, the first) would give a segment without a direction.
    GlyphStroke stroke{{}, given.closed};
    for (glm::vec2 q : given.points)
        if (stroke.points.empty() || glm::distance(q, stroke.points.back()) > 1e-4f) stroke.points.push_back(q);
    if (stroke.closed && stroke.points.size() > 2 &&
        glm::distance(stroke.points.front(), stroke.points.back()) <= 1e-4f)
        stroke.points.pop_back();
    const auto& p = stroke.points;
    const std::size_t n = p.size();
    if (n < 2) return;
    const float r = thickness * 0.5f, zf = -depth * 0.5f, zb = depth * 0.5f;
    const std::size_t segments = stroke.closed ? n : n - 1;
    auto dir = [&](std::size_t s) { return glm::normalize(p[(s + 1) % n] - p[s]); };
    // Each point joins the segments on either side with a mitre, so the outline stays as wide as the stroke.
    // A turn sharper than a right angle would make the mitre's point stick out: such a point, and an open end,
    // keeps each segment's own square end, and a bevel fills the wedge on the outside of a sharp turn.
    std::vector<glm::vec2> mitre(n);
    std::vector<bool> square(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!stroke.closed && (i == 0 || i == n - 1)) {
            square[i] = true;
            continue;
        }
        glm::vec2 before = LeftOf(dir((i + n - 1) % n)), after = LeftOf(dir(i));
        glm::vec2 m = glm::normalize(before + after + glm::vec2(1e-6f, 0.0f));
        float cosHalf = glm::dot(m, after);
        square[i] = cosHalf < 0.69f;
        mitre[i] = m * (r / std::max(cosHalf, 0.69f));
    }
    auto at = [](glm::vec2 q, float z) { return glm::vec3(q, z); };
    for (std::size_t s = 0; s < segments; ++s) {
        std::size_t i = s, j = (s + 1) % n;
        glm::vec2 left = LeftOf(dir(s));
        glm::vec2 oi = square[i] ? left * r : mitre[i], oj = square[j] ? left * r : mitre[j];
        glm::vec2 l0 = p[i] + oi, r0 = p[i] - oi, l1 = p[j] + oj, r1 = p[j] - oj;
        out.Quad(at(l0, zf), at(r0, zf), at(r1, zf), at(l1, zf), {0, 0, -1});
        out.Quad(at(l0, zb), at(r0, zb), at(r1, zb), at(l1, zb), {0, 0, 1});
        out.Quad(at(l0, zf), at(l1, zf), at(l1, zb), at(l0, zb), glm::vec3(left, 0));
        out.Quad(at(r0, zf), at(r1, zf), at(r1, zb), at(r0, zb), glm::vec3(-left, 0));
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!square[i] || (!stroke.closed && (i == 0 || i == n - 1))) continue;
        glm::vec2 before = dir((i + n - 1) % n), after = dir(i);
        float side = before.x * after.y - before.y * after.x > 0.0f ? -1.0f : 1.0f;  // the outside of the turn
        glm::vec2 a = p[i] + side * LeftOf(before) * r, b = p[i] + side * LeftOf(after) * r;
        glm::vec2 outward = glm::normalize(side * (LeftOf(before) + LeftOf(after)));
        out.Triangle(at(p[i], zf), at(a, zf), at(b, zf), {0, 0, -1});
        out.Triangle(at(p[i], zb), at(a, zb), at(b, zb), {0, 0, 1});
        out.Quad(at(a, zf), at(b, zf), at(b, zb), at(a, zb), glm::vec3(outward, 0));
    }
    if (!stroke.closed) {
        glm::vec2 start = -dir(0), end = dir(n - 2);
        glm::vec2 o = LeftOf(dir(0)) * r;
        out.Quad(at(p[0] + o, zf), at(p[0] - o, zf), at(p[0] - o, zb), at(p[0] + o, zb), glm::vec3(start, 0));
        o = LeftOf(dir(n - 2)) * r;
        out.Quad(at(p[n - 1] + o, zf), at(p[n - 1] - o, zf), at(p[n - 1] - o, zb), at(p[n - 1] + o, zb),
                 glm::vec3(end, 0));
    }
}

}  // namespace

glm::vec3 GlyphSize(char c) {
    float width = c == '%' ? 0.8f : c == '-' ? 0.5f : kDigitWidth;
    return {width, 1.0f, kDepth};
}

std::shared_ptr<engine::Mesh> ExtrudeStrokes(const std::string& name, const std::vector<GlyphStroke>& strokes,
                                             float thickness, float depth) {
    Builder b;
    for (const auto& stroke : strokes) Extrude(b, stroke, thickness, depth);
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(b.vertices));
    mesh->SetNormals(std::move(b.normals));
    mesh->SetTriangles(std::move(b.triangles));
    return mesh;
}

std::shared_ptr<engine::Mesh> BuildGlyphMesh(char c) {
    auto strokes = StrokesOf(c);
    if (strokes.empty()) return nullptr;
    return ExtrudeStrokes(std::string("Glyph_") + c, strokes, kThickness, kDepth);
}

}  // namespace content
