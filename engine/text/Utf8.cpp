/*
 * Reads, writes, checks and trims UTF-8 text with free functions that keep no state. Decoding,
 * encoding and validation go through ICU, while counting, popping, cleaning and truncating walk
 * the bytes with SequenceLength. Those walkers treat its 0 as one malformed byte and step over it,
 * so their loops progress on any input. The two groups can disagree on malformed text: a cut-off
 * sequence of two bytes reads as one replacement through NextCodePoint but counts as two in
 * CodePointCount.
 */
#include "engine/text/Utf8.h"

#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine::text {
namespace {

// Length of the well-formed sequence at `at`, or 0 when the bytes there are malformed (overlong forms, surrogates
// and values above U+10FFFF included).
std::size_t SequenceLength(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    std::uint8_t b0 = byte(at);
    if (b0 < 0x80) return 1;
    // Continuation bytes, C0, C1 and anything above F4 get 0 here, since none of them can begin a
    // well-formed sequence.
    std::size_t n = b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3 : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
    // Must come before the reads below: a three-byte lead at index 4 of a five-byte text gives 4 +
    // 3 > 5 and is refused.
    if (n == 0 || at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    std::uint8_t b1 = byte(at + 1);
    if (b0 == 0xE0 && b1 < 0xA0) return 0;  // overlong
    if (b0 == 0xED && b1 > 0x9F) return 0;  // surrogates
    if (b0 == 0xF0 && b1 < 0x90) return 0;  // overlong
    if (b0 == 0xF4 && b1 > 0x8F) return 0;  // above U+10FFFF
    return n;
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& at) {
    // A code point takes at most four bytes, so the decoder never needs to see more than that.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(s.data() + at);
    // The cap also keeps the cast in range for a text longer than an int32_t can count.
    int32_t length = static_cast<int32_t>(std::min<std::size_t>(s.size() - at, 4));
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    at += static_cast<std::size_t>(i);
    return c < 0 ? kReplacement : static_cast<char32_t>(c);
}

void AppendCodePoint(std::string& out, char32_t c) {
    // Has to precede the append, because U8_APPEND_UNSAFE does no checking of its own.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    char buf[U8_MAX_LENGTH];
    int32_t n = 0;
    U8_APPEND_UNSAFE(buf, n, static_cast<UChar32>(c));
    out.append(buf, static_cast<std::size_t>(n));
}

bool IsValidUtf8(std::string_view s) {
    if (s.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return false;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // With no destination ICU only measures, so a well-formed, non-empty text ends in the buffer
    // overflow status, which therefore counts as valid below.
    u_strFromUTF8(nullptr, 0, &length, s.data(), static_cast<int32_t>(s.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING || U_SUCCESS(status);
}

std::size_t CodePointCount(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) {
        std::size_t n = SequenceLength(s, i);
        i += n == 0 ? 1 : n;
    }
    return count;
}

void PopCodePoint(std::string& s) {
    if (s.empty()) return;
    // Step back over continuation bytes to the lead byte, then check the sequence really ends the text.
    std::size_t at = s.size() - 1;
    std::size_t steps = 0;
    // Three steps are enough, as a sequence has at most four bytes.
    while (at > 0 && steps < 3 && (static_cast<std::uint8_t>(s[at]) & 0xC0) == 0x80) {
        --at;
        ++steps;
    }
    // For 61 E2 82 AC, `at` stops at 1 and the length 3 equals 4 - 1, so three bytes go. For 61 80
    // it stops at 0, 1 differs from 2, and only the stray byte goes.
    if (SequenceLength(s, at) == s.size() - at)
        s.resize(at);
    else
        s.pop_back();
}

std::string CleanTypedText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = SequenceLength(s, i);
        if (n == 0) {
            ++i;
            continue;
        }
        auto b = static_cast<std::uint8_t>(s[i]);
        // Tabs and line breaks are dropped too.
        if (n > 1 || (b >= 0x20 && b != 0x7F)) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

std::string_view TruncateCodePoints(std::string_view s, std::size_t maxCodePoints) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < s.size() && count < maxCodePoints; ++count) {
        std::size_t n = SequenceLength(s, i);
        i += n == 0 ? 1 : n;
    }
    // The result points into the storage of `s` and is valid only as long as that is.
    return s.substr(0, i);
}

}  // namespace engine::text
