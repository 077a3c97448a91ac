#pragma once
// The device's system language, taken from the process locale, and the game language it starts in when the
// player has chosen none yet. Chinese follows its script: Taiwan, Hong Kong and Macao write Traditional Chinese,
// every other Chinese locale Simplified. Languages the game does not start in by itself (Korean and Russian
// among them, though they have columns) give English.
#include <string>
#include <string_view>

namespace Velmar {

// The locale the C library uses for messages: the first non-empty of LC_ALL, LC_MESSAGES and LANG; empty when
// none is set.
std::string ProcessLocale();

// The game language name for a locale name of the form language[_territory][.codeset][@modifier]
// ("zh_CN.UTF-8" gives "ZH", "zh_TW" gives "ZH_TW", "C" and "" give "EN"). A "-" also separates the territory.
std::string_view LanguageNameForLocale(std::string_view locale);

// LanguageNameForLocale of ProcessLocale.
std::string_view SystemLanguageName();

}  // namespace Velmar
