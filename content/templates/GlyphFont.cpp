/*
 * Registers a mesh and a template for each character in kGlyphCharacters, and builds the records
 * that lead a font to those templates. Both sides derive the path and the size from the character
 * alone, through TemplatePath and GlyphSize, so they agree without sharing data. RegisterGlyphFont
 * has to run before a path held in a record can be instantiated.
 */
#include "content/templates/GlyphFont.h"

#include <string>

#include "content/templates/GlyphMeshes.h"
#include "engine/core/Template.h"
#include "engine/media/Material.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/Resources.h"

namespace content {
namespace {

std::string MeshPath(char c) { return std::string("Qarv/Meshs/Glyph_") + c; }
// The character becomes a string first, because adding a char to a const char* would move the
// pointer instead of appending.
std::string TemplatePath(char c) { return kGlyphTemplateStem + std::string(1, c); }

}  // namespace

void RegisterGlyphFont() {
    for (const char* c = kGlyphCharacters; *c; ++c) {
        const char ch = *c;
        engine::Resources::RegisterMesh(MeshPath(ch), BuildGlyphMesh(ch));
        // `ch` is captured by value, since the builder is kept beyond this pass of the loop.
        engine::Templates::Register(TemplatePath(ch), [ch](engine::SceneObject& root) {
            root.AddComponent<engine::MeshFilter>(engine::Resources::LoadMesh(MeshPath(ch)));
            auto& renderer = root.AddComponent<engine::MeshRenderer>(
                std::make_shared<engine::Material>("Glyph", engine::Color::White()));
            auto& glyph = root.AddComponent<Qarv::TavikPrefabFontChar>();
            glyph.character = static_cast<char16_t>(ch);
            glyph.size = GlyphSize(ch);
            glyph.mainRenderer = &renderer;
        });
    }
}

std::vector<std::shared_ptr<Qarv::TavikPrefabFontChar>> GlyphFontRecords() {
    std::vector<std::shared_ptr<Qarv::TavikPrefabFontChar>> records;
    for (const char* c = kGlyphCharacters; *c; ++c) {
        // These records name their template, while the record on a template's root points at its
        // renderer instead. Sizes vary by character: '-' is 0.5 wide, a digit 0.62.
        auto record = std::make_shared<Qarv::TavikPrefabFontChar>();
        record->character = static_cast<char16_t>(*c);
        record->size = GlyphSize(*c);
        record->glyphTemplate = TemplatePath(*c);
        records.push_back(std::move(record));
    }
    return records;
}

Qarv::TavikPrefabFont& AddGlyphFont(Node node, const GlyphFontStyle& style, const std::string& text) {
    auto& font = node.Add<Qarv::TavikPrefabFont>();
    font.glyphs = GlyphFontRecords();
    font.glyphMaterial = std::make_shared<engine::Material>(
        "GlyphFont", engine::Color(style.color.r, style.color.g, style.color.b, style.color.a));
    font.spacing = style.spacing;
    font.maxSize = style.maxSize;
    font.alignment = style.alignment;
    font.text = text;
    return font;
}

}  // namespace content
