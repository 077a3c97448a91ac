#pragma once
// The glyph font: one template per modelled character ("Qarv/Prefabs/Glyphs/Glyph_7"), whose root carries the
// character's glyph record and its mesh, and the records a TavikPrefabFont lays text out with.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "content/SceneBuilder.h"
#include "game/uikit/TavikPrefabFont.h"

namespace content {

inline constexpr const char* kGlyphTemplateStem = "Qarv/Prefabs/Glyphs/Glyph_";

// How one font shows its text.
struct GlyphFontStyle {
    glm::vec4 color{1.0f};
    float spacing = 0.08f;    // between two characters, in glyph units (a character is 1 high)
    glm::vec3 maxSize{0.0f};  // the box the row must fit in the font's own units; 0 on an axis is free
    int alignment = Qarv::TavikPrefabFont::kCentred;
};

void RegisterGlyphFont();
// A fresh set of the font's glyph records (a font's table writes into its records).
std::vector<std::shared_ptr<Qarv::TavikPrefabFontChar>> GlyphFontRecords();
// A glyph font on `node`, showing `text`. The node must hold nothing else: a layout replaces its children.
Qarv::TavikPrefabFont& AddGlyphFont(Node node, const GlyphFontStyle& style, const std::string& text = {});

}  // namespace content
