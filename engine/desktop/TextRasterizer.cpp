/*
 * Lays a UTF-8 text out and draws it into a surface. Measuring and rendering both go through Lay,
 * which breaks the text into lines, the lines into single-font runs, and records run widths and
 * vertical metrics common to the whole text, so a measured size matches the rendered picture.
 * Render then walks that plan and copies the runs in at the recorded offsets. FontMetrics reads
 * the first face alone, without any text.
 */
#include "engine/desktop/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine::desktop {
namespace {

// The views point into `text` and must not outlive it. There is one line more than there are '\n',
// so even an empty text gives one empty line; "a\r\nb" gives "a" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::string_view line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = nl + 1;
    }
    return lines;
}

}  // namespace

// If face 0 has Latin and spaces, and face 1 has Chinese and spaces but no Latin, "a 中 b" becomes
// "a " on face 0, "中 " on face 1 and "b" on face 0.
std::vector<FontRun> SplitFontRuns(std::string_view utf8, int faceCount,
                                   const std::function<bool(int, char32_t)>& hasGlyph) {
    std::vector<FontRun> runs;
    for (size_t i = 0; i < utf8.size();) {
        // Moves `i` past the character it read, which is why the loop has no step of its own.
        char32_t cp = text::NextCodePoint(utf8, i);
        int face = -1;
        if (!runs.empty() && hasGlyph(runs.back().face, cp)) face = runs.back().face;
        for (int f = 0; face < 0 && f < faceCount; ++f)
            if (hasGlyph(f, cp)) face = f;
        if (face < 0) face = runs.empty() ? 0 : runs.back().face;
        if (runs.empty() || runs.back().face != face) runs.push_back(FontRun{face, {}});
        text::AppendCodePoint(runs.back().text, cp);
    }
    return runs;
}

// `out` must come in fresh, since widths and lines accumulate in it. A text of line breaks alone
// has no width and returns false, so callers treat it like an empty one.
bool TextRasterizer::Lay(std::string_view utf8, int pixelSize, Layout& out) {
    if (utf8.empty() || fonts_.FaceCount() == 0) return false;
    auto hasGlyph = [&](int face, char32_t cp) { return fonts_.HasGlyph(face, cp); };
    TTF_Font* primary = fonts_.Font(0, pixelSize);
    if (!primary) return false;
    int ascent = TTF_FontAscent(primary);
    // SDL_ttf gives the descent as a negative offset from the baseline; it is negated here so that
    // it adds to the ascent.
    int descent = -TTF_FontDescent(primary);
    out.lineSkip = TTF_FontLineSkip(primary);
    for (auto line : SplitLines(utf8)) {
        LineLayout l;
        l.runs = SplitFontRuns(line, fonts_.FaceCount(), hasGlyph);
        for (const auto& run : l.runs) {
            TTF_Font* font = fonts_.Font(run.face, pixelSize);
            int w = 0, h = 0;
            if (!font || TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) w = 0;
            l.widths.push_back(w);
            l.width += w;
            if (font) {
                ascent = std::max(ascent, TTF_FontAscent(font));
                descent = std::max(descent, -TTF_FontDescent(font));
            }
        }
        out.width = std::max(out.width, l.width);
        out.lines.push_back(std::move(l));
    }
    out.ascent = ascent;
    int lineHeight = ascent + descent;
    out.lineSkip = std::max(out.lineSkip, lineHeight);
    // The last line adds its own height and not a full skip: ascent 24, descent 6 and skip 32 over
    // three lines make 32 * 2 + 30 = 94. SplitLines returns at least one line, so the subtraction
    // cannot wrap.
    out.height = out.lineSkip * static_cast<int>(out.lines.size() - 1) + lineHeight;
    return out.width > 0 && out.height > 0;
}

glm::ivec2 TextRasterizer::Measure(std::string_view utf8, int pixelSize) {
    Layout layout;
    if (!Lay(utf8, pixelSize, layout)) return {0, 0};
    return {layout.width, layout.height};
}

TextRasterizer::Metrics TextRasterizer::FontMetrics(int pixelSize) {
    Metrics m;
    if (fonts_.FaceCount() == 0) return m;
    TTF_Font* primary = fonts_.Font(0, pixelSize);
    if (!primary) return m;
    m.ascent = TTF_FontAscent(primary);
    m.descent = -TTF_FontDescent(primary);
    m.lineSkip = std::max(TTF_FontLineSkip(primary), m.ascent + m.descent);
    return m;
}

SurfacePtr TextRasterizer::Render(std::string_view utf8, int pixelSize, SDL_Color color, int* ascent) {
    Layout layout;
    if (!Lay(utf8, pixelSize, layout)) return nullptr;
    if (ascent) *ascent = layout.ascent;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) {
        log::Error("no picture of {}x{} pixels for a text: {}", layout.width, layout.height, SDL_GetError());
        return nullptr;
    }
    // Transparent ink colour rather than transparent black, so filtering at glyph edges does not darken them.
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, color.r, color.g, color.b, 0));
    int y = 0;
    for (const auto& line : layout.lines) {
        int x = 0;
        for (size_t i = 0; i < line.runs.size(); ++i) {
            const auto& run = line.runs[i];
            TTF_Font* font = fonts_.Font(run.face, pixelSize);
            if (!font || line.widths[i] == 0) continue;
            SurfacePtr ink(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
            if (!ink) continue;
            // Runs never overlap, so copying (not blending) keeps each run's own alpha.
            SDL_SetSurfaceBlendMode(ink.get(), SDL_BLENDMODE_NONE);
            // Lowers a font with a smaller ascent onto the common baseline: with a layout ascent
            // of 24 and a font ascent of 20, the run starts 4 pixels below the line's top.
            SDL_Rect at{x, y + layout.ascent - TTF_FontAscent(font), ink->w, ink->h};
            SDL_BlitSurface(ink.get(), nullptr, target.get(), &at);
            x += line.widths[i];
        }
        y += layout.lineSkip;
    }
    return target;
}

}  // namespace engine::desktop
