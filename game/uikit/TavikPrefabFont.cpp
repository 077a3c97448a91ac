/*
 * Builds a line of text out of glyph objects made from templates. BuildGlyphMap indexes the glyph
 * records by character, and SetText replaces the old glyphs with new ones under a single holder,
 * which it then scales and aligns as a whole. GlyphFor chooses the record for each character and
 * ApplyGlyphMaterial sets the shared material. Update compares text with laidOutText, so assigning
 * text directly also leads to a new layout.
 */
#include "game/uikit/TavikPrefabFont.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/MeshRenderer.h"
#include "engine/text/Utf8.h"

namespace Qarv {

// Missing sizes are filled in axis by axis from defaultGlyphSize. When two records share a
// character the later one wins. SetText builds the map only when it is empty, so a later change to
// glyphs needs another call here.
void TavikPrefabFont::BuildGlyphMap() {
    glyphTable.clear();
    for (const auto& record : glyphs) {
        if (!record) continue;
        record->effectiveSize = record->size;
        for (int axis = 0; axis < 3; ++axis)
            if (!(record->effectiveSize[axis] > 0.0f)) record->effectiveSize[axis] = defaultGlyphSize[axis];
        glyphTable[record->character] = record;
    }
}

// A record without a template counts as missing. The result is nullptr when the fallback character
// is not usable either.
const TavikPrefabFontChar* TavikPrefabFont::GlyphFor(char32_t c) const {
    auto usable = [this](char32_t ch) -> const TavikPrefabFontChar* {
        if (ch > 0xFFFF) return nullptr;  // the font's characters are 16-bit
        auto it = glyphTable.find(static_cast<char16_t>(ch));
        return it != glyphTable.end() && it->second->glyphTemplate.IsSet() ? it->second.get() : nullptr;
    };
    if (const auto* own = usable(c)) return own;
    return usable(fallbackChar);
}

void TavikPrefabFont::SetText(const std::string& t, bool force) {
    if (glyphTable.empty()) BuildGlyphMap();
    // Both comparisons are needed: text may have been assigned directly and not laid out yet.
    if (text == t && text == laidOutText && !force) return;
    laidOutText = text = t;
    glm::vec3 s = baseScale;

    // Everything under the font goes: it holds only glyphs.
    engine::SceneObject& self = gameObject();
    for (engine::SceneObject* child : self.Children()) engine::Destroy(child);
    placedGlyphs.clear();

    engine::SceneObject& holder = engine::Eng().CreateObject(kHolderName, &self);
    holder.layer = self.layer;

    float x = 0.0f, w = 0.0f, h = 0.0f, d = 0.0f;
    std::size_t at = 0;
    for (int i = 0; at < t.size(); ++i) {
        char32_t c = engine::text::NextCodePoint(t, at);
        const TavikPrefabFontChar* record = GlyphFor(c);
        if (!record) {
            std::string shown;
            engine::text::AppendCodePoint(shown, c);
            engine::log::Warn("can't find char! mId {} data : {}", shown, t);
            continue;
        }
        const glm::vec3 size = record->effectiveSize;
        engine::SceneObject* glyph = record->glyphTemplate.Instantiate(&holder);
        if (glyph) {
            glyph->layer = holder.layer;
            for (engine::SceneObject* child : glyph->Children()) child->layer = holder.layer;
            // Glyphs are placed by their centres. Widths 2 and 3 with spacing 1 give centres at 1
            // and 4.5 and a total width of 6, with no spacing after the last glyph.
            glyph->transform().SetLocalPosition({x + size.x * 0.5f, 0.0f, 0.0f});
            if (auto* placed = glyph->GetComponent<TavikPrefabFontChar>()) {
                ApplyGlyphMaterial(*placed);
                placedGlyphs.emplace_back(placed);
            }
        }
        h = std::max(h, size.y);
        d = std::max(d, size.z);
        w += size.x + (i > 0 ? spacing : 0.0f);
        x += size.x + spacing;
    }

    const glm::vec3 extent(w, h, d);
    // Each axis is limited by itself: an extent of 200 at scale 1 with a maximum of 100 gets scale
    // 0.5. An extent of 0 never exceeds the maximum, so it is never a divisor.
    for (int axis = 0; axis < 3; ++axis)
        if (maxSize[axis] > 0.0f && extent[axis] * s[axis] > maxSize[axis]) s[axis] = maxSize[axis] / extent[axis];
    holder.transform().SetLocalScale(s);
    // The offset uses the scaled width, as it lies outside the holder's own scale: 200 at 0.5
    // gives -50 centred and -100 for kEndAt.
    float left = alignment == kCentred ? -0.5f * w * s.x : alignment == kEndAt ? -(w * s.x) : 0.0f;
    holder.transform().SetLocalPosition({left, 0.0f, 0.0f});
    measuredSize = extent;
}

// Without a main renderer the extra renderers keep their materials too.
void TavikPrefabFont::ApplyGlyphMaterial(TavikPrefabFontChar& glyph) const {
    auto* main = glyph.mainRenderer.Get();
    if (!main || !glyph.acceptsMaterial || !glyphMaterial) return;
    main->sharedMaterial = glyphMaterial;
    if (!glyph.tintChildren) return;
    for (auto& extra : glyph.extraRenderers)
        if (auto* r = extra.Get()) r->sharedMaterial = glyphMaterial;
}

void TavikPrefabFont::Awake() {
    BuildGlyphMap();
    SetText(text);
}

void TavikPrefabFont::Update() {
    if (laidOutText != text) SetText(text);
}

}  // namespace Qarv
