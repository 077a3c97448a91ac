#pragma once
// The modelled characters of the glyph font: each one a solid of thick strokes (lines and elliptic arcs) drawn
// in the xy plane and extruded along z, centred on the origin, with its face towards -z (towards a camera that
// looks along +z) and flat normals on every face.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/media/Mesh.h"

namespace content {

// The characters the glyph font models, in one text.
inline constexpr const char* kGlyphCharacters = "0123456789+-%";

// Width, height and depth of one character's solid (the height is 1 for every character).
glm::vec3 GlyphSize(char c);
// The solid of `c`; nullptr for a character the font does not model.
std::shared_ptr<engine::Mesh> BuildGlyphMesh(char c);

// One stroke's centre line, in glyph units; `closed` joins the last point to the first.
struct GlyphStroke {
    std::vector<glm::vec2> points;
    bool closed = false;
};
// Extrudes strokes `thickness` wide and `depth` deep into one solid.
std::shared_ptr<engine::Mesh> ExtrudeStrokes(const std::string& name, const std::vector<GlyphStroke>& strokes,
                                             float thickness, float depth);

}  // namespace content
