#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine::text {
namespace {

// Length of the well-formed sequence at `at`, or 0 when the bytes there are malformed (overlong forms, surrogates
// and values above U+10FFFF included).
std::size_t SequenceLength(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    std::uint8_t b0 = byte(at);
    if (b0 < 0x80) return 1;
    std::size_t n = b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3 : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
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

}  // namespace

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
    while (at > 0 && steps < 3 && (static_cast<std::uint8_t>(s[at]) & 0xC0) == 0x80) {
        --at;
        ++steps;
    }
    if (SequenceLength(s, at) == s.size() - at) s.resize(at);
    else s.pop_back();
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
    return s.substr(0, i);
}

}  // namespace engine::text
