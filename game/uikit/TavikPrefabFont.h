#pragma once
// A short text (a score, a tile's number) drawn in the 3D scene as a row of modelled glyphs: one object per
// character, built from the character's glyph record. The row is centred on the font's position or starts or
// ends there, is scaled down to fit a box, and every glyph takes one material.
//
// The font's object holds nothing but its laid-out glyphs: every layout replaces all of its children. Writing
// `text` is enough; the font lays it out in its next Update.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/uikit/TavikPrefabFontChar.h"

namespace engine {
class Material;
}

namespace Qarv {

class TavikPrefabFont : public engine::Component {
public:
    static constexpr int kCentred = 0;  // the row's middle on the font's position
    static constexpr int kStartAt = 1;  // the row starts at it
    static constexpr int kEndAt = 2;    // the row ends at it
    static constexpr const char* kHolderName = "TavikPrefabFonts";

    // Glyph records of the font, shared between fonts of one style; an empty entry is skipped.
    std::vector<std::shared_ptr<TavikPrefabFontChar>> glyphs;
    std::string text;
    std::vector<engine::Ref<TavikPrefabFontChar>> placedGlyphs;  // the glyphs of the current layout
    char16_t fallbackChar = u' ';                                // drawn for characters the font lacks
    glm::vec3 defaultGlyphSize{1.0f};
    std::shared_ptr<engine::Material> glyphMaterial;
    int alignment = kCentred;
    float spacing = 0.0f;
    glm::vec3 maxSize{0.0f};  // the box the row must fit; an axis at 0 or below is free
    glm::vec3 baseScale{1.0f};
    glm::vec3 measuredSize{1.0f};  // width, height and depth of the last layout, before scaling
    std::unordered_map<char16_t, std::shared_ptr<TavikPrefabFontChar>> glyphTable;
    std::string laidOutText;

    // Lays `t` out, unless it is already what is shown and `force` is false. A character without a glyph (or
    // with a glyph record that has no template) is drawn with the fallback glyph; when that is missing too it
    // is skipped with a log line and the rest is laid out.
    void SetText(const std::string& t, bool force = false);
    // Rebuilds glyphTable from glyphs; a later record for a character replaces an earlier one.
    void BuildGlyphMap();
    // Gives a placed glyph the font's material, where the glyph takes one.
    void ApplyGlyphMaterial(TavikPrefabFontChar& glyph) const;

    void Awake() override;
    void Update() override;

private:
    // The record drawn for `c`: its own, else the fallback's; nullptr when neither has a template.
    const TavikPrefabFontChar* GlyphFor(char32_t c) const;
};

}  // namespace Qarv
