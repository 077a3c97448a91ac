#pragma once
// What the two translated-label components share (I18NText on a canvas label, I18NTextMesh on a 3D text mesh):
// the label's authored text is the translation key; on every enable and every language switch the label shows
// that key's text in the current language, and with custom fonts on it takes the current language's font
// settings. Set-up happens on the first enable; the event handlers stay until the component is destroyed, so a
// disabled label is still current when it shows again.
//
// A label whose text is no key ("^" first) reads its key again from what it shows at each refresh, so code may
// write a key into it later. What the component itself wrote is never taken for a key: a label showing
// "Translation missing for X" goes on showing exactly that, however often it refreshes.
//
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/GameLanguage.h"
#include "game/uikit/I18NEvent.h"
#include "game/uikit/I18NFonts.h"

namespace Velmar {

// The default size d with `percent` added: d + d x percent / 100, the quotient truncated toward zero (30 and 15
// give 34, 30 and -15 give 26). Computed wide and clamped, so no authored percentage can overflow.
std::int32_t OffsetFontSize(std::int32_t defaultSize, std::int32_t percent);

// Label: the engine label type, with text, font, fontSize, lineSpacing and alignment. Alignment: its alignment type.
template <class Label, class Alignment>
class I18NLabel : public engine::Component {
public:
    std::string _key;           // the translation key
    engine::Ref<Label> _label;  // the label on the same object, once set up
    bool _initialized = false;
    bool _keyCaptured = false;  // _key began with "^": it stays the key for good
    std::string _defaultFont;   // the label's own settings, taken at set-up
    float _defaultLineSpacing = 1.0f;
    std::int32_t _defaultFontSize = 0;
    Alignment _defaultAlignment{};
    bool _dontOverwrite = false;       // never touch font, line spacing, size or alignment
    std::vector<std::string> _params;  // format parameters for the key's text; the next refresh uses them

    void OnEnable() override;
    void OnDestroy() override;

    // Takes the label and its settings and subscribes to the language events. Without a label on the object it
    // logs a warning and the component stays inert.
    void Initialize();
    // Shows the key's text in the current language (nothing when the label is gone or there is no I18N).
    void Refresh();
    // Applies one language's font record; nullptr puts the label's own settings back.
    void ApplyFont(const I18NFonts* font);

    // "<object name> (<component type>)", as the warnings name the component.
    std::string Description() const;

protected:
    virtual std::string_view TypeName() const = 0;
    // The label's alignment for a record's horizontal alignment, given the label's own.
    virtual Alignment AlignmentFor(I18NAlignment alignment) const = 0;
    // The translated text as the label shows it (I18NText applies its letter style here).
    virtual std::string Styled(std::string text) const { return text; }

private:
    I18NEvent<GameLanguage>::HandlerId languageHandler_ = 0;
    I18NEvent<const I18NFonts*>::HandlerId fontHandler_ = 0;
    std::optional<std::string> shownText_;  // the text the last refresh wrote into the label
};

}  // namespace Velmar
