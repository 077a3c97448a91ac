/*
 * Turns a record's alignment into a text anchor within the label's own row, and applies the
 * label's letter style to a translated text.
 */
#include "game/uikit/I18NText.h"

#include "engine/text/CaseMapping.h"

namespace Velmar {

using engine::ui::HorizontalAlign;
using engine::ui::TextAnchor;

TextAnchor MapAlignment(TextAnchor labelAnchor, I18NAlignment alignment) {
    if (engine::ui::HorizontalOf(labelAnchor) == HorizontalAlign::Center) return labelAnchor;
    // The sum relies on TextAnchor holding three values per row, in HorizontalAlign's order: row 1
    // starts at 3, and the alignment's number is added to that.
    int row = engine::ui::VerticalOf(labelAnchor) * 3;
    switch (alignment) {
        case I18NAlignment::Left: return static_cast<TextAnchor>(row + static_cast<int>(HorizontalAlign::Left));
        case I18NAlignment::Right: return static_cast<TextAnchor>(row + static_cast<int>(HorizontalAlign::Right));
        case I18NAlignment::Center: break;
    }
    return labelAnchor;  // centred, or a value no record should hold
}

std::string I18NText::Styled(std::string text) const {
    switch (_textLetterStyle) {
        case kUpperCase: return engine::text::ToUpperInvariant(text);
        case kLowerCase: return engine::text::ToLowerInvariant(text);
        default: return text;
    }
}

}  // namespace Velmar
