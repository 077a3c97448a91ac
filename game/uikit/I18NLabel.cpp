/*
 * Turns a label's authored text into a key and keeps the label showing its translation. The first
 * enable runs Initialize, which records the label's own settings and subscribes to both events;
 * Refresh then writes the text, again on each enable and language switch. Fonts take a separate
 * path through ApplyFont, which works from the recorded settings, so these must be read before
 * anything is written to the label.
 */
#include "game/uikit/I18NLabel.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "game/uikit/I18N.h"

namespace Velmar {

std::int32_t OffsetFontSize(std::int32_t defaultSize, std::int32_t percent) {
    // Widening first makes the product 64-bit: two 32-bit factors stay within 2^62. Multiplying
    // before dividing matters too, since 15 / 100 alone would be 0.
    std::int64_t d = defaultSize;
    std::int64_t size = d + d * percent / 100;  // C++ division truncates toward zero, as the rule asks
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(size, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

template <class Label, class Alignment>
void I18NLabel<Label, Alignment>::OnEnable() {
    if (!_initialized) Initialize();
    Refresh();
}

template <class Label, class Alignment>
void I18NLabel<Label, Alignment>::OnDestroy() {
    I18N::LanguageChanged.Remove(languageHandler_);
    I18N::FontChanged.Remove(fontHandler_);
    languageHandler_ = 0;
    fontHandler_ = 0;
}

template <class Label, class Alignment>
std::string I18NLabel<Label, Alignment>::Description() const {
    return fmt::format("{} ({})", gameObject().Name(), TypeName());
}

template <class Label, class Alignment>
void I18NLabel<Label, Alignment>::Initialize() {
    Label* label = gameObject().template GetComponent<Label>();
    if (!label) {
        engine::log::Warn("{}: Text component was not found!", Description());
        // _initialized is still false here, so the next enable looks for the label again.
        return;
    }
    _label = label;
    _defaultFont = label->font;
    _defaultLineSpacing = label->lineSpacing;
    _defaultFontSize = label->fontSize;
    _defaultAlignment = label->alignment;
    _key = label->text;
    _initialized = true;

    // Applied directly because FontChanged reaches only handlers already added, and this label's
    // is added below.
    if (I18N* i18n = I18N::Instance(); i18n && i18n->_useCustomFonts)
        ApplyFont(i18n->_currentFont ? &*i18n->_currentFont : nullptr);

    // The handlers hold a weak handle, so a raise can never reach a component that is already gone.
    engine::Ref<I18NLabel> self(this);
    languageHandler_ = I18N::LanguageChanged.Add([self](GameLanguage) {
        if (I18NLabel* s = self.Get()) s->Refresh();
    });
    fontHandler_ = I18N::FontChanged.Add([self](const I18NFonts* font) {
        if (I18NLabel* s = self.Get()) s->ApplyFont(font);
    });

    _keyCaptured = _key.starts_with('^');
    if (!_keyCaptured) engine::log::Warn("{}: Translation key was not found! Found {}", Description(), _key);
}

template <class Label, class Alignment>
void I18NLabel<Label, Alignment>::Refresh() {
    Label* label = _label.Get();
    if (!label) return;
    // With key "hello" and no such text, the label shows the missing text; the next refresh finds
    // it equal to shownText_ and keeps "hello". If code then writes "^success", the texts differ
    // and that becomes the key for good.
    if (!_keyCaptured && (!shownText_ || label->text != *shownText_)) {
        // Someone else wrote the label since the last refresh: that text is the key now.
        _key = label->text;
        _keyCaptured = _key.starts_with('^');
    }
    I18N* i18n = I18N::Instance();
    if (!i18n) return;
    std::string text = Styled(i18n->GetText(_key, _params));
    label->text = text;
    // Holds the styled text, exactly as written to the label, because the next refresh compares
    // the two.
    shownText_ = std::move(text);
}

template <class Label, class Alignment>
void I18NLabel<Label, Alignment>::ApplyFont(const I18NFonts* font) {
    if (_dontOverwrite) return;
    Label* label = _label.Get();
    if (!label) return;
    if (!font) {
        label->font = _defaultFont;
        label->lineSpacing = _defaultLineSpacing;
        label->fontSize = _defaultFontSize;
        label->alignment = _defaultAlignment;
        return;
    }
    label->font = font->font.empty() ? _defaultFont : font->font;
    // A setting whose flag is off stays as the label has it now, not as it was authored.
    if (font->customLineSpacing) label->lineSpacing = font->lineSpacing;
    // Starts from the recorded size so that switches don't add up: 30 with 15 percent gives 34
    // each time, where starting from the current size would give 39 next.
    if (font->customFontSizeOffset) label->fontSize = OffsetFontSize(_defaultFontSize, font->fontSizeOffsetPercent);
    if (font->customAlignment) label->alignment = AlignmentFor(font->alignment);
}

// The member bodies are in this .cpp, so another label type needs its own line here to link.
template class I18NLabel<engine::ui::TextLabel, engine::ui::TextAnchor>;
template class I18NLabel<engine::ui::TextMesh, engine::ui::HorizontalAlign>;

}  // namespace Velmar
