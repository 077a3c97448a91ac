/*
 * Builds number texts without functions that follow the process locale. Shortest takes the digits
 * and exponent from std::to_chars and lays them out itself, FixedText lets fmt round, and both
 * PaddedText overloads pass a sign and an unsigned magnitude to Padded. FixedText sends non-finite
 * values to ShortestText, so both spell them alike.
 */
#include "engine/text/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::text {
namespace {

constexpr int kMaxDecimals = 99;

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Scientific form of the shortest round-trip digits, then laid out by the rule in the header.
    char buf[64];
    // The result code needs no check: the longest shortest-form double in this notation takes 24
    // characters, well inside the buffer.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    bool negative = !sci.empty() && sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    // atoi accepts the sign and leading zero of "+03"; the copy into a string supplies the
    // terminator it needs.
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // Zero leaves here with its sign already in `out`, which is how negative zero keeps it.
    if (digits == "0") return out + "0";
    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            size_t intDigits = static_cast<size_t>(exponent) + 1;
            // 1500 is digits "15" with exponent 3, so two zeros fill four integer places; 12.5 is
            // "125" with exponent 1 and is split after two digits.
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += '.';
                out += digits.substr(intDigits);
            }
        } else {
            out += "0.";
            // 0.0015 is "15" with exponent -3, which puts two zeros after the point.
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

std::string Padded(bool negative, std::uint64_t magnitude, int minDigits) {
    // A negative count becomes 0 and pads nothing; the upper bound limits how many zeros can be
    // inserted.
    minDigits = std::clamp(minDigits, 0, kMaxDecimals);
    std::string digits = fmt::format("{}", magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return ShortestText(value);
    return fmt::format("{:.{}f}", value, std::clamp(decimals, 0, kMaxDecimals));
}

std::string FixedText(float value, int decimals) {
    if (!std::isfinite(value)) return ShortestText(value);
    return fmt::format("{:.{}f}", value, std::clamp(decimals, 0, kMaxDecimals));
}

std::string PaddedText(std::int64_t value, int minDigits) {
    // The magnitude of the most negative value does not fit the signed type; take it unsigned.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return Padded(value < 0, magnitude, minDigits);
}

std::string PaddedText(std::uint64_t value, int minDigits) { return Padded(false, value, minDigits); }

}  // namespace engine::text
