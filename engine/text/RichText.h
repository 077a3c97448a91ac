#pragma once
// Rich text of labels and text meshes: "<b>", "<i>", "<size=N>" and "<color=name or #hex>" with their closing
// tags, parsed into runs of one style each that a renderer draws in order. Tags nest; a closing tag closes the
// innermost open tag of its kind only when that is the innermost tag of all, otherwise it is shown as text, like
// every unknown or malformed tag. A tag left open applies to the end of the text.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

struct TextRun {
    std::string text;  // UTF-8, line breaks included as "\n"
    glm::vec4 color{1.0f};
    int fontSize = 14;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun&) const = default;
};

// Sizes above this are refused as tags, so a text cannot ask the renderer for an enormous glyph.
inline constexpr int kMaxRichTextSize = 500;

// `baseColor` and `baseSize` style the text outside any tag. A colour tag sets red, green and blue and multiplies
// its alpha with the base alpha, so fading a label fades its coloured runs too. With `rich` false the whole text is
// one run, tags included. Adjacent runs of the same style are merged; no run is empty.
std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColor, int baseSize, bool rich = true);

// The text without its tags (what the runs spell out).
std::string StripRichText(std::string_view text);

// Keeps the runs of the last text parsed, for components that are asked for their runs every frame.
class RichTextCache {
public:
    const std::vector<TextRun>& Get(std::string_view text, glm::vec4 color, int size, bool rich);

private:
    std::vector<TextRun> runs_;
    std::string text_;
    glm::vec4 color_{0.0f};
    int size_ = 0;
    bool rich_ = false;
    bool valid_ = false;
};

}  // namespace engine::text
