/*
 * Turns the locale in the process environment into the name of a game language. SystemLanguageName
 * fetches the locale string, and LanguageNameForLocale cuts it into language and territory and
 * looks the language up in a constant table. The names returned are views of string literals, so
 * they stay valid after the locale string is gone.
 */
#include "game/uikit/SystemLanguage.h"

#include <array>
#include <cstdlib>

namespace Velmar {
namespace {

// Folds ASCII letters only, so the result does not depend on the C library's current locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsFolded(std::string_view a, std::string_view b, char (*fold)(char)) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

struct LanguageRow {
    std::string_view code;  // ISO 639-1
    std::string_view name;  // game language name
};

// Only the languages the game starts in by itself; every other one falls to English.
constexpr std::array<LanguageRow, 10> kStartLanguages = {{
    {"fr", "FR"},
    {"de", "DE"},
    {"el", "GR"},
    {"it", "IT"},
    {"ja", "JP"},
    {"pl", "PL"},
    {"pt", "PT"},
    {"es", "ES"},
    {"sv", "SE"},
    {"zh", "ZH"},
}};

constexpr std::array<std::string_view, 3> kTraditionalChineseTerritories = {"TW", "HK", "MO"};

}  // namespace

std::string ProcessLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the search goes on to the next.
        if (value && *value) return value;
    }
    return {};
}

std::string_view LanguageNameForLocale(std::string_view locale) {
    // Drop the codeset and the modifier, then split language and territory.
    std::size_t cut = locale.find_first_of(".@");
    // Without a codeset or modifier cut is npos, and substr then keeps the whole string.
    // "pt-br.UTF-8" becomes "pt-br", then language "pt" and territory "br", which gives "PT".
    std::string_view base = locale.substr(0, cut);
    std::size_t sep = base.find_first_of("_-");
    std::string_view language = base.substr(0, sep);
    std::string_view territory = sep == std::string_view::npos ? std::string_view() : base.substr(sep + 1);

    for (const LanguageRow& row : kStartLanguages) {
        if (!EqualsFolded(language, row.code, Lower)) continue;
        // The table has one row for Chinese, so the territory is tested before its plain name is
        // returned.
        if (row.code == "zh")
            for (std::string_view t : kTraditionalChineseTerritories)
                if (EqualsFolded(territory, t, Upper)) return "ZH_TW";
        return row.name;
    }
    return "EN";
}

std::string_view SystemLanguageName() {
    std::string locale = ProcessLocale();
    return LanguageNameForLocale(locale);
}

}  // namespace Velmar
