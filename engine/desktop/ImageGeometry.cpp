#include "engine/desktop/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

struct Point {
    glm::vec2 n;   // normalised position in the drawn rectangle, y up
    glm::vec2 uv;  // texture coordinate, v = 0 at the sprite's top
};
using Polygon = std::vector<Point>;

// Keeps the part of `poly` where dot(k, n) + offset >= 0.
Polygon Clip(const Polygon& poly, glm::vec2 k, float offset) {
    Polygon out;
    if (poly.empty()) return out;
    auto side = [&](const Point& p) { return glm::dot(k, p.n) + offset; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            out.push_back(Point{glm::mix(a.n, b.n, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    return out;
}

struct HalfPlane {
    glm::vec2 k;
    float offset;
};

// The half-plane left of the ray from the centre at `degrees` (counter-clockwise from the right), measured with
// the rectangle's pixel size so that angles are the screen's angles.
HalfPlane LeftOfRay(float degrees, glm::vec2 size) {
    float r = glm::radians(degrees);
    glm::vec2 u(std::cos(r), std::sin(r));
    // cross(u, (n - 0.5) * size) >= 0
    glm::vec2 k(-u.y * size.x, u.x * size.y);
    return {k, -0.5f * (k.x + k.y)};
}

// The cuts a fill makes: the image is the union of the parts that pass every plane of one of the wedges.
std::vector<std::vector<HalfPlane>> FillRegions(const ImageShape& s, glm::vec2 size) {
    std::vector<std::vector<HalfPlane>> regions;
    float f = s.fill;
    switch (s.fillMethod) {
        case ui::FillMethod::Horizontal:
            regions.push_back({s.fillOrigin == 1 ? HalfPlane{{1, 0}, f - 1.0f} : HalfPlane{{-1, 0}, f}});
            break;
        case ui::FillMethod::Vertical:
            regions.push_back({s.fillOrigin == 1 ? HalfPlane{{0, 1}, f - 1.0f} : HalfPlane{{0, -1}, f}});
            break;
        case ui::FillMethod::Radial360: {
            static constexpr float kStart[4] = {90.0f, 0.0f, 270.0f, 180.0f};  // top, right, bottom, left
            float start = kStart[std::clamp(s.fillOrigin, 0, 3)];
            float sweep = f * 360.0f;
            float from = s.fillClockwise ? start - sweep : start;
            // Wedges of at most 90 degrees, each convex.
            for (float a = 0; a < sweep; a += 90.0f) {
                float lo = from + a, hi = from + std::min(a + 90.0f, sweep);
                HalfPlane left = LeftOfRay(lo, size), right = LeftOfRay(hi, size);
                regions.push_back({left, HalfPlane{-right.k, -right.offset}});
            }
            break;
        }
    }
    return regions;
}

}  // namespace

void AppendImage(std::vector<UiVertex>& out, const ImageShape& s) {
    if (!(s.fill > 0)) return;
    glm::vec2 origin = s.corners[0];
    glm::vec2 across = s.corners[3] - s.corners[0], up = s.corners[1] - s.corners[0];
    float w = glm::length(across), h = glm::length(up);
    if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;

    // The drawn rectangle: the element's, or the largest of the sprite's aspect centred in it.
    if (s.preserveAspect && s.spriteSize.x > 0 && s.spriteSize.y > 0) {
        float aspect = s.spriteSize.x / s.spriteSize.y;
        if (w / h > aspect) {
            float dw = h * aspect;
            origin += across * ((1.0f - dw / w) * 0.5f);
            across *= dw / w;
            w = dw;
        } else {
            float dh = w / aspect;
            origin += up * ((1.0f - dh / h) * 0.5f);
            up *= dh / h;
            h = dh;
        }
    }

    // Cell boundaries: one cell, or three by three for a sliced sprite.
    std::vector<float> xs{0, 1}, ys{0, 1}, us{0, 1}, vs{1, 0};
    bool sliced = s.spriteSize.x > 0 && s.spriteSize.y > 0 && s.border != glm::vec4(0.0f);
    if (sliced) {
        float scale = s.borderScale > 0 && std::isfinite(s.borderScale) ? s.borderScale : 1.0f;
        glm::vec4 b = glm::max(s.border, glm::vec4(0.0f)) * scale;  // screen pixels
        float fx = b.x + b.z > w ? w / (b.x + b.z) : 1.0f;
        float fy = b.y + b.w > h ? h / (b.y + b.w) : 1.0f;
        xs = {0, b.x * fx / w, 1 - b.z * fx / w, 1};
        ys = {0, b.y * fy / h, 1 - b.w * fy / h, 1};
        us = {0, s.border.x / s.spriteSize.x, 1 - s.border.z / s.spriteSize.x, 1};
        vs = {1, 1 - s.border.y / s.spriteSize.y, s.border.w / s.spriteSize.y, 0};
    }

    auto regions = s.fill >= 1.0f ? std::vector<std::vector<HalfPlane>>{{}} : FillRegions(s, {w, h});
    auto emit = [&](const Polygon& poly) {
        auto vertex = [&](const Point& p) { return UiVertex{origin + across * p.n.x + up * p.n.y, p.uv, s.color}; };
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            out.push_back(vertex(poly[0]));
            out.push_back(vertex(poly[i]));
            out.push_back(vertex(poly[i + 1]));
        }
    };
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
            Polygon cell{{{xs[i], ys[j]}, {us[i], vs[j]}},
                         {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}},
                         {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}},
                         {{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}}};
            for (const auto& planes : regions) {
                Polygon part = cell;
                for (const auto& plane : planes) part = Clip(part, plane.k, plane.offset);
                if (part.size() >= 3) emit(part);
            }
        }
    }
}

}  // namespace engine::desktop
