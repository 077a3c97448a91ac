/*
 * Expands format texts. Run scans the text and hands each braced body to Placeholder, which parses
 * it, picks the argument, has FormatValue turn it into text by its type, and pads the result last.
 * A fault travels back as nullopt with a message; Run copies the faulty part through and keeps
 * going. FormatArgs and TryFormat share Run and differ in what they do with the message: the first
 * reports it and still returns the text, the second returns nullopt.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/text/NumberText.h"
#include "engine/text/TextFaults.h"

namespace engine::text {
namespace {

constexpr int kMaxWidth = 1000;
constexpr int kMaxPrecision = 99;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to `maxDigits` decimal digits at `at`; nullopt when there are none or too many.
std::optional<int> ReadNumber(std::string_view s, size_t& at, int maxDigits) {
    size_t start = at;
    while (at < s.size() && IsDigit(s[at])) ++at;
    size_t n = at - start;
    // The digit limit also keeps the sum below within int, as callers ask for at most 6 digits.
    // `at` has moved past the digits even when this fails.
    if (n == 0 || n > static_cast<size_t>(maxDigits)) return std::nullopt;
    int v = 0;
    for (size_t i = start; i < at; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// "1234567.50" -> "1,234,567.50"; the sign stays in front.
std::string Grouped(std::string fixed) {
    size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
    size_t point = fixed.find('.');
    size_t intEnd = point == std::string::npos ? fixed.size() : point;
    // Works from the right so that the positions still to come are not shifted by an insert:
    // "1234567" gets a comma at 4, then at 1. Counting from `start` keeps "-123" from becoming
    // "-,123".
    for (size_t i = intEnd; i > start + 3; i -= 3) fixed.insert(i - 3, 1, ',');
    return fixed;
}

struct Specifier {
    char kind = 0;       // 0 for none
    int precision = -1;  // -1 when not given
};

// Takes the value in two shapes: sign and magnitude for the decimal forms, and the raw 64 bits for
// hexadecimal, where -1 gives sixteen F digits whatever the width of the original integer type.
std::optional<std::string> FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                                         Specifier specifier, std::string& error) {
    std::string plain = (negative ? "-" : "") + fmt::format("{}", magnitude);
    switch (specifier.kind) {
        case 0:
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            // G and R take no precision here, so "{0:G3}" leaves the switch and ends in the error
            // below.
            if (specifier.precision >= 0) break;
            return plain;
        case 'D':
        // A missing precision arrives as -1, which PaddedText clamps to 0, so a plain D pads
        // nothing.
        case 'd': return (negative ? "-" : "") + PaddedText(magnitude, specifier.precision);
        case 'X':
        case 'x': {
            std::string hex = specifier.kind == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
            if (static_cast<int>(hex.size()) < specifier.precision)
                hex.insert(0, static_cast<size_t>(specifier.precision) - hex.size(), '0');
            return hex;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            int decimals = specifier.precision < 0 ? 2 : specifier.precision;
            std::string fixed = plain;
            // The zeros are added as text instead of going through a double, which could not hold
            // every 64-bit integer exactly. 1234 as N1 becomes "1234.0", then "1,234.0".
            if (decimals > 0) fixed += "." + std::string(static_cast<size_t>(decimals), '0');
            return (specifier.kind == 'N' || specifier.kind == 'n') ? Grouped(fixed) : fixed;
        }
        default: break;
    }
    error = fmt::format("an integer takes no format '{}{}'", specifier.kind,
                        specifier.precision >= 0 ? std::to_string(specifier.precision) : "");
    return std::nullopt;
}

// A template so that a float reaches the float overloads of ShortestText and FixedText; widened to
// double, 0.1f would show its extra digits.
template <class T>
std::optional<std::string> FormatReal(T v, Specifier specifier, std::string& error) {
    switch (specifier.kind) {
        case 0:
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            if (specifier.precision >= 0) break;
            return ShortestText(v);
        case 'F':
        case 'f': return FixedText(v, specifier.precision < 0 ? 2 : specifier.precision);
        case 'N':
        case 'n': return Grouped(FixedText(v, specifier.precision < 0 ? 2 : specifier.precision));
        default: break;
    }
    error = fmt::format("a fractional number takes no format '{}{}'", specifier.kind,
                        specifier.precision >= 0 ? std::to_string(specifier.precision) : "");
    return std::nullopt;
}

std::optional<std::string> FormatValue(const FormatArg& arg, Specifier specifier, std::string& error) {
    const auto& v = arg.Get();
    if (auto* i = std::get_if<std::int64_t>(&v)) {
        bool negative = *i < 0;
        std::uint64_t bits = static_cast<std::uint64_t>(*i);
        // Negating the unsigned bits is defined for every value; negating the most negative int64
        // as signed would overflow. There it gives 2^63, the right magnitude.
        return FormatInteger(negative, negative ? 0 - bits : bits, bits, specifier, error);
    }
    if (auto* u = std::get_if<std::uint64_t>(&v)) return FormatInteger(false, *u, *u, specifier, error);
    if (auto* f = std::get_if<float>(&v)) return FormatReal(*f, specifier, error);
    if (auto* d = std::get_if<double>(&v)) return FormatReal(*d, specifier, error);
    if (auto* b = std::get_if<bool>(&v)) return std::string(*b ? "True" : "False");
    if (auto* c = std::get_if<char>(&v)) return std::string(1, *c);
    // The six other alternatives were tested above, so this get cannot throw.
    return std::string(std::get<std::string_view>(v));
}

// Formats one placeholder body (between the braces), or explains why it cannot.
std::optional<std::string> Placeholder(std::string_view body, std::span<const FormatArg> args, std::string& error) {
    size_t at = 0;
    auto index = ReadNumber(body, at, 6);
    // "{}" and "{ 0}" end here, since the number must follow the brace directly.
    if (!index) {
        error = fmt::format("'{{{}}}' has no argument number", body);
        return std::nullopt;
    }
    int width = 0;
    if (at < body.size() && body[at] == ',') {
        ++at;
        bool left = at < body.size() && body[at] == '-';
        if (left) ++at;
        auto w = ReadNumber(body, at, 4);
        // Four digits let 1001 to 9999 through ReadNumber, so the limit needs its own test.
        if (!w || *w > kMaxWidth) {
            error = fmt::format("'{{{}}}' has a bad width", body);
            return std::nullopt;
        }
        width = left ? -*w : *w;
    }
    Specifier specifier;
    if (at < body.size() && body[at] == ':') {
        ++at;
        // A colon with nothing after it leaves the specifier empty: "{0:}" formats like "{0}".
        if (at < body.size()) {
            specifier.kind = body[at++];
            // The cast is needed because isalpha is undefined for negative char values, which
            // UTF-8 bytes can be.
            if (!std::isalpha(static_cast<unsigned char>(specifier.kind))) {
                error = fmt::format("'{{{}}}' has a bad format", body);
                return std::nullopt;
            }
            if (at < body.size()) {
                // What follows the letter must be a number, and this is checked before the
                // argument's type is looked at. So "{0:abc}" is a fault even for a text argument,
                // whose format is otherwise ignored.
                auto p = ReadNumber(body, at, 2);
                if (!p || *p > kMaxPrecision) {
                    error = fmt::format("'{{{}}}' has a bad precision", body);
                    return std::nullopt;
                }
                specifier.precision = *p;
            }
        }
    }
    // Catches leftovers after a valid start, such as "{0x}" or "{0:D2x}".
    if (at != body.size()) {
        error = fmt::format("'{{{}}}' is not a placeholder", body);
        return std::nullopt;
    }
    if (*index >= static_cast<int>(args.size())) {
        error = fmt::format("'{{{}}}' names argument {} of {}", body, *index, args.size());
        return std::nullopt;
    }
    auto text = FormatValue(args[static_cast<size_t>(*index)], specifier, error);
    if (!text) return std::nullopt;
    size_t target = static_cast<size_t>(width < 0 ? -width : width);
    // Padding only adds and never cuts: 7 at width 3 is "  7", at width -3 "7  ", and 12345 stays
    // whole.
    if (text->size() < target) {
        if (width > 0)
            text->insert(0, target - text->size(), ' ');
        else
            text->append(target - text->size(), ' ');
    }
    return text;
}

// Formats the whole text; every fault is copied through literally, and the first one is described in `error`.
std::string Run(std::string_view format, std::span<const FormatArg> args, std::string& error) {
    std::string out;
    out.reserve(format.size() + 16);
    auto fault = [&](std::string message) {
        if (error.empty()) error = std::move(message);
    };
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{') {
            // Doubled braces must be tested before placeholders, so that "{{0}}" comes out as
            // "{0}" and uses no argument.
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                i += 2;
                continue;
            }
            // Looks for either brace, because another '{' before any '}' means this one is never
            // closed. Only that single brace is copied and the scan resumes right behind it, so in
            // "{a {0}" the "{0}" is still formatted.
            size_t close = format.find_first_of("{}", i + 1);
            if (close == std::string_view::npos || format[close] == '{') {
                fault(fmt::format("'{{' at {} is never closed", i));
                out += '{';
                ++i;
                continue;
            }
            std::string why;
            auto text = Placeholder(format.substr(i + 1, close - i - 1), args, why);
            if (text) {
                out += *text;
            } else {
                fault(std::move(why));
                out += format.substr(i, close - i + 1);
            }
            i = close + 1;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                i += 2;
            } else {
                fault(fmt::format("'}}' at {} closes nothing", i));
                ++i;
            }
            // Both cases write one brace: a pair collapses to it, and a lone one is kept as
            // written.
            out += '}';
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string error;
    std::string out = Run(format, args, error);
    if (!error.empty()) ReportFault(fmt::format("format text \"{}\": {}", format, error));
    return out;
}

std::string FormatTexts(std::string_view format, const std::vector<std::string>& args) {
    // The list holds views into `args`, which stays alive until the call returns.
    std::vector<FormatArg> list(args.begin(), args.end());
    return FormatArgs(format, list);
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args, std::string* error) {
    std::string why;
    std::string out = Run(format, args, why);
    // Any fault discards the whole text; on success `error` is left untouched.
    if (!why.empty()) {
        if (error) *error = std::move(why);
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::text
