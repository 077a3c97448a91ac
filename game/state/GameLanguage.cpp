/*
 * Converts between language values and their names through one table indexed by value, with a list
 * of all values built at compile time.
 */
#include "game/state/GameLanguage.h"

namespace Velmar {
namespace {

// The order must follow the enumeration's values. Too few names would still compile, leaving empty
// entries at the end that an empty text would match when parsed.
constexpr std::array<std::string_view, kGameLanguageCount> kNames = {
    "EN", "ZH", "PL", "DE", "FR", "ES", "JP", "KO", "RU", "PT", "IT", "SE", "GR", "ZH_TW",
};

constexpr std::array<GameLanguage, kGameLanguageCount> MakeAll() {
    std::array<GameLanguage, kGameLanguageCount> all{};
    for (int i = 0; i < kGameLanguageCount; ++i) all[i] = static_cast<GameLanguage>(i);
    return all;
}

constexpr std::array<GameLanguage, kGameLanguageCount> kAll = MakeAll();

}  // namespace

const std::array<GameLanguage, kGameLanguageCount>& AllGameLanguages() { return kAll; }

// An enumeration based on int can hold any int, so this check must come before the value is used
// as an index.
bool IsGameLanguage(GameLanguage language) {
    int v = static_cast<int>(language);
    return v >= 0 && v < kGameLanguageCount;
}

std::string_view GameLanguageName(GameLanguage language) {
    return IsGameLanguage(language) ? kNames[static_cast<int>(language)] : std::string_view();
}

std::optional<GameLanguage> ParseGameLanguage(std::string_view name) {
    for (int i = 0; i < kGameLanguageCount; ++i)
        if (kNames[i] == name) return static_cast<GameLanguage>(i);
    return std::nullopt;
}

}  // namespace Velmar
