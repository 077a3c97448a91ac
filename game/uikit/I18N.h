#pragma once
// The localization component. Each scene that shows translated texts holds one; its translation file (a text
// resource name), the custom-font switch and the per-language fonts are set on it in the scene. It reads the
// file once, on the first I18N::Instance() request, chooses the language (the stored "game_language", else the
// system language) and answers GetText in the current language, falling back to English.
//
//   auto* i18n = Velmar::I18N::Instance();                   // nullptr, logged, in a scene without one
//   label.text = i18n->GetText("^success");
//   label.text = i18n->GetText("^level", {std::to_string(level)});      // "{0}" filled in
//   auto id = Velmar::I18N::LanguageChanged.Add([](Velmar::GameLanguage) { ... });
//   Velmar::I18N::LanguageChanged.Remove(id);                // in OnDestroy
//
// Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/GameLanguage.h"
#include "game/uikit/I18NEvent.h"
#include "game/uikit/I18NFonts.h"
#include "game/uikit/LanguageFile.h"

namespace Velmar {

class I18N;

struct I18NStatics {
    engine::Ref<I18N> held;           // the instance in use
    bool reportedNoInstance = false;  // the missing instance was logged since the last one was found
    I18NEvent<GameLanguage> LanguageChanged;
    I18NEvent<const I18NFonts*> FontChanged;

    bool operator==(const I18NStatics&) const = default;
};

class I18N : public engine::Component {
    static inline I18NStatics statics_;

public:
    static constexpr GameLanguage defaultLanguage = GameLanguage::EN;
    static constexpr std::string_view kLanguageSettingKey = "game_language";

    // Raised with the new current language after every SetLanguage.
    static inline I18NEvent<GameLanguage>& LanguageChanged = statics_.LanguageChanged;
    // Raised after a SetLanguage while custom fonts are on, with the new language's font record or nullptr. The
    // pointer is valid during the raise only.
    static inline I18NEvent<const I18NFonts*>& FontChanged = statics_.FontChanged;

    // The live instance: the one held, or else the first I18N of the loaded scenes, which then reads its file
    // and chooses the language. nullptr, with a log line the first time, when no scene holds one.
    static I18N* Instance();
    // Forgets the held instance and every event handler (tests).
    static void ResetClassState() { statics_ = I18NStatics{}; }
    // The class-wide state as one value, to compare with a fresh I18NStatics.
    static const I18NStatics& Statics() { return statics_; }

    // Installs the localization as the answer of CurrentGameLanguage: the live instance's language, the default
    // one while there is none.
    void Awake() override;

    // Reads the translation file and chooses the language: the stored "game_language" when present, else the
    // system language; a stored name that is no language, or any failure of the switch, gives English.
    void InitLanguage();

    // Switches the current language, stores its name under "game_language" (saved at once), raises
    // LanguageChanged and, with custom fonts on, FontChanged. A value outside the enumeration is logged and
    // English is used instead. Every language of the enumeration is accepted, with a column or without.
    void SetLanguage(GameLanguage language);
    // The same by value name ("ZH_TW"). False, and nothing changes, when the name is no language name.
    bool SetLanguage(std::string_view languageName);

    // The text of `key` in the current language, else in English, else "Translation missing for <key>" (logged
    // once per key). The empty key gives the empty text. A "\n" pair in the stored text becomes a line break;
    // with at least one parameter, "{n}" takes parameter n and "{{" / "}}" stand for single braces; without
    // parameters the braces are left as they are. A placeholder beyond the parameters, or a brace that opens no
    // placeholder, is left as it stands and logged once per key.
    std::string GetText(std::string_view key) const;
    std::string GetText(std::string_view key, const std::vector<std::string>& params) const;
    // As GetText, but none where GetText would give the missing text: lets a label tell a missing key from a
    // text, so it never takes the missing text for a key of its own.
    std::optional<std::string> FindText(std::string_view key, const std::vector<std::string>& params = {}) const;
    // The text GetText shows for a missing key.
    std::string MissingText(std::string_view key) const;
    // The text of `key` as if `language` were current, without switching or raising anything (the language
    // list shows each language's own name this way).
    std::string GetTextIn(GameLanguage language, std::string_view key,
                          const std::vector<std::string>& params = {}) const;

    // Sets `_gameLang` for a moment without any event and puts the old value back when it goes, also when the
    // code in between fails. For code that must read several texts in another language.
    class LanguageOverride {
    public:
        LanguageOverride(I18N& i18n, GameLanguage language);
        ~LanguageOverride();
        LanguageOverride(const LanguageOverride&) = delete;
        LanguageOverride& operator=(const LanguageOverride&) = delete;

    private:
        engine::Ref<I18N> i18n_;
        GameLanguage previous_;
    };

    // --- per instance, as the scene sets and other components read them ---
    std::map<GameLanguage, TextTable> _texts;  // one table per language once the file is read
    GameLanguage _gameLang = defaultLanguage;  // the current language
    std::string _missingFormat = "Translation missing for {0}";
    std::string _languageFile;             // name of the text resource holding the translation file
    std::vector<GameLanguage> _languages;  // the languages of the file's header, in header order
    bool _useCustomFonts = false;
    std::optional<I18NFonts> _currentFont;  // the current language's font record, when custom fonts are on
    std::vector<I18NFonts> _langFonts;

private:
    // The stored text of `key` in `language` when it is there and not empty.
    const std::string* Lookup(GameLanguage language, std::string_view key) const;
    std::optional<std::string> Resolve(GameLanguage language, std::string_view key,
                                       const std::vector<std::string>* params) const;
    std::string Output(std::string_view key, const std::string& stored, const std::vector<std::string>* params) const;
    void ReportOnce(std::unordered_set<std::string>& reported, std::string_view key, std::string_view what) const;

    mutable std::unordered_set<std::string> reportedMissing_;
    mutable std::unordered_set<std::string> reportedFormat_;
};

}  // namespace Velmar
