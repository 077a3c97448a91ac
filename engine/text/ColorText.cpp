/*
 * Turns a colour name or hex text into a vector. Both ways first yield one 32-bit value with red
 * in the top byte and alpha in the lowest, which FromBytes splits and divides by 255. A leading
 * '#' commits the text to the hex branch, so a bad hex text is not tried as a name.
 */
#include "engine/text/ColorText.h"

#include <cstdint>
#include <utility>

namespace engine::text {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

glm::vec4 FromBytes(std::uint32_t rgba) {
    return glm::vec4(static_cast<float>((rgba >> 24) & 0xFF), static_cast<float>((rgba >> 16) & 0xFF),
                     static_cast<float>((rgba >> 8) & 0xFF), static_cast<float>(rgba & 0xFF)) /
           255.0f;
}

}  // namespace

std::optional<glm::vec4> ParseColorText(std::string_view s) {
    if (!s.empty() && s.front() == '#') {
        s.remove_prefix(1);
        if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return std::nullopt;
        bool shortForm = s.size() <= 4;
        std::uint32_t value = 0;
        int channels = 0;
        for (size_t i = 0; i < s.size(); i += shortForm ? 1 : 2) {
            int hi = HexDigit(s[i]);
            // The short form doubles its digit, so "#F80" reads as FF, 88, 00. In the long form
            // the size is 6 or 8, so i + 1 stays in range.
            int lo = shortForm ? hi : HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value = (value << 8) | static_cast<std::uint32_t>(hi * 16 + lo);
            ++channels;
        }
        // Without an alpha channel the value is only 24 bits; the shift makes room for full
        // opacity: FF8800 becomes FF8800FF.
        if (channels == 3) value = (value << 8) | 0xFF;
        return FromBytes(value);
    }
    static const std::pair<std::string_view, std::uint32_t> names[] = {
        {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
        {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
        {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
        {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
        {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
        {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF}};
    for (auto& [name, rgba] : names)
        if (name == s) return FromBytes(rgba);
    return std::nullopt;
}

}  // namespace engine::text
