#pragma once
// Unicode upper- and lower-casing by the root (language-neutral) rules, so a text cases the same on every device
// whatever its language settings: "straße" -> "STRASSE", "ελληνικά" -> "ΕΛΛΗΝΙΚΆ", "русский" -> "РУССКИЙ".
// Input is UTF-8; a malformed byte sequence becomes U+FFFD rather than failing.
#include <string>
#include <string_view>

namespace engine::text {

std::string ToUpperInvariant(std::string_view utf8);
std::string ToLowerInvariant(std::string_view utf8);

}  // namespace engine::text
