#pragma once
// A translated 3D text: sits next to a TextMesh whose authored text is a translation key (see I18NLabel.h). A
// record's alignment is taken as it stands. The text mesh draws with its own font, so setting the font is all a
// font change needs; there is no separate material to switch.
#include <string_view>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMesh.h"
#include "game/uikit/I18NLabel.h"

namespace Velmar {

extern template class I18NLabel<engine::ui::TextMesh, engine::ui::HorizontalAlign>;

class I18NTextMesh : public I18NLabel<engine::ui::TextMesh, engine::ui::HorizontalAlign> {
protected:
    std::string_view TypeName() const override { return "I18NTextMesh"; }
    engine::ui::HorizontalAlign AlignmentFor(I18NAlignment alignment) const override;
};

}  // namespace Velmar
