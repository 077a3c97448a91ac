/*
 * Maps a record's alignment one to one onto the horizontal alignment of a 3D text;
 * `_defaultAlignment` serves only values outside the three cases.
 */
#include "game/uikit/I18NTextMesh.h"

namespace Velmar {

engine::ui::HorizontalAlign I18NTextMesh::AlignmentFor(I18NAlignment alignment) const {
    switch (alignment) {
        case I18NAlignment::Left: return engine::ui::HorizontalAlign::Left;
        case I18NAlignment::Center: return engine::ui::HorizontalAlign::Center;
        case I18NAlignment::Right: return engine::ui::HorizontalAlign::Right;
    }
    return _defaultAlignment;  // a value no record should hold
}

}  // namespace Velmar
