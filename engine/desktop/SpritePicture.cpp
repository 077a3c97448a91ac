/*
 * Rasterises signed-distance shapes into a float RGBA buffer. Each shape helper builds a distance
 * function and a bounding box in design units and hands them to Fill; Fill and Erase both end in
 * one pixel loop, Paint. Calls take effect at once, so their order is the stacking order, and an
 * erase cuts only what was painted before it. Colours become bytes only in Rgba, so repeated
 * blending does not pile up 8-bit rounding.
 */
#include "engine/desktop/SpritePicture.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

// Brings an angle into one turn from 0. fmod keeps the sign of its input, so -90 stays -90 and
// needs the extra turn to become 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

glm::vec2 OnCircle(glm::vec2 center, float radius, float degrees) {
    float r = glm::radians(degrees);
    return center + glm::vec2(std::cos(r), -std::sin(r)) * radius;  // y runs down the picture
}

}  // namespace

// width_ and height_ are declared before pixels_, so they are already clamped when the buffer is
// sized. A 200-pixel picture with a design width of 100 gets a scale of 2, which applies to the
// height as well.
SpritePicture::SpritePicture(int width, int height, float designWidth)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      scale_(designWidth > 0 ? static_cast<float>(std::max(width, 1)) / designWidth : 1.0f),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), glm::vec4(0.0f)) {}

std::vector<std::uint8_t> SpritePicture::Rgba() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i)
        for (int c = 0; c < 4; ++c)
            out[i * 4 + static_cast<size_t>(c)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(pixels_[i][c], 0.0f, 1.0f) * 255.0f));
    return out;
}

glm::vec4 SpritePicture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

int SpritePicture::InkedPixels() const {
    return static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), [](const glm::vec4& p) { return p.a > 0; }));
}

void SpritePicture::Paint(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax, glm::vec4 top,
                          glm::vec4 bottom, Mode mode) {
    // One pixel of margin around the bounds for the soft edge.
    int x0 = std::max(0, static_cast<int>(std::floor(boundsMin.x * scale_)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(boundsMin.y * scale_)) - 1);
    // The far edges are exclusive and cut to the picture, so the unchecked index in the loop stays
    // within pixels_.
    int x1 = std::min(width_, static_cast<int>(std::ceil(boundsMax.x * scale_)) + 1);
    int y1 = std::min(height_, static_cast<int>(std::ceil(boundsMax.y * scale_)) + 1);
    float span = boundsMax.y - boundsMin.y;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            glm::vec2 p = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / scale_;
            // The distance is turned into pixels, and the outline falls at half coverage: a pixel
            // centre on it gets 0.5, one half a pixel or more inside gets 1, and one half a pixel
            // or more outside gets 0 and is skipped.
            float coverage = std::clamp(0.5f - shape(p) * scale_, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            glm::vec4& d = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
            if (mode == Mode::Erase) {
                // Only alpha falls; the colour is straight, so it needs no rescaling.
                d.a *= 1.0f - coverage;
                continue;
            }
            // Margin pixels lie outside the bounds, hence the clamp; bounds of no height use the
            // top colour.
            float t = span > 0 ? std::clamp((p.y - boundsMin.y) / span, 0.0f, 1.0f) : 0.0f;
            glm::vec4 s = glm::mix(top, bottom, t);
            float sa = s.a * coverage;
            // Source-over blending on straight colours: half-covered opaque paint over alpha 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75. The weighted colours are divided by that sum to make
            // them straight again, so a zero sum has to be skipped first.
            float outA = sa + d.a * (1.0f - sa);
            if (outA <= 0) continue;
            glm::vec3 rgb = (glm::vec3(s) * sa + glm::vec3(d) * d.a * (1.0f - sa)) / outA;
            d = glm::vec4(rgb, outA);
        }
    }
}

void SpritePicture::Fill(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax, glm::vec4 color) {
    Paint(shape, boundsMin, boundsMax, color, color, Mode::Over);
}

void SpritePicture::Fill(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax, glm::vec4 color,
                         glm::vec4 bottom) {
    Paint(shape, boundsMin, boundsMax, color, bottom, Mode::Over);
}

void SpritePicture::Erase(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax) {
    Paint(shape, boundsMin, boundsMax, glm::vec4(0.0f), glm::vec4(0.0f), Mode::Erase);
}

float SpritePicture::CircleDistance(glm::vec2 p, glm::vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float SpritePicture::RoundedRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
    glm::vec2 half = (max - min) * 0.5f;
    // A radius beyond half the shorter side would turn the inner box inside out, so it is cut
    // down, which gives a pill shape.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // q is the offset from an inner box shrunk by the radius, folded into one quadrant. For a box
    // from 0 to 10 on both axes with radius 2 and p = (12, 5), q is (4, -3), and 4 + 0 - 2 gives
    // 2, the gap to the edge at 10.
    glm::vec2 q = glm::abs(p - (min + max) * 0.5f) - (half - radius);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SpritePicture::SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // t is how far along the segment the nearest point lies; a segment of no length acts as a dot
    // at a.
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float SpritePicture::PolygonDistance(glm::vec2 p, std::span<const glm::vec2> v) {
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        glm::vec2 e = v[j] - v[i];
        glm::vec2 w = p - v[i];
        float ee = glm::dot(e, e);
        glm::vec2 b = w - e * (ee > 0 ? std::clamp(glm::dot(w, e) / ee, 0.0f, 1.0f) : 0.0f);
        d = std::min(d, glm::dot(b, b));
        // Crossing count along +x decides inside and outside, whatever the winding.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each edge that the ray from p crosses flips the sign, so an odd number of crossings ends
        // negative, meaning inside.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

void SpritePicture::Circle(glm::vec2 center, float radius, glm::vec4 color) {
    Fill([=](glm::vec2 p) { return CircleDistance(p, center, radius); }, center - radius, center + radius, color);
}

void SpritePicture::Ring(glm::vec2 center, float radius, float thickness, glm::vec4 color) {
    float outer = radius + thickness * 0.5f;
    Fill([=](glm::vec2 p) { return std::abs(glm::length(p - center) - radius) - thickness * 0.5f; }, center - outer,
         center + outer, color);
}

void SpritePicture::Arc(glm::vec2 center, float radius, float thickness, float fromDegrees, float toDegrees,
                        glm::vec4 color) {
    float sweep = toDegrees - fromDegrees;
    // A full turn must leave here, since Wrap360 would make a sweep of 360 into 0.
    if (sweep >= 360.0f) {
        Ring(center, radius, thickness, color);
        return;
    }
    float from = Wrap360(fromDegrees);
    // A negative sweep goes the long way round counter-clockwise: 90 to 0 is -90, which becomes
    // 270.
    sweep = Wrap360(sweep);
    glm::vec2 capA = OnCircle(center, radius, from), capB = OnCircle(center, radius, from + sweep);
    float half = thickness * 0.5f;
    auto distance = [=](glm::vec2 p) {
        glm::vec2 d = p - center;
        // Angles are taken relative to the start so that an arc can cross 0: with from at 350 and
        // a sweep of 20, a point at 5 degrees gives 15 and lies within the arc.
        float angle = Wrap360(glm::degrees(std::atan2(-d.y, d.x)) - from);
        if (angle <= sweep) return std::abs(glm::length(d) - radius) - half;
        // Outside the sweep the nearer end point counts, which draws the round caps.
        return std::min(glm::length(p - capA), glm::length(p - capB)) - half;
    };
    float outer = radius + half;
    Fill(distance, center - outer, center + outer, color);
}

void SpritePicture::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color) {
    RoundedRect(min, max, radius, color, color);
}

void SpritePicture::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 top, glm::vec4 bottom) {
    Fill([=](glm::vec2 p) { return RoundedRectDistance(p, min, max, radius); }, min, max, top, bottom);
}

void SpritePicture::Polygon(std::span<const glm::vec2> points, glm::vec4 color) {
    if (points.size() < 3) return;
    std::vector<glm::vec2> copy(points.begin(), points.end());
    glm::vec2 lo = copy[0], hi = copy[0];
    for (auto p : copy) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Fill([copy](glm::vec2 p) { return PolygonDistance(p, copy); }, lo, hi, color);
}

void SpritePicture::Line(glm::vec2 a, glm::vec2 b, float thickness, glm::vec4 color) {
    float half = thickness * 0.5f;
    Fill([=](glm::vec2 p) { return SegmentDistance(p, a, b) - half; }, glm::min(a, b) - half, glm::max(a, b) + half,
         color);
}

void SpritePicture::Polyline(std::span<const glm::vec2> points, float thickness, glm::vec4 color) {
    if (points.empty()) return;
    std::vector<glm::vec2> copy(points.begin(), points.end());
    float half = thickness * 0.5f;
    glm::vec2 lo = copy[0], hi = copy[0];
    for (auto p : copy) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // One shape for the whole path, so joins where strokes overlap are not painted twice.
    Fill(
        [copy, half](glm::vec2 p) {
            float d = glm::length(p - copy[0]);
            for (size_t i = 1; i < copy.size(); ++i) d = std::min(d, SegmentDistance(p, copy[i - 1], copy[i]));
            return d - half;
        },
        lo - half, hi + half, color);
}

}  // namespace engine::desktop
