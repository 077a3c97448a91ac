#include "engine/text/StrictParse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::text {
namespace {

// from_chars takes "-" but not "+"; accept one "+" only when a digit (or the decimal point) follows, so "+-1" and
// "+" stay refused.
bool StripPlus(std::string_view& s) {
    if (s.empty() || s.front() != '+') return true;
    s.remove_prefix(1);
    return !s.empty() && (std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.');
}

template <class T>
std::optional<T> ParseInteger(std::string_view s) {
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view s) {
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    // from_chars would read "inf" and "nan"; only digits, a point and an exponent make a number here.
    for (char c : s) {
        bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!ok) return std::nullopt;
    }
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view s) { return ParseInteger<int>(s); }
std::optional<std::int64_t> ParseInt64(std::string_view s) { return ParseInteger<std::int64_t>(s); }
std::optional<float> ParseFloat(std::string_view s) { return ParseReal<float>(s); }
std::optional<double> ParseDouble(std::string_view s) { return ParseReal<double>(s); }

}  // namespace engine::text
