#pragma once
// Strict number parsing for values that come from outside the program (stored settings, files, typed text, peers).
// The whole text must be the number: no blanks, no thousands separators, no locale, "." as the decimal point.
// A single leading "+" or "-" is accepted. Nothing throws; a text that is not a usable number gives nullopt.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::text {

// Decimal integers in the type's range ("12", "-7", "+3"). "12a", "", "1e99", "1.0" and "0x10" are refused.
std::optional<int> ParseInt(std::string_view s);
std::optional<std::int64_t> ParseInt64(std::string_view s);

// Decimal or exponent notation ("8.5", "-0.25", "1e-3", ".5"). Infinities, NaN, hexadecimal floats and values the
// type cannot hold (overflow, or underflow to zero) are refused.
std::optional<float> ParseFloat(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);

}  // namespace engine::text
