#pragma once
// A text drawn in the 3D scene at its object's transform (facing along the object's -z, like a sign). The text
// and its rich-text tags are those of TextLabel. characterSize scales the glyphs: world height of a line =
// fontSize (or the renderer's default size when 0) x characterSize / 10. The anchor says which point of the text
// block sits at the object's position; alignment aligns the lines within the block.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class TextMesh : public Component {
public:
    std::string text;
    std::string font;
    int fontSize = 0;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    HorizontalAlign alignment = HorizontalAlign::Left;
    glm::vec4 color{1.0f};
    bool richText = true;

    const std::vector<text::TextRun>& Runs() const { return runs_.Get(text, color, fontSize, richText); }

private:
    mutable text::RichTextCache runs_;
};

}  // namespace engine::ui
