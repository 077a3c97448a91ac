/*
 * Checks the triangles that AppendImage makes for a UI image: partial fills, sliced borders, kept
 * aspect and turned elements. It needs no window or GL context, since each test describes an
 * ImageShape, has its vertices appended to a plain vector and measures that. Area and Covers read
 * the vector as separate triangles, three vertices each. AppendImage adds to what is there, so a
 * test clears the vector before measuring another shape in it.
 */
#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/ImageGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine::desktop;
using engine::ui::FillMethod;

// A 100 x 100 pixel square at (10, 20) unless a case says otherwise.
ImageShape Square(float size = 100.0f) {
    // Corners go bottom-left, top-left, top-right, bottom-right along the element's own axes; a
    // size of 0 puts all four on one point.
    ImageShape s;
    glm::vec2 o(10, 20);
    s.corners = {o, o + glm::vec2(0, size), o + glm::vec2(size, size), o + glm::vec2(size, 0)};
    return s;
}

// Sums half the cross product of two edges per triangle. The absolute value makes the winding
// irrelevant, and triangles that overlap are counted twice, so an overlap shows up as too much
// area.
float Area(const std::vector<UiVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec2 p = v[i + 1].position - v[i].position, q = v[i + 2].position - v[i].position;
        a += std::abs(p.x * q.y - p.y * q.x) * 0.5f;
    }
    return a;
}

// A point is inside a triangle when it is not on the left of one edge and on the right of another.
// This holds for either winding, and a point exactly on an edge counts as covered.
bool Covers(const std::vector<UiVertex>& v, glm::vec2 point) {
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        auto side = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(ImageGeometry, FillsCutTheRightPartFromTheirOrigin) {
    // Points are fractions of the square (x right, y up).
    struct Case {
        FillMethod method;
        // Where the fill starts: 0 is left and 1 right for horizontal, 0 bottom and 1 top for
        // vertical, and 0 to 3 are top, right, bottom and left for radial.
        int origin;
        bool clockwise;
        float fill;
        glm::vec2 in, out;
        float area;  // fraction of the square
        const char* what;
    };
    // Take "right, clockwise": an eighth of a turn sweeps from the middle of the right side down
    // to the bottom-right corner. That triangle has two sides of 50 pixels, so 1250 of 10000
    // square pixels, or 0.125. The points at heights 0.45 and 0.55 lie just either side of the
    // starting line.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, {0.25f, 0.5f}, {0.35f, 0.5f}, 0.3f, "from the left"},
        {FillMethod::Horizontal, 1, true, 0.3f, {0.75f, 0.5f}, {0.65f, 0.5f}, 0.3f, "from the right"},
        {FillMethod::Vertical, 0, true, 0.25f, {0.5f, 0.2f}, {0.5f, 0.3f}, 0.25f, "from the bottom"},
        {FillMethod::Vertical, 1, true, 0.25f, {0.5f, 0.8f}, {0.5f, 0.7f}, 0.25f, "from the top"},
        {FillMethod::Radial360, 0, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}, 0.25f, "top, clockwise"},
        {FillMethod::Radial360, 0, false, 0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}, 0.25f, "top, counter-clockwise"},
        {FillMethod::Radial360, 1, true, 0.125f, {0.9f, 0.45f}, {0.9f, 0.55f}, 0.125f, "right, clockwise"},
        {FillMethod::Radial360, 2, true, 0.75f, {0.75f, 0.75f}, {0.75f, 0.25f}, 0.75f, "bottom, three quarters"},
        {FillMethod::Radial360, 3, false, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}, 0.5f, "left, half, counter-clockwise"},
        {FillMethod::Radial360, 0, true, 1.0f, {0.05f, 0.95f}, {1.5f, 0.5f}, 1.0f, "full"},
    };
    for (const auto& c : cases) {
        ImageShape s = Square();
        s.fillMethod = c.method;
        s.fillOrigin = c.origin;
        s.fillClockwise = c.clockwise;
        s.fill = c.fill;
        std::vector<UiVertex> v;
        AppendImage(v, s);
        EXPECT_NEAR(Area(v), c.area * 100.0f * 100.0f, 1.0f) << c.what;
        EXPECT_TRUE(Covers(v, glm::vec2(10, 20) + c.in * 100.0f)) << c.what;
        EXPECT_FALSE(Covers(v, glm::vec2(10, 20) + c.out * 100.0f)) << c.what;
    }
}

TEST(ImageGeometry, NothingIsDrawnForAnEmptyFillOrARectangleOfNoArea) {
    std::vector<UiVertex> v;
    ImageShape s = Square();
    s.fill = 0.0f;
    AppendImage(v, s);
    s = Square(0.0f);
    AppendImage(v, s);
    s = Square();
    // Every ordered comparison with NaN is false, so a plain "fill <= 0" test would let this value
    // through.
    s.fill = std::nanf("");
    AppendImage(v, s);
    EXPECT_TRUE(v.empty());
}

TEST(ImageGeometry, SlicedCornersKeepTheirSizeAndShrinkOnlyToFit) {
    // A 64-pixel sprite with 16-pixel insets, drawn two screen pixels per sprite pixel.
    ImageShape s;
    s.corners = {glm::vec2(0, 0), glm::vec2(0, 100), glm::vec2(200, 100), glm::vec2(200, 0)};
    s.spriteSize = {64, 64};
    // Insets of 16 at scale 2 give 32-pixel corners. The columns are 32, 136 and 32 wide and the
    // rows 32, 36 and 32 high, so nine cells of two triangles each.
    s.border = glm::vec4(16);
    s.borderScale = 2.0f;
    std::vector<UiVertex> v;
    AppendImage(v, s);
    EXPECT_EQ(v.size(), 9u * 6u);
    EXPECT_NEAR(Area(v), 200.0f * 100.0f, 0.5f);
    // Without this flag the loop would pass even if no vertex lay on the inner edge. There u must
    // be 16 / 64 = 0.25.
    bool innerEdge = false;
    for (const auto& p : v)
        if (std::abs(p.position.x - 32.0f) < 1e-3f) {
            innerEdge = true;
            EXPECT_NEAR(p.uv.x, 0.25f, 1e-5f);  // the corner's texels end where its pixels end
        }
    EXPECT_TRUE(innerEdge);

    // 40 pixels high cannot hold two 32-pixel corners: both shrink to 20 and the middle row vanishes.
    s.corners = {glm::vec2(0, 0), glm::vec2(0, 40), glm::vec2(200, 40), glm::vec2(200, 0)};
    v.clear();
    AppendImage(v, s);
    // Three columns by two remaining rows: six cells of six vertices.
    EXPECT_EQ(v.size(), 6u * 6u);
    for (const auto& p : v) EXPECT_TRUE(p.position.y == 0 || std::abs(p.position.y - 20) < 1e-3f || p.position.y == 40);
}

TEST(ImageGeometry, KeptAspectCentresTheSpriteAndFillsFollowTheElementsOwnAxes) {
    ImageShape s;
    s.corners = {glm::vec2(0, 0), glm::vec2(0, 100), glm::vec2(200, 100), glm::vec2(200, 0)};
    s.spriteSize = {32, 32};
    s.preserveAspect = true;
    std::vector<UiVertex> v;
    AppendImage(v, s);
    // The largest square that fits in 200 x 100 is 100 x 100, centred from x = 50 to 150, so (40,
    // 50) falls in the empty left margin.
    EXPECT_NEAR(Area(v), 100.0f * 100.0f, 0.5f);
    EXPECT_TRUE(Covers(v, {100, 50}));
    EXPECT_FALSE(Covers(v, {40, 50}));

    // Turned a quarter to the left about the origin: the element's "right" is the screen's up, so a fill from
    // its left covers the bottom of what is on the screen.
    ImageShape t;
    t.corners = {glm::vec2(0, 0), glm::vec2(-100, 0), glm::vec2(-100, 100), glm::vec2(0, 100)};
    t.fill = 0.25f;
    v.clear();
    AppendImage(v, t);
    // A quarter of the 100-pixel width, measured along the screen's y, keeps 0 to 25: 10 is inside
    // and 40 is not.
    EXPECT_TRUE(Covers(v, {-50, 10}));
    EXPECT_FALSE(Covers(v, {-50, 40}));
    for (const auto& p : v) {
        // This is the element's second corner, and texture coordinates turn with the element.
        if (p.position == glm::vec2(-100, 0)) {
            EXPECT_EQ(p.uv, glm::vec2(0, 0));  // its top-left texel
        }
    }
}

}  // namespace
#endif
