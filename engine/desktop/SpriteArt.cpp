/*
 * Paints the game's button and panel images from shapes in code, looked up by path. Catalogue maps
 * each path to a painter, and PaintSprite runs that painter afresh on every call, so nothing
 * painted is kept here. Most icons go through GlyphIcon, which runs one glyph function twice,
 * while coins, the tick and the backgrounds build their SpriteArt directly. Glyph functions must
 * add the given offset to every coordinate, including those inside distance functions, or the
 * shadow and the shape would not match. Stretchable backgrounds come from SlicedRounded, which
 * also sets the border.
 */
#include "engine/desktop/SpriteArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace engine::desktop {
namespace {

using glm::vec2;
using glm::vec4;

// With the 100-unit grid, one unit of an icon's coordinates is 1.28 pixels.
constexpr int kIconPixels = 128;
constexpr float kGrid = 100.0f;  // icons are drawn on a 100-unit grid
const vec4 kWhite{1.0f};
const vec4 kShadow{0.0f, 0.0f, 0.0f, 0.30f};
const vec2 kShadowOffset{0.0f, 3.0f};
const vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};
const vec4 kGoldDark{0.82f, 0.55f, 0.08f, 1.0f};
const vec4 kGreen{0.32f, 0.82f, 0.36f, 1.0f};

// A glyph drawn at an offset in one colour: drawn twice, as its shadow and then itself.
using Glyph = std::function<void(SpritePicture&, vec2 offset, vec4 color)>;

SpriteArt GlyphIcon(const Glyph& glyph) {
    SpriteArt art{SpritePicture(kIconPixels, kIconPixels, kGrid)};
    // The shadow is painted first so that the white shape covers it and only the strip 3 units
    // below stays visible.
    glyph(art.picture, kShadowOffset, kShadow);
    glyph(art.picture, vec2(0.0f), kWhite);
    return art;
}

// Angles run anticlockwise from the right. The sine is negated because y grows downwards: 90
// degrees at radius 40 about (50, 53) gives (50, 13), the top.
vec2 OnCircle(vec2 center, float radius, float degrees) {
    float r = glm::radians(degrees);
    return center + vec2(std::cos(r), -std::sin(r)) * radius;
}

// Polygon with every point moved by `o`.
void Poly(SpritePicture& p, vec2 o, std::initializer_list<vec2> points, vec4 c) {
    std::vector<vec2> moved;
    for (auto q : points) moved.push_back(q + o);
    p.Polygon(moved, c);
}

void Stroke(SpritePicture& p, vec2 o, std::initializer_list<vec2> points, float thickness, vec4 c) {
    std::vector<vec2> moved;
    for (auto q : points) moved.push_back(q + o);
    p.Polyline(moved, thickness, c);
}

// An arrowhead at `at`, pointing along `direction`.
void Arrowhead(SpritePicture& p, vec2 at, vec2 direction, float length, float halfWidth, vec4 c) {
    // `at` is the middle of the base and the tip lies `length` beyond it. The direction may have
    // any length but zero, which cannot be normalized.
    vec2 d = glm::normalize(direction), n(-d.y, d.x);
    vec2 tip = at + d * length, left = at + n * halfWidth, right = at - n * halfWidth;
    std::array<vec2, 3> tri{left, tip, right};
    p.Polygon(tri, c);
}

void Speaker(SpritePicture& p, vec2 o, vec4 c) {
    Poly(p, o, {{16, 40}, {32, 40}, {50, 24}, {50, 76}, {32, 60}, {16, 60}}, c);
}

// Brings its own shadow, so it is called once and not through GlyphIcon. At radius 42 the dark
// disc shows as a rim outside a face of radius 36.1, and the inner ring sits at 27.7.
void CoinShape(SpritePicture& p, vec2 center, float radius) {
    p.Circle(center + kShadowOffset, radius, kShadow);
    p.Circle(center, radius, kGoldDark);
    p.Circle(center, radius * 0.86f, kGold);
    p.Ring(center, radius * 0.66f, radius * 0.08f, kGoldDark);
}

// A light background that a tint colours: a vertical gradient, a darker rim, a soft shadow below.
vec4 Light(float v) { return vec4(v, v, v, 1.0f); }

SpriteArt RoundBackground() {
    SpriteArt art{SpritePicture(kIconPixels, kIconPixels, kGrid)};
    auto& p = art.picture;
    p.Circle({50, 52}, 46, kShadow);
    p.Fill(
        [](vec2 q) {
            // The disc spans y from 3 to 95, exactly the box passed below. The shadow's centre is
            // 3 lower, so it ends at 98 and still fits the 100-unit grid.
            return SpritePicture::CircleDistance(q, {50, 49}, 46);
        },
        {4, 3}, {96, 95}, Light(1.0f), Light(0.78f));
    p.Ring({50, 49}, 45, 2.5f, vec4(0, 0, 0, 0.18f));
    return art;
}

// A sliced rounded rectangle of `pixels` square with corners of `radius` pixels.
SpriteArt SlicedRounded(int pixels, float radius, vec4 top, vec4 bottom, bool rim) {
    // No grid is given, so coordinates here run from 0 to `pixels`, and the radius and border are
    // in pixels as well.
    SpriteArt art{SpritePicture(pixels, pixels)};
    auto& p = art.picture;
    float size = static_cast<float>(pixels);
    p.RoundedRect({0.5f, 0.5f}, {size - 0.5f, size - 0.5f}, radius, top, bottom);
    if (rim)
        p.Fill(
            [=](vec2 q) {
                // The outline lies 1.5 pixels in and the value is negative within 1 pixel of it,
                // so the rim covers 0.5 to 2.5 pixels from the edge and starts where the filled
                // rectangle does. The radius is 1 smaller to keep the corners concentric with it.
                return std::abs(SpritePicture::RoundedRectDistance(q, {1.5f, 1.5f}, {size - 1.5f, size - 1.5f},
                                                                   radius - 1.0f)) -
                       1.0f;
            },
            {0, 0}, {size, size}, vec4(0, 0, 0, 0.16f));
    // The border must clear the rounded corners so that stretching the middle does not distort
    // them. Radius 28 gives 30 on each side, which leaves 36 of 96 pixels to stretch. A radius
    // near half the size would leave nothing.
    float inset = std::ceil(radius) + 2.0f;
    art.border = vec4(inset);
    return art;
}

void Star(SpritePicture& p, vec2 o, vec4 c) {
    std::vector<vec2> points;
    // Ten corners 36 degrees apart alternate between the outer and inner radius, starting with a
    // tip at the top. The tips reach from y 13 down to about 85, so a centre at 53 puts the star
    // near the middle of the grid.
    for (int i = 0; i < 10; ++i) {
        float r = (i % 2 == 0) ? 40.0f : 17.0f;
        points.push_back(OnCircle({50, 53}, r, 90.0f + 36.0f * static_cast<float>(i)) + o);
    }
    p.Polygon(points, c);
}

const std::map<std::string, std::function<SpriteArt()>, std::less<>>& Catalogue() {
    // Built once, at the first call, and never changed afterwards. KnownSpritePaths relies on
    // that, because it hands out views into these keys. The transparent std::less<> lets
    // PaintSprite search with a string_view without making a string.
    static const std::map<std::string, std::function<SpriteArt()>, std::less<>> catalogue = [] {
        std::map<std::string, std::function<SpriteArt()>, std::less<>> m;
        const std::string btn = "Qarv/Images/Btn/";
        m[btn + "Play"] = [] {
            // The corners average to x 50, so the triangle balances on the centre of the button
            // although its box, 36 to 78, lies to the right.
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) { Poly(p, o, {{36, 24}, {36, 76}, {78, 50}}, c); });
        };
        m[btn + "Home"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Poly(p, o, {{14, 50}, {50, 18}, {86, 50}, {76, 50}, {50, 28}, {24, 50}}, c);
                // The walls are one outline with the door as a notch from x 43 to 57. Their peak
                // at y 30 stays 2 units below the roof's underside at 28, which leaves a thin gap
                // between the two.
                Poly(p, o, {{28, 48}, {50, 30}, {72, 48}, {72, 82}, {57, 82}, {57, 62}, {43, 62}, {43, 82}, {28, 82}},
                     c);
            });
        };
        m[btn + "Restart"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                vec2 center = vec2(50, 52) + o;
                // The arc runs from 70 to 340 degrees, leaving a quarter turn open for the
                // arrowhead.
                p.Arc(center, 26, 11, 70, 340, c);
                // The arrow at the open end points on round the circle, clockwise on screen.
                vec2 end = OnCircle(center, 26, 70);
                float r = glm::radians(70.0f);
                // This is the tangent of OnCircle at 70 degrees, taken towards falling angles:
                // about (0.94, 0.34), right and slightly down. If the arc's start changes, the
                // angle has to change here and in `end` too.
                vec2 along(std::sin(r), std::cos(r));
                // The base is set back 4 units so that it overlaps the arc, and the tip ends 12
                // units past the arc's end.
                Arrowhead(p, end - along * 4.0f, along, 16, 15, c);
            });
        };
        m[btn + "Close"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Stroke(p, o, {{28, 28}, {72, 72}}, 13, c);
                Stroke(p, o, {{72, 28}, {28, 72}}, 13, c);
            });
        };
        m[btn + "Hint"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                p.Circle(vec2(50, 40) + o, 24, c);
                p.RoundedRect(vec2(39, 54) + o, vec2(61, 72) + o, 3, c);
                Stroke(p, o, {{41, 80}, {59, 80}}, 6, c);
                Stroke(p, o, {{45, 88}, {55, 88}}, 5, c);
            });
        };
        m[btn + "Coin"] = [] {
            SpriteArt art{SpritePicture(kIconPixels, kIconPixels, kGrid)};
            CoinShape(art.picture, {50, 49}, 42);
            art.picture.RoundedRect({44, 30}, {56, 68}, 5, vec4(1.0f, 0.93f, 0.6f, 1.0f));
            return art;
        };
        auto advert = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                p.RoundedRect(vec2(14, 26) + o, vec2(86, 74) + o, 10, c);
                // The triangle is cut out of the plate just drawn, so the plate has to come first.
                // The box leaves 2 units around the triangle's extent, which is x 42 to 64 and y
                // 37 to 63.
                p.Erase(
                    [o](vec2 q) {
                        std::array<vec2, 3> tri{vec2(42, 37) + o, vec2(42, 63) + o, vec2(64, 50) + o};
                        return SpritePicture::PolygonDistance(q, tri);
                    },
                    vec2(40, 35) + o, vec2(66, 65) + o);
                Stroke(p, o, {{36, 84}, {64, 84}}, 6, c);
            });
        };
        m[btn + "Advert"] = advert;
        // Two paths share one painter, so a change to `advert` shows in both.
        m[btn + "Btn_WatchAd0"] = advert;
        m[btn + "Btn_CoinContinue"] = [] {
            SpriteArt art{SpritePicture(kIconPixels, kIconPixels, kGrid)};
            CoinShape(art.picture, {50, 49}, 42);
            std::array<vec2, 3> tri{vec2(40, 31), vec2(40, 67), vec2(68, 49)};
            art.picture.Polygon(tri, vec4(0.55f, 0.33f, 0.02f, 1.0f));
            return art;
        };
        m[btn + "Language"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                vec2 center = vec2(50, 50) + o;
                p.Ring(center, 34, 6, c);
                p.Fill(
                    [center](vec2 q) {
                        // A meridian: an ellipse 16 across and 34 high, measured roughly in its own squeeze.
                        vec2 d = (q - center) / vec2(16, 34);
                        // Multiplying by 16 makes the distance true on the horizontal axis, where
                        // the line is 2.8 to each side. At the top and bottom one unit counts only
                        // as 16/34, so the line grows thicker there.
                        return std::abs((glm::length(d) - 1.0f) * 16.0f) - 2.8f;
                    },
                    center - vec2(20, 38), center + vec2(20, 38), c);
                Stroke(p, o, {{17, 50}, {83, 50}}, 5, c);
                Stroke(p, o, {{50, 17}, {50, 83}}, 5, c);
                // At 17 units from the centre, a circle of radius 34 is 29.4 wide to each side, so
                // these lines stop at 26 to keep from poking through the ring.
                Stroke(p, o, {{24, 33}, {76, 33}}, 4, c);
                Stroke(p, o, {{24, 67}, {76, 67}}, 4, c);
            });
        };
        m[btn + "Back"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Stroke(p, o, {{62, 22}, {34, 50}, {62, 78}}, 13, c);
            });
        };
        m[btn + "Share"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Stroke(p, o, {{70, 26}, {30, 50}, {70, 74}}, 6, c);
                for (vec2 at : {vec2(70, 26), vec2(30, 50), vec2(70, 74)}) p.Circle(at + o, 12, c);
            });
        };
        m[btn + "Store"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Stroke(p, o, {{10, 22}, {22, 22}, {30, 62}, {74, 62}}, 6, c);
                Poly(p, o, {{22, 30}, {86, 30}, {78, 56}, {28, 56}}, c);
                p.Circle(vec2(36, 76) + o, 7, c);
                p.Circle(vec2(70, 76) + o, 7, c);
            });
        };
        // A cloud with an arrow below it: down into the game (load), up into the cloud (save).
        auto cloud = [](bool up) {
            return GlyphIcon([up](SpritePicture& p, vec2 o, vec4 c) {
                p.Circle(vec2(34, 46) + o, 15, c);
                p.Circle(vec2(54, 36) + o, 21, c);
                p.Circle(vec2(71, 48) + o, 13, c);
                p.RoundedRect(vec2(19, 44) + o, vec2(84, 61) + o, 8, c);
                // Pointing down, the shaft runs from 66 to 80 and the tip reaches 92. Pointing up,
                // it runs from 92 to 76 and the tip reaches 64, still below the cloud's base at
                // 61. Either way the shaft runs 2 units into the head, so no seam shows.
                Stroke(p, o, {{50, up ? 92.0f : 66.0f}, {50, up ? 76.0f : 80.0f}}, 9, c);
                Arrowhead(p, vec2(50, up ? 78.0f : 78.0f) + o, vec2(0, up ? -1.0f : 1.0f), 14, 14, c);
            });
        };
        // The helper is captured by value because the catalogue entry outlives the local variable
        // `cloud`.
        m[btn + "CloudLoad"] = [cloud] { return cloud(false); };
        m[btn + "CloudSave"] = [cloud] { return cloud(true); };
        m[btn + "Star"] = [] { return GlyphIcon(Star); };
        m[btn + "Lock"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                p.Arc(vec2(50, 44) + o, 17, 9, 0, 180, c);
                // The legs continue the half circle from its ends at x 33 and 67, which are 50
                // less and plus the radius 17. They run 2 units into the body, which starts at 48.
                Stroke(p, o, {{33, 44}, {33, 50}}, 9, c);
                Stroke(p, o, {{67, 44}, {67, 50}}, 9, c);
                p.RoundedRect(vec2(24, 48) + o, vec2(76, 86) + o, 7, c);
            });
        };
        m[btn + "Gift"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                p.Ring(vec2(39, 26) + o, 9, 5, c);
                p.Ring(vec2(61, 26) + o, 9, 5, c);
                p.RoundedRect(vec2(16, 34) + o, vec2(84, 48) + o, 3, c);
                p.RoundedRect(vec2(22, 50) + o, vec2(78, 86) + o, 3, c);
                p.Erase(
                    [o](vec2 q) {
                        // The ribbon is a gap 6 units wide through lid and box. The erase box runs
                        // from y 33 to 87, past both parts, which span 34 to 86.
                        return SpritePicture::SegmentDistance(q, vec2(50, 34) + o, vec2(50, 86) + o) - 3.0f;
                    },
                    vec2(46, 33) + o, vec2(54, 87) + o);
            });
        };
        m[btn + "Round"] = RoundBackground;
        m[btn + "Rect"] = [] { return SlicedRounded(96, 28, Light(1.0f), Light(0.80f), true); };
        m[btn + "SpeedFast"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Poly(p, o, {{18, 26}, {18, 74}, {50, 50}}, c);
                // The second triangle starts at x 50, exactly where the first one ends in its tip.
                Poly(p, o, {{50, 26}, {50, 74}, {82, 50}}, c);
            });
        };
        m[btn + "SpeedNormal"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Stroke(p, o, {{38, 24}, {64, 50}, {38, 76}}, 13, c);
            });
        };
        m[btn + "Btn_SoundOn"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Speaker(p, o, c);
                // Both waves are centred on the right edge of the speaker's cone at x 50 and open
                // to the right, spanning about 45 degrees above and below the horizontal.
                p.Arc(vec2(50, 50) + o, 14, 6, -45, 45, c);
                p.Arc(vec2(50, 50) + o, 28, 6, -50, 50, c);
            });
        };
        m[btn + "Btn_SoundOff"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                Speaker(p, o, c);
                Stroke(p, o, {{62, 38}, {84, 62}}, 7, c);
                Stroke(p, o, {{84, 38}, {62, 62}}, 7, c);
            });
        };
        m[btn + "Btn_MusicOff"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                p.Circle(vec2(34, 70) + o, 10, c);
                p.Circle(vec2(68, 62) + o, 10, c);
                Stroke(p, o, {{42, 70}, {42, 28}}, 6, c);
                Stroke(p, o, {{76, 62}, {76, 20}}, 6, c);
                // The beam runs from 39 to 79, 3 units beyond the stem lines at 42 and 76, which
                // is half the stems' thickness of 6, so the outer edges line up.
                Poly(p, o, {{39, 25}, {79, 16}, {79, 28}, {39, 37}}, c);
                // The slash crosses the note with a gap on either side, so it reads as "off".
                p.Erase(
                    [o](vec2 q) {
                        // The cut reaches 8 units to each side of the slash line, so its extent is
                        // 8 to 92 and the box adds one unit of margin.
                        return SpritePicture::SegmentDistance(q, vec2(16, 16) + o, vec2(84, 84) + o) - 8.0f;
                    },
                    vec2(7, 7) + o, vec2(93, 93) + o);
                // Drawn after the erase on the same line; before it, the slash would be cut away
                // too.
                Stroke(p, o, {{16, 16}, {84, 84}}, 7, c);
            });
        };
        m[btn + "Btn_Arcade"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                p.Ring(vec2(33, 50) + o, 16, 8, c);
                p.Ring(vec2(67, 50) + o, 16, 8, c);
            });
        };
        m[btn + "Btn_Done"] = [] {
            SpriteArt art{SpritePicture(kIconPixels, kIconPixels, kGrid)};
            // Painted by hand because GlyphIcon always ends in white. Both calls need the same
            // points and thickness, or the shadow no longer fits the tick.
            Stroke(art.picture, kShadowOffset, {{22, 52}, {42, 72}, {78, 32}}, 14, kShadow);
            Stroke(art.picture, vec2(0.0f), {{22, 52}, {42, 72}, {78, 32}}, 14, kGreen);
            return art;
        };
        const std::string ui = "Qarv/Images/Ui/";
        m[ui + "Finger"] = [] {
            return GlyphIcon([](SpritePicture& p, vec2 o, vec4 c) {
                // A hand pointing up with its finger on the screen, and the ripple of the tap above it.
                p.Arc(vec2(46, 22) + o, 15, 4, 25, 155, c);
                // The finger spans x 39 to 53, so its middle is 46, the centre of the ripple. The
                // hand's parts overlap to merge into one outline.
                p.RoundedRect(vec2(39, 24) + o, vec2(53, 66) + o, 7, c);
                p.RoundedRect(vec2(53, 46) + o, vec2(65, 68) + o, 6, c);
                p.RoundedRect(vec2(64, 50) + o, vec2(76, 70) + o, 6, c);
                p.RoundedRect(vec2(30, 56) + o, vec2(78, 92) + o, 14, c);
                Stroke(p, o, {{38, 70}, {24, 58}}, 11, c);
            });
        };
        m[ui + "Panel"] = [] { return SlicedRounded(128, 40, Light(1.0f), Light(0.92f), true); };
        m[ui + "BarFill"] = [] { return SlicedRounded(48, 16, Light(1.0f), Light(0.82f), false); };
        // Same size and radius as BarFill, so both get a border of 18 and their corners coincide
        // when laid over each other at one size.
        m[ui + "BarBack"] = [] { return SlicedRounded(48, 16, vec4(0, 0, 0, 0.45f), vec4(0, 0, 0, 0.30f), false); };
        return m;
    }();
    return catalogue;
}

}  // namespace

// The paths come in the map's sorted order. The views stay valid for as long as the catalogue's
// static map exists.
const std::vector<std::string_view>& KnownSpritePaths() {
    static const std::vector<std::string_view> paths = [] {
        std::vector<std::string_view> out;
        for (const auto& [path, paint] : Catalogue()) out.push_back(path);
        return out;
    }();
    return paths;
}

// Returns nullopt for a path not in the catalogue; the match is exact, including case. Each
// successful call paints again, so a caller that needs the image often should keep it.
std::optional<SpriteArt> PaintSprite(std::string_view path) {
    const auto& catalogue = Catalogue();
    auto it = catalogue.find(path);
    if (it == catalogue.end()) return std::nullopt;
    return it->second();
}

// Plain white with no gradient or rim. Radius 16 gives a border of 18, which leaves 28 of the 64
// pixels to stretch.
SpriteArt PaintFallbackSprite() { return SlicedRounded(64, 16, Light(1.0f), Light(1.0f), false); }

}  // namespace engine::desktop
