#pragma once
// The languages the game can show. The value names are also the column names of the translation file and the
// text stored under "game_language", so they are spelled exactly as the file and the store hold them.
#include <array>
#include <optional>
#include <string_view>

namespace Velmar {

enum class GameLanguage : int {
    EN = 0,
    ZH = 1,
    PL = 2,
    DE = 3,
    FR = 4,
    ES = 5,
    JP = 6,
    KO = 7,
    RU = 8,
    PT = 9,
    IT = 10,
    SE = 11,
    GR = 12,
    ZH_TW = 13,
};

inline constexpr int kGameLanguageCount = 14;

// Every value, in value order.
const std::array<GameLanguage, kGameLanguageCount>& AllGameLanguages();

// True for the fourteen values of the enumeration; false for anything else cast into it.
bool IsGameLanguage(GameLanguage language);

// "EN", "ZH_TW", ...; the empty text for a value outside the enumeration.
std::string_view GameLanguageName(GameLanguage language);

// The value whose name is exactly `name` (case-sensitive, no trimming), or none.
std::optional<GameLanguage> ParseGameLanguage(std::string_view name);

}  // namespace Velmar
