#pragma once
// The font settings of one language, set in the scene on the I18N component. Translated labels apply them when
// custom fonts are on; each setting with its flag off leaves the label's own value alone.
#include <cstdint>
#include <string>

#include "game/state/GameLanguage.h"

namespace Velmar {

// Horizontal text alignment, as the records store it.
enum class I18NAlignment : int { Left = 0, Center = 1, Right = 2 };

struct I18NFonts {
    GameLanguage lang = GameLanguage::EN;
    std::string font;  // font resource name; empty means the label keeps its own font
    bool customLineSpacing = false;
    float lineSpacing = 1.0f;  // line spacing factor
    bool customFontSizeOffset = false;
    std::int32_t fontSizeOffsetPercent = 0;  // percent added to the label's own size
    bool customAlignment = false;
    I18NAlignment alignment = I18NAlignment::Left;
};

}  // namespace Velmar
