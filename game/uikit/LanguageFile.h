#pragma once
// The translation file: one text holding the texts of every language.
//
//   KEY      EN       ZH       FR          <- header: the first non-empty line, cells cut at each TAB
//   # a comment line
//   ^hi      Hello    Ni hao   Salut       <- key line: the key ("^" included) and one cell per header language
//
// Lines end at "\r\n", "\n" or "\r"; empty lines are dropped before anything else. Each header cell that is
// exactly a language name adds that language; every other header cell takes no column, so the n-th language
// named owns cell n + 1 of each key line. A line that begins with "^" is a key line (the header too, should it
// begin so); lines beginning with "#" and any other lines are skipped. Cells are kept verbatim (no trimming, no
// escapes turned): "\n" and "{0}" are handled when a text is handed out. An empty cell stores an empty text.
//
// Authoring faults are reported in the log and never stop the read: a key repeated on a later line keeps its
// first line; a key line that is not valid UTF-8 is skipped; a first line that names no language leaves every
// table empty.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/state/GameLanguage.h"

namespace Velmar {

// Key -> text of one language. Lookups take a string_view without building a string.
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using TextTable = std::unordered_map<std::string, std::string, TextKeyHash, std::equal_to<>>;

struct LanguageFile {
    std::vector<GameLanguage> languages;      // the languages of the header, in header order
    std::map<GameLanguage, TextTable> texts;  // one table for every value of GameLanguage
};

LanguageFile ParseLanguageFile(std::string_view text);

}  // namespace Velmar
