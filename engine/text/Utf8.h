#pragma once
// Small UTF-8 helpers for text typed into input fields.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// Number of code points; each malformed byte counts as one.
std::size_t CodePointCount(std::string_view s);
// Removes the last code point (a malformed trailing byte counts as one). Nothing happens to an empty text.
void PopCodePoint(std::string& s);
// The text with every malformed sequence and every control character (below U+0020, and U+007F) removed.
std::string CleanTypedText(std::string_view s);
// The first `maxCodePoints` code points of a well-formed text.
std::string_view TruncateCodePoints(std::string_view s, std::size_t maxCodePoints);

}  // namespace engine::text
