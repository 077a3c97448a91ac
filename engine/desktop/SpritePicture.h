#pragma once
// An RGBA picture painted in code, the way the game's icons and panels are drawn: anti-aliased shapes composed
// one over the other. Shapes are given in design units (the picture spans `designWidth` units across, y down
// from the top-left, as in a drawing program), so an icon drawn once on a 100-unit grid comes out the same at any
// pixel size. Each shape is a signed distance (negative inside) evaluated at pixel centres; one pixel of soft
// edge makes it smooth without multisampling. Needs no window.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine::desktop {

class SpritePicture {
public:
    // Signed distance in design units from a point (design units) to the shape's edge; negative inside.
    using Distance = std::function<float(glm::vec2)>;

    // A transparent picture. Sizes below 1 are taken as 1; `designWidth` <= 0 means one unit per pixel.
    SpritePicture(int width, int height, float designWidth = 0.0f);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float PixelsPerUnit() const { return scale_; }
    // Straight (not premultiplied) RGBA bytes, top row first: what Texture::FromRgba takes.
    std::vector<std::uint8_t> Rgba() const;
    // The pixel at (x, y) from the top-left, channels 0..1; transparent black outside the picture.
    glm::vec4 At(int x, int y) const;
    // How many pixels have any alpha.
    int InkedPixels() const;

    // Paints `color` over the picture where the shape is, blended by coverage and the colour's alpha. `bounds`
    // (design units, min and max) limits the work; the shape must lie inside it. With a second colour the fill
    // runs from `color` at the bounds' top to `bottom` at its bottom.
    void Fill(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax, glm::vec4 color);
    void Fill(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax, glm::vec4 color, glm::vec4 bottom);
    // Takes the shape out of what is painted: alpha falls by the shape's coverage (cut-outs, gaps).
    void Erase(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax);

    // Shorthands for the common shapes, painted at once.
    void Circle(glm::vec2 center, float radius, glm::vec4 color);
    void Ring(glm::vec2 center, float radius, float thickness, glm::vec4 color);
    // An arc of a ring from `fromDegrees` to `toDegrees` (counter-clockwise on screen, 0 = right), round caps.
    void Arc(glm::vec2 center, float radius, float thickness, float fromDegrees, float toDegrees, glm::vec4 color);
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color);
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 top, glm::vec4 bottom);
    // A simple polygon (either winding).
    void Polygon(std::span<const glm::vec2> points, glm::vec4 color);
    // A stroke with round caps.
    void Line(glm::vec2 a, glm::vec2 b, float thickness, glm::vec4 color);
    // A path of strokes with round joins.
    void Polyline(std::span<const glm::vec2> points, float thickness, glm::vec4 color);

    // Distances of the shapes above, to combine or erase.
    static float CircleDistance(glm::vec2 p, glm::vec2 center, float radius);
    static float RoundedRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
    static float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);
    static float PolygonDistance(glm::vec2 p, std::span<const glm::vec2> points);

private:
    enum class Mode { Over, Erase };
    void Paint(const Distance& shape, glm::vec2 boundsMin, glm::vec2 boundsMax, glm::vec4 top, glm::vec4 bottom,
               Mode mode);

    int width_, height_;
    float scale_;                    // pixels per design unit
    std::vector<glm::vec4> pixels_;  // straight RGBA, top row first
};

}  // namespace engine::desktop
