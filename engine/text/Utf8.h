#pragma once
// Small UTF-8 helpers: reading and writing code points, checking a text from a file, and cleaning text typed into
// input fields. Other layers use these rather than a Unicode library of their own.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// The code point that begins at byte `at`, moving `at` past it. An ill-formed sequence reads as U+FFFD and `at`
// moves past its longest prefix that could begin a well-formed one (one byte at least), so every ill-formed run
// gives as many replacements as the Unicode practice for decoders asks. `at` must be before the end.
char32_t NextCodePoint(std::string_view s, std::size_t& at);
// Appends the UTF-8 form of `c`; a surrogate or a value above U+10FFFF appends U+FFFD instead.
void AppendCodePoint(std::string& out, char32_t c);
// True when the whole text is well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool IsValidUtf8(std::string_view s);

// Number of code points; each malformed byte counts as one.
std::size_t CodePointCount(std::string_view s);
// Removes the last code point (a malformed trailing byte counts as one). Nothing happens to an empty text.
void PopCodePoint(std::string& s);
// The text with every malformed sequence and every control character (below U+0020, and U+007F) removed.
std::string CleanTypedText(std::string_view s);
// The first `maxCodePoints` code points of a well-formed text.
std::string_view TruncateCodePoints(std::string_view s, std::size_t maxCodePoints);

}  // namespace engine::text
