#pragma once
// Splitting message texts into fields, and the one rule for player names that arrive from other devices.
#include <string>
#include <string_view>
#include <vector>

namespace net {

// Splits at every `separator`; with `maxFields` > 0 the last field keeps the rest of the text. An empty text
// gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator, std::size_t maxFields = 0);

// A player name as another device sent it: malformed UTF-8 and control characters removed, the separators of
// the message forms ("|", "&" and ",") removed, and a name longer than 15 code points cut to 15 followed by "..".
std::string CleanRemoteName(std::string_view name);

}  // namespace net
