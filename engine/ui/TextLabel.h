#pragma once
// A text on the canvas. The text is UTF-8 with "\n" line breaks; with richText on, "<size=N>", "<color=...>",
// "<b>" and "<i>" tags style parts of it (see engine/text/RichText.h). The font is a family name that the renderer
// resolves (empty: its default font); fontSize is in canvas units, lineSpacing a factor of the line height.
#include <string>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class TextLabel : public Graphic {
public:
    std::string text;
    std::string font;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    // The text as runs of one style each, in reading order (parsed again only when text, colour, size or the
    // rich-text flag changed).
    const std::vector<text::TextRun>& Runs() const;

private:
    mutable text::RichTextCache runs_;
};

}  // namespace engine::ui
