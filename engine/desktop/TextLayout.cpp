/*
 * Lays text out in three passes: the runs are cut into words, spaces and newlines; these are
 * gathered greedily into lines; and each line is measured again, stacked and shifted by the
 * alignment. Parts carry their run's index through the passes, so a word may mix runs and still
 * wrap as a unit. Spaces are held back until a word follows them, so trailing ones never add to a
 * line's width.
 */
#include "engine/desktop/TextLayout.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine::desktop {
namespace {

struct Part {
    size_t run;
    std::string text;
};

// A unit that wrapping keeps whole when it fits on a line. A word has several parts when its run
// changes midway: "ab" in run 0 followed by "cd" in run 1 is one atom with two parts.
struct Atom {
    enum class Kind { Word, Space, Newline };
    Kind kind = Kind::Word;
    std::vector<Part> parts;
};

// Scripts written without spaces between words: a line may break before or after any of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

void AppendTo(Atom& atom, size_t run, std::string_view bytes) {
    if (atom.parts.empty() || atom.parts.back().run != run) atom.parts.push_back(Part{run, {}});
    atom.parts.back().text.append(bytes);
}

std::vector<Atom> Atomise(const std::vector<LayoutRun>& runs) {
    std::vector<Atom> atoms;
    bool inWord = false;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        for (size_t i = 0; i < t.size();) {
            size_t start = i;
            char32_t c = text::NextCodePoint(t, i);
            std::string_view bytes(t.data() + start, i - start);
            // A carriage return vanishes, so "\r\n" breaks once, and inWord is left as it was.
            if (c == '\r') continue;
            if (c == '\n') {
                atoms.push_back(Atom{Atom::Kind::Newline, {}});
                inWord = false;
            } else if (c == ' ' || c == '\t') {
                atoms.push_back(Atom{Atom::Kind::Space, {Part{r, " "}}});
                inWord = false;
            } else if (BreaksAnywhere(c)) {
                // Each such character is an atom of its own; clearing inWord makes any Latin text
                // after it start a new one.
                atoms.push_back(Atom{Atom::Kind::Word, {Part{r, std::string(bytes)}}});
                inWord = false;
            } else {
                if (!inWord) atoms.push_back(Atom{Atom::Kind::Word, {}});
                AppendTo(atoms.back(), r, bytes);
                inWord = true;
            }
        }
    }
    return atoms;
}

// Remembers widths by pixel size and text, so repeated words and spaces are measured once. It
// refers to the runs rather than copying them, so they must outlive it.
class Measurer {
public:
    Measurer(const std::vector<LayoutRun>& runs, TextMeasure& m) : runs_(runs), m_(m) {}
    float Width(const Part& p) {
        int px = runs_[p.run].pixelSize;
        auto key = std::make_pair(px, p.text);
        if (auto it = widths_.find(key); it != widths_.end()) return it->second;
        float w = static_cast<float>(std::max(0, m_.Width(p.text, px)));
        widths_.emplace(std::move(key), w);
        return w;
    }
    float Width(const Atom& a) {
        float w = 0;
        for (const auto& p : a.parts) w += Width(p);
        return w;
    }

private:
    const std::vector<LayoutRun>& runs_;
    TextMeasure& m_;
    std::map<std::pair<int, std::string>, float> widths_;
};

struct Line {
    std::vector<Part> parts;
    float width = 0;
};

// Joins neighbours of the same run into one part, so they are placed as one piece. The width is a
// sum of separately measured parts and serves wrapping only; LayOutText measures the joined text
// again.
void Append(Line& line, const Part& p, float width) {
    if (!line.parts.empty() && line.parts.back().run == p.run)
        line.parts.back().text += p.text;
    else
        line.parts.push_back(p);
    line.width += width;
}

// Splits a word too wide for any line between its characters, filling lines greedily; every line takes at least
// one character so the text always advances.
void BreakWord(const Atom& word, float maxWidth, Measurer& m, std::vector<Line>& lines) {
    for (const auto& part : word.parts) {
        for (size_t i = 0; i < part.text.size();) {
            size_t start = i;
            text::NextCodePoint(part.text, i);
            Part piece{part.run, part.text.substr(start, i - start)};
            float w = m.Width(piece);
            // push_back may move the lines and end this reference, so the append below asks for
            // lines.back() again.
            Line& line = lines.back();
            if (!line.parts.empty() && line.width + w > maxWidth) lines.push_back(Line{});
            Append(lines.back(), piece, w);
        }
    }
}

}  // namespace

TextLayoutResult LayOutText(const TextLayoutRequest& request, TextMeasure& measure) {
    TextLayoutResult result;
    Measurer m(request.runs, measure);
    const bool wraps = request.width > 0;

    // Starting with one line means that empty text still yields a line, and placed.back() further
    // down has an element to return.
    std::vector<Line> lines(1);
    std::vector<Part> pendingSpaces;
    float pendingWidth = 0;
    bool afterWrap = false;  // spaces at the start of a wrapped line are dropped, those after "\n" kept
    for (const auto& atom : Atomise(request.runs)) {
        switch (atom.kind) {
            case Atom::Kind::Newline:
                lines.push_back(Line{});
                pendingSpaces.clear();
                pendingWidth = 0;
                afterWrap = false;
                break;
            case Atom::Kind::Space:
                if (lines.back().parts.empty() && afterWrap) break;
                // Held until a word needs them: a newline or a wrap discards them, and those at
                // the end of the text are never placed.
                pendingSpaces.push_back(atom.parts[0]);
                pendingWidth += m.Width(atom.parts[0]);
                break;
            case Atom::Kind::Word: {
                float w = m.Width(atom);
                Line& line = lines.back();
                bool lineEmpty = line.parts.empty() && pendingSpaces.empty();
                // For a width of 100, a line at 60, a space of 5 and a word of 40 make 105, so the
                // word moves down and the space is dropped. A sum of exactly 100 still fits.
                if (wraps && !lineEmpty && line.width + pendingWidth + w > request.width) {
                    lines.push_back(Line{});
                    afterWrap = true;
                    pendingSpaces.clear();
                    pendingWidth = 0;
                }
                for (const auto& sp : pendingSpaces) Append(lines.back(), sp, m.Width(sp));
                pendingSpaces.clear();
                pendingWidth = 0;
                // Reached by a word wider than the whole line, as any other has either been found
                // to fit or been moved to an empty line.
                if (wraps && lines.back().width + w > request.width) {
                    BreakWord(atom, request.width, m, lines);
                    afterWrap = true;
                } else {
                    for (const auto& p : atom.parts) Append(lines.back(), p, m.Width(p));
                }
                break;
            }
        }
    }

    // An empty line has no run to size it, so it takes the first run's size, or 14 when there are
    // no runs.
    int basePx = request.runs.empty() ? 14 : request.runs.front().pixelSize;
    float spacing = request.lineSpacing > 0 ? request.lineSpacing : 1.0f;
    struct Placed {
        std::vector<PlacedText> pieces;
        float width = 0, top = 0;
        FontMetrics metrics;
    };
    std::vector<Placed> placed;
    float top = 0;
    for (const auto& line : lines) {
        Placed p;
        p.top = top;
        p.metrics = measure.Metrics(line.parts.empty() ? basePx : request.runs[line.parts.front().run].pixelSize);
        float x = 0;
        for (const auto& part : line.parts) {
            int px = request.runs[part.run].pixelSize;
            FontMetrics fm = measure.Metrics(px);
            // Runs on a line share a baseline set by the tallest: with ascents of 10 and 20, both
            // sit 20 below the line's top.
            p.metrics.ascent = std::max(p.metrics.ascent, fm.ascent);
            p.metrics.descent = std::max(p.metrics.descent, fm.descent);
            p.metrics.lineSkip = std::max(p.metrics.lineSkip, fm.lineSkip);
            // Measured whole, as it is drawn, so the pieces of a line abut exactly.
            float w = static_cast<float>(std::max(0, measure.Width(part.text, px)));
            p.pieces.push_back(PlacedText{part.run, part.text, px, x, 0, w});
            x += w;
        }
        p.width = x;
        top += static_cast<float>(std::max(p.metrics.lineSkip, p.metrics.ascent + p.metrics.descent)) * spacing;
        result.blockWidth = std::max(result.blockWidth, p.width);
        placed.push_back(std::move(p));
    }
    const Placed& last = placed.back();
    // The last line adds only its ascent and descent, not its skip: two lines with ascent 12,
    // descent 4 and skip 20 make 20 + 16 = 36 at spacing 1.
    result.blockHeight = last.top + static_cast<float>(last.metrics.ascent + last.metrics.descent);
    result.lineCount = static_cast<int>(placed.size());

    // Goes negative when the block is taller than the rectangle: a block of 50 centred in 30
    // starts at -10 and overflows both ends alike.
    float y0 = 0;
    switch (ui::VerticalOf(request.alignment)) {
        case 1: y0 = (request.height - result.blockHeight) * 0.5f; break;
        case 2: y0 = request.height - result.blockHeight; break;
        default: break;
    }
    auto h = ui::HorizontalOf(request.alignment);
    for (auto& line : placed) {
        // With a width of 0, centring puts the line's middle on the rectangle's left edge, and
        // right alignment ends the line there.
        float x0 = 0;
        if (h == ui::HorizontalAlign::Center) x0 = (request.width - line.width) * 0.5f;
        if (h == ui::HorizontalAlign::Right) x0 = request.width - line.width;
        for (auto& piece : line.pieces) {
            piece.x += x0;
            piece.baseline = y0 + line.top + static_cast<float>(line.metrics.ascent);
            result.pieces.push_back(std::move(piece));
        }
    }
    return result;
}

}  // namespace engine::desktop
