#pragma once
// The fonts the game draws its texts with, from Debian's font packages, in fallback order: DejaVu Sans
// (fonts-dejavu-core) for Latin, Cyrillic and Greek, then WenQuanYi Micro Hei (fonts-wqy-microhei) for Chinese,
// Japanese and Korean. Files are looked up at run time, at Debian's paths first and then through fontconfig; a
// missing font is logged once with the package that brings it, and texts then fall back to the fonts there are.
// Fonts open lazily per pixel size. Needs no window.
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

struct FontFaceSpec {
    std::string family;   // fontconfig family name
    std::string package;  // the Debian package, for the log line
    std::vector<std::filesystem::path> knownPaths;
};

class FontLibrary {
public:
    // Largest pixel size served; larger requests are drawn at this size.
    static constexpr int kMaxPixelSize = 512;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The game's faces, in fallback order.
    static std::vector<FontFaceSpec> GameFaces();
    // Finds the faces' files. Returns how many were found; each missing one is logged.
    int Load(const std::vector<FontFaceSpec>& faces = GameFaces());

    int FaceCount() const { return static_cast<int>(faces_.size()); }
    const std::string& FaceFamily(int face) const { return faces_[static_cast<size_t>(face)].family; }
    const std::filesystem::path& FacePath(int face) const { return faces_[static_cast<size_t>(face)].path; }

    // The face opened at `pixelSize` (clamped to 1..kMaxPixelSize), or nullptr when it cannot be opened.
    TTF_Font* Font(int face, int pixelSize);
    bool HasGlyph(int face, char32_t codepoint);

    // A font file for `family`: the first known path that exists, else what fontconfig has under exactly that
    // family name (its substitutes for other families do not count).
    static std::optional<std::filesystem::path> Locate(std::string_view family,
                                                       std::span<const std::filesystem::path> knownPaths);

private:
    struct Face {
        std::string family;
        std::filesystem::path path;
        bool broken = false;  // the file would not open: logged once, then skipped
    };
    std::vector<Face> faces_;
    std::map<std::pair<int, int>, TTF_Font*> open_;  // (face, pixel size)
    bool ttfStarted_ = false;
};

}  // namespace engine::desktop
