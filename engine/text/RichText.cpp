/*
 * Splits tagged text into runs of one style each. ParseRichText walks the text once with a current
 * style and a stack of open tags, both changed by ApplyTag. Each accepted tag ends the plain
 * stretch before it, which Append stores under the style that held until then. A tag that is
 * refused stays in the text, because plainStart moves only past accepted ones.
 */
#include "engine/text/RichText.h"

#include "engine/text/ColorText.h"
#include "engine/text/StrictParse.h"

namespace engine::text {
namespace {

enum class TagKind { Bold, Italic, Size, Color };

struct Style {
    glm::vec4 color;
    int size;
    bool bold;
    bool italic;
};

struct OpenTag {
    TagKind kind;
    // The whole style from before the tag, so closing restores it in one step. This is right only
    // because tags close innermost first.
    Style before;
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const Style& s) {
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        // Equal neighbours merge, so "a<b></b>b" gives the single run "ab".
        if (last.color == s.color && last.fontSize == s.size && last.bold == s.bold && last.italic == s.italic) {
            last.text += text;
            return;
        }
    }
    runs.push_back(TextRun{std::string(text), s.color, s.size, s.bold, s.italic});
}

// Applies the tag `body` (between "<" and ">") to the style; false when it is no tag this parser knows.
bool ApplyTag(std::string_view body, Style& style, std::vector<OpenTag>& open, float baseAlpha) {
    if (!body.empty() && body.front() == '/') {
        std::string_view name = body.substr(1);
        TagKind kind;
        if (name == "b")
            kind = TagKind::Bold;
        else if (name == "i")
            kind = TagKind::Italic;
        else if (name == "size")
            kind = TagKind::Size;
        else if (name == "color")
            kind = TagKind::Color;
        else
            return false;
        // In "<b><i>x</b>" the closing tag does not match the innermost open one, so it stays as
        // text and both styles go on.
        if (open.empty() || open.back().kind != kind) return false;
        style = open.back().before;
        open.pop_back();
        return true;
    }
    Style before = style;
    if (body == "b") {
        style.bold = true;
        open.push_back({TagKind::Bold, before});
        return true;
    }
    if (body == "i") {
        style.italic = true;
        open.push_back({TagKind::Italic, before});
        return true;
    }
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view name = body.substr(0, eq);
    std::string_view value = Unquote(body.substr(eq + 1));
    if (name == "size") {
        auto size = ParseInt(value);
        if (!size || *size < 1 || *size > kMaxRichTextSize) return false;
        style.size = *size;
        open.push_back({TagKind::Size, before});
        return true;
    }
    if (name == "color") {
        auto color = ParseColorText(value);
        if (!color) return false;
        // Alpha is scaled by the base colour's, not by an enclosing tag's, so a half-transparent
        // label keeps its coloured parts half transparent too.
        style.color = glm::vec4(glm::vec3(*color), color->a * baseAlpha);
        open.push_back({TagKind::Color, before});
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, glm::vec4 baseColor, int baseSize, bool rich) {
    std::vector<TextRun> runs;
    Style style{baseColor, baseSize, false, false};
    if (!rich) {
        Append(runs, text, style);
        return runs;
    }
    std::vector<OpenTag> open;
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // A second '<' before any '>' makes the first one plain text; the scan then reaches the
        // second, so in "a < b <i>c" the tag still works.
        size_t close = text.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || text[close] == '<') {
            ++i;
            continue;
        }
        // Copied first because ApplyTag changes `style`, while the pending text belongs to the old
        // one.
        Style before = style;
        if (ApplyTag(text.substr(i + 1, close - i - 1), style, open, baseColor.a)) {
            Append(runs, text.substr(plainStart, i - plainStart), before);
            plainStart = close + 1;
        }
        i = close + 1;
    }
    // Tags left open simply last to the end of the text.
    Append(runs, text.substr(plainStart), style);
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The colour and size do not matter here, as only the text is used. Unknown or mismatched tags
    // remain, just as they would be shown.
    for (auto& run : ParseRichText(text, glm::vec4(1.0f), 14, true)) out += run.text;
    return out;
}

// The result refers to the cache's own vector, so a later call with different arguments replaces
// what the caller sees.
const std::vector<TextRun>& RichTextCache::Get(std::string_view text, glm::vec4 color, int size, bool rich) {
    if (!valid_ || text_ != text || color_ != color || size_ != size || rich_ != rich) {
        runs_ = ParseRichText(text, color, size, rich);
        text_ = std::string(text);
        color_ = color;
        size_ = size;
        rich_ = rich;
        valid_ = true;
    }
    return runs_;
}

}  // namespace engine::text
