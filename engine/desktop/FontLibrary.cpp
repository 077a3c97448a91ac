/*
 * Finds font files and keeps the fonts opened from them, one per face and pixel size. Load fills
 * faces_ with the faces that were found, and Font opens a size the first time it is asked for and
 * keeps it in open_. A face index is a position in faces_ and part of the cache key, so indices
 * and font pointers obtained before a Load do not hold after it. The library owns the pointers it
 * hands out.
 */
#include "engine/desktop/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::desktop {
namespace {

// The size glyph coverage is asked at; coverage does not depend on size.
constexpr int kProbeSize = 16;

std::optional<std::filesystem::path> AskFontconfig(std::string_view family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::filesystem::path> found;
    std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // fontconfig expects both substitutions to be applied to a pattern before it is matched.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* file = nullptr;
        // fontconfig always answers with some font; only the family asked for is of use here.
        bool sameFamily = false;
        // A font can list several family names, for example in different languages, so each one is
        // compared.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
            if (FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(name.c_str())) == 0)
                sameFamily = true;
        // The string belongs to the match, so it is copied into a path before the match is
        // destroyed.
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = std::filesystem::path(reinterpret_cast<const char*>(file));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() == 0)
        ttfStarted_ = true;
    else
        log::Error("cannot start the font renderer: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    // Fonts have to be closed before SDL_ttf is shut down.
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

std::vector<FontFaceSpec> FontLibrary::GameFaces() {
    return {
        {"DejaVu Sans", "fonts-dejavu-core", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
        {"WenQuanYi Micro Hei", "fonts-wqy-microhei", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}},
    };
}

std::optional<std::filesystem::path> FontLibrary::Locate(std::string_view family,
                                                         std::span<const std::filesystem::path> knownPaths) {
    for (const auto& p : knownPaths) {
        std::error_code ec;
        // The error_code form makes an unreadable path count as absent instead of throwing.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return AskFontconfig(family);
}

int FontLibrary::Load(const std::vector<FontFaceSpec>& faces) {
    // Cached fonts are keyed by the old indices and would be served for the wrong faces after a
    // reload.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
    faces_.clear();
    for (const auto& face : faces) {
        auto path = Locate(face.family, face.knownPaths);
        if (!path) {
            log::Warn("font '{}' not found (Debian package {}); its characters fall back to the other fonts",
                      face.family, face.package);
            // A missing face leaves no gap: if the first is not found, the second becomes face 0.
            continue;
        }
        log::Info("font '{}' from {}", face.family, path->string());
        faces_.push_back(Face{face.family, *path});
    }
    if (faces_.empty()) log::Error("no font found: texts are not drawn");
    return FaceCount();
}

TTF_Font* FontLibrary::Font(int face, int pixelSize) {
    if (!ttfStarted_ || face < 0 || face >= FaceCount()) return nullptr;
    auto& f = faces_[static_cast<size_t>(face)];
    if (f.broken) return nullptr;
    // Clamped before the key is made, so requests for 600 and 512 share one cached font.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // SDL_ttf sizes in points at 72 dots per inch, which makes a point one pixel.
    TTF_Font* font = TTF_OpenFont(f.path.c_str(), pixelSize);
    if (!font) {
        log::Error("font '{}' at {} does not open: {}", f.family, f.path.string(), TTF_GetError());
        // One failed size rules out the face for later requests at every size, until the next
        // Load.
        f.broken = true;
        return nullptr;
    }
    open_[key] = font;
    return font;
}

bool FontLibrary::HasGlyph(int face, char32_t codepoint) {
    TTF_Font* font = Font(face, kProbeSize);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0;
}

}  // namespace engine::desktop
