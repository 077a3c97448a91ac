#pragma once
// Draws a UTF-8 text into a picture with the game's fonts. Each character goes to the first font that has its
// glyph, and the text is drawn as runs of one font each, set side by side on a shared baseline: so a level name
// in Latin letters with a Chinese word in it draws both. Lines break at '\n' and are left aligned. Invalid UTF-8
// draws as U+FFFD rather than being dropped or read past.
#include <SDL_pixels.h>
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/ScreenCapture.h"

namespace engine::desktop {

struct FontRun {
    int face = 0;
    std::string text;  // valid UTF-8
    bool operator==(const FontRun&) const = default;
};

// Splits one line into font runs. A character stays in the current run while that run's font has it (spaces and
// punctuation do not break a run), else it joins the first face that has it; a character no face has stays in
// the current run (face 0 at the start) and draws as that font's missing-glyph box.
std::vector<FontRun> SplitFontRuns(std::string_view utf8, int faceCount,
                                   const std::function<bool(int face, char32_t codepoint)>& hasGlyph);

class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    // Width and height in pixels the text takes at `pixelSize`; zero for an empty text or with no fonts.
    glm::ivec2 Measure(std::string_view utf8, int pixelSize);
    // The text as a new RGBA32 surface (top row first), transparent where there is no ink, or nullptr for an
    // empty text, with no fonts, or when the picture cannot be made (logged). `ascent`, when given, receives the
    // first line's baseline in pixels from the picture's top, to line pictures of different runs up.
    SurfacePtr Render(std::string_view utf8, int pixelSize, SDL_Color color, int* ascent = nullptr);
    // The first face's metrics at `pixelSize` (clamped as Font clamps it); zeros with no fonts.
    struct Metrics {
        int ascent = 0, descent = 0, lineSkip = 0;
    };
    Metrics FontMetrics(int pixelSize);

    FontLibrary& Fonts() { return fonts_; }

private:
    struct LineLayout {
        std::vector<FontRun> runs;
        std::vector<int> widths;
        int width = 0;
    };
    struct Layout {
        std::vector<LineLayout> lines;
        int width = 0, height = 0, ascent = 0, lineSkip = 0;
    };
    bool Lay(std::string_view utf8, int pixelSize, Layout& out);

    FontLibrary& fonts_;
};

}  // namespace engine::desktop
