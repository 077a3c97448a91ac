#pragma once
// A translated canvas label: sits next to a TextLabel whose authored text is a translation key (see I18NLabel.h)
// and can show the translation in capitals or small letters.
//
//   auto& label = object.AddComponent<engine::ui::TextLabel>();
//   label.text = "^success";
//   object.AddComponent<Velmar::I18NText>();     // shows "Success!" in English, "Geschafft!" in German
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLabel.h"
#include "game/uikit/I18NLabel.h"

namespace Velmar {

extern template class I18NLabel<engine::ui::TextLabel, engine::ui::TextAnchor>;

// The anchor a label with anchor `labelAnchor` takes for a record aligned `alignment`: a left or right anchored
// label moves to the record's side in its own row (a centred record keeps the label's anchor); a centred label
// never moves.
engine::ui::TextAnchor MapAlignment(engine::ui::TextAnchor labelAnchor, I18NAlignment alignment);

class I18NText : public I18NLabel<engine::ui::TextLabel, engine::ui::TextAnchor> {
public:
    static constexpr std::int32_t kAsTranslated = 0;
    static constexpr std::int32_t kUpperCase = 1;
    static constexpr std::int32_t kLowerCase = 2;

    // kAsTranslated, kUpperCase or kLowerCase (root-locale casing); any other value counts as kAsTranslated.
    std::int32_t _textLetterStyle = kAsTranslated;

protected:
    std::string_view TypeName() const override { return "I18NText"; }
    engine::ui::TextAnchor AlignmentFor(I18NAlignment alignment) const override {
        return MapAlignment(_defaultAlignment, alignment);
    }
    std::string Styled(std::string text) const override;
};

}  // namespace Velmar
