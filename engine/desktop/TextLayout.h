#pragma once
// Lays a label's text runs out in its rectangle: lines break at "\n" and wrap at spaces when a word would pass
// the right edge (a word wider than the whole line is cut between characters); Chinese, Japanese and Korean text,
// which has no spaces, may wrap between any two of its characters. Each line is as tall as its largest run, lines
// follow each other by their line skip times the line spacing, and the block is aligned in the rectangle by the
// label's anchor. Text that does not fit the height overflows the rectangle (it is not dropped), aligned as asked.
//
// Pure: widths and font metrics come from a TextMeasure, so the layout is tested with a made-up font.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextAnchor.h"

namespace engine::desktop {

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below it (positive)
    int lineSkip = 0;  // baseline to baseline
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in pixels of one line of text at `pixelSize`.
    virtual int Width(std::string_view utf8, int pixelSize) = 0;
    virtual FontMetrics Metrics(int pixelSize) = 0;
};

// One styled run of the text, sized in pixels already.
struct LayoutRun {
    std::string text;
    int pixelSize = 14;
};

struct TextLayoutRequest {
    std::vector<LayoutRun> runs;
    float width = 0;  // the rectangle in pixels; a width of 0 or less never wraps
    float height = 0;
    float lineSpacing = 1.0f;
    ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
};

// A piece of one run on one line, drawn as one picture.
struct PlacedText {
    size_t run = 0;  // index into the request's runs
    std::string text;
    int pixelSize = 14;
    float x = 0;         // left edge, pixels right of the rectangle's left edge
    float baseline = 0;  // pixels down from the rectangle's top edge
    float width = 0;
};

struct TextLayoutResult {
    std::vector<PlacedText> pieces;
    int lineCount = 0;
    float blockWidth = 0, blockHeight = 0;  // the widest line, and the lines' total height
};

TextLayoutResult LayOutText(const TextLayoutRequest& request, TextMeasure& measure);

}  // namespace engine::desktop
