/*
 * Loads the translation tables, keeps the current language and turns keys into finished texts. The
 * first Instance call that finds a component loads the file through InitLanguage and picks a
 * language; SetLanguage stores the choice and tells the handlers. The text getters go through
 * Resolve, which tries the asked language and then the default one by Lookup, and passes a hit to
 * Output for line breaks and parameters. They differ in what a miss gives: the missing-text
 * message, logged or not, or nothing.
 */
#include "game/uikit/I18N.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "game/state/CurrentGameLanguage.h"
#include "game/uikit/SystemLanguage.h"
#include "game/uikit/TextResources.h"

namespace Velmar {
namespace {

// The log names a language by its name, or by its number when it is none of the enumeration.
std::string DescribeLanguage(GameLanguage language) {
    if (IsGameLanguage(language)) return std::string(GameLanguageName(language));
    return std::to_string(static_cast<int>(language));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again. An empty from would match for ever and must not be passed.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

I18N* I18N::Instance() {
    I18NStatics& s = statics_;
    if (I18N* held = s.held.Get(); held && !held->IsDestroyed()) return held;
    s.held.Reset();
    I18N* found = engine::Eng().FindComponent<I18N>();
    if (!found) {
        if (!s.reportedNoInstance)
            engine::log::Warn("no I18N component in the loaded scenes: translated texts cannot be shown");
        s.reportedNoInstance = true;
        return nullptr;
    }
    s.reportedNoInstance = false;
    // Held before InitLanguage runs, because language handlers raised in there may call Instance
    // again and must get this component instead of starting a second load.
    s.held = found;
    found->InitLanguage();
    return found;
}

void I18N::Awake() {
    // The source captures nothing and asks Instance on each call, so it does not depend on this
    // component staying alive.
    SetGameLanguageSource([] {
        const I18N* i18n = Instance();
        return i18n ? i18n->_gameLang : defaultLanguage;
    });
}

void I18N::InitLanguage() {
    _languages.clear();
    reportedMissing_.clear();
    reportedFormat_.clear();

    std::optional<std::string> text;
    if (_languageFile.empty())
        engine::log::Error("the I18N component has no translation file; every text will show as missing");
    else
        text = TextResources::Read(_languageFile);
    if (text) {
        LanguageFile file = ParseLanguageFile(*text);
        _texts = std::move(file.texts);
        _languages = std::move(file.languages);
    } else {
        _texts.clear();
        // Each language gets an empty table, since SetLanguage takes a language without a table as
        // not recognized.
        for (GameLanguage lang : AllGameLanguages()) _texts[lang];
    }

    // Taken before SetLanguage writes the key, so the log below can still tell a stored choice
    // from the system language.
    bool stored = engine::Settings::Has(kLanguageSettingKey);
    std::string name = stored ? engine::Settings::GetString(kLanguageSettingKey) : std::string(SystemLanguageName());
    bool switched = false;
    try {
        switched = SetLanguage(name);
    } catch (const std::exception& e) {
        engine::log::Error("switching the language to {} failed: {}", name, e.what());
    } catch (...) {
        engine::log::Error("switching the language to {} failed", name);
    }
    // Both an unknown name and an exception, such as one from a handler, end up here.
    if (!switched) {
        try {
            SetLanguage(defaultLanguage);
        } catch (const std::exception& e) {
            engine::log::Error("switching the language to the default failed: {}", e.what());
        } catch (...) {
            engine::log::Error("switching the language to the default failed");
        }
    }

    std::string names;
    for (GameLanguage lang : _languages) names += (names.empty() ? "" : " ") + DescribeLanguage(lang);
    engine::log::Info("translations read: {} keys in English, columns {}; language {} ({})",
                      _texts[defaultLanguage].size(), names.empty() ? "none" : names, DescribeLanguage(_gameLang),
                      stored ? "stored choice" : "system language");
}

void I18N::SetLanguage(GameLanguage language) {
    if (_texts.count(language)) {
        _gameLang = language;
    } else {
        _gameLang = defaultLanguage;
        engine::log::Error("Language {} not recognized! Using default language.", DescribeLanguage(language));
    }
    engine::Settings::SetString(kLanguageSettingKey, GameLanguageName(_gameLang));
    // The choice is the player's: it must survive the process, not wait for some later save.
    engine::Settings::Save();

    // The choice is saved by now, but the font is not yet switched while these handlers run.
    if (LanguageChanged.HasHandlers()) LanguageChanged.Raise(_gameLang);

    _currentFont.reset();
    if (!_useCustomFonts) return;
    auto it =
        std::find_if(_langFonts.begin(), _langFonts.end(), [&](const I18NFonts& f) { return f.lang == _gameLang; });
    if (it != _langFonts.end()) _currentFont = *it;
    // A null font tells handlers that the language has none of its own.
    if (FontChanged.HasHandlers()) FontChanged.Raise(_currentFont ? &*_currentFont : nullptr);
}

bool I18N::SetLanguage(std::string_view languageName) {
    auto language = ParseGameLanguage(languageName);
    if (!language) return false;
    // A known language without a table still returns true, with the default language in use.
    SetLanguage(*language);
    return true;
}

std::string I18N::GetText(std::string_view key) const { return GetText(key, {}); }

std::string I18N::GetText(std::string_view key, const std::vector<std::string>& params) const {
    if (auto text = Resolve(_gameLang, key, &params)) return *std::move(text);
    std::string missing = MissingText(key);
    // The insert succeeds only the first time, so a text asked for every frame logs one line until
    // InitLanguage clears the set.
    if (reportedMissing_.insert(std::string(key)).second) engine::log::Warn("{}", missing);
    return missing;
}

std::optional<std::string> I18N::FindText(std::string_view key, const std::vector<std::string>& params) const {
    return Resolve(_gameLang, key, &params);
}

std::string I18N::MissingText(std::string_view key) const {
    std::string text = _missingFormat;
    ReplaceAll(text, "{0}", key);
    return text;
}

std::string I18N::GetTextIn(GameLanguage language, std::string_view key, const std::vector<std::string>& params) const {
    if (auto text = Resolve(language, key, &params)) return *std::move(text);
    return MissingText(key);
}

const std::string* I18N::Lookup(GameLanguage language, std::string_view key) const {
    auto table = _texts.find(language);
    if (table == _texts.end()) return nullptr;
    auto entry = table->second.find(key);
    // An empty translation counts as missing, which lets Resolve fall back to the default
    // language. The returned pointer is good only until the tables are next replaced.
    if (entry == table->second.end() || entry->second.empty()) return nullptr;
    return &entry->second;
}

std::optional<std::string> I18N::Resolve(GameLanguage language, std::string_view key,
                                         const std::vector<std::string>* params) const {
    if (const std::string* text = Lookup(language, key)) return Output(key, *text, params);
    // An empty key without an entry gives an empty text, so GetText neither marks nor logs it.
    if (key.empty()) return std::string();
    if (language != defaultLanguage)
        if (const std::string* text = Lookup(defaultLanguage, key)) return Output(key, *text, params);
    return std::nullopt;
}

std::string I18N::Output(std::string_view key, const std::string& stored,
                         const std::vector<std::string>* params) const {
    std::string text = stored;
    ReplaceAll(text, "\\n", "\n");
    // Without parameters the braces are left alone, so "{{" stays two characters here but becomes
    // one below.
    if (!params || params->empty()) return text;

    // One left-to-right pass, so a parameter's own braces are never read as placeholders.
    std::string out;
    out.reserve(text.size());
    std::string_view problem;
    // With 3 and 5 given, "{0} of {1} {{x}}" becomes "3 of 5 {x}".
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            i += 2;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            i += 2;
        } else if (c == '{') {
            std::size_t close = text.find('}', i + 1);
            std::string_view inner =
                close == std::string::npos ? std::string_view() : std::string_view(text).substr(i + 1, close - i - 1);
            // Six digits at most keep the number well inside the range of from_chars below, so its
            // result needs no check.
            bool digits = !inner.empty() && inner.size() <= 6 &&
                          std::all_of(inner.begin(), inner.end(), [](char d) { return d >= '0' && d <= '9'; });
            if (!digits) {
                out += c;  // a brace that opens no placeholder stays as it is
                if (problem.empty()) problem = "a brace that opens no placeholder";
                // Only the brace is passed over, so a placeholder after it still works: "{a{0}"
                // with 7 gives "{a7".
                ++i;
                continue;
            }
            std::size_t index = 0;
            std::from_chars(inner.data(), inner.data() + inner.size(), index);
            if (index < params->size()) {
                out += (*params)[index];
            } else {
                out.append(text, i, close - i + 1);
                if (problem.empty()) problem = "a placeholder beyond its parameters";
            }
            i = close + 1;
        } else {
            if (c == '}' && problem.empty()) problem = "a brace that closes no placeholder";
            out += c;
            ++i;
        }
    }
    if (!problem.empty())
        ReportOnce(reportedFormat_, key,
                   fmt::format("has {} ({} given); it is left as it stands", problem, params->size()));
    return out;
}

void I18N::ReportOnce(std::unordered_set<std::string>& reported, std::string_view key, std::string_view what) const {
    if (reported.insert(std::string(key)).second) engine::log::Warn("the text of {} {}", key, what);
}

I18N::LanguageOverride::LanguageOverride(I18N& i18n, GameLanguage language) : i18n_(i18n), previous_(i18n._gameLang) {
    // Only the field changes: nothing is stored and no handler runs. Overrides must end in reverse
    // order, as nested scopes do, for each to restore the right language.
    i18n._gameLang = language;
}

I18N::LanguageOverride::~LanguageOverride() {
    // The component may have been destroyed meanwhile, and then there is nothing to restore.
    if (I18N* i18n = i18n_.Get()) i18n->_gameLang = previous_;
}

}  // namespace Velmar
