#pragma once
// Numbers as text, always with "." as the decimal separator and no grouping, whatever the process locale.
#include <cstdint>
#include <string>

namespace engine::text {

// The shortest text that reads back as exactly the same value: 3 -> "3", 8.5f -> "8.5", 0.1f -> "0.1".
// Plain notation for decimal exponents -4 to 14 (0.0001 to 999999999999999.9), else exponent notation with at least two exponent digits
// ("1E+15", "1.5E-07"). Non-finite values read "NaN", "Infinity" and "-Infinity"; negative zero reads "-0".
// The float overload gives the shortest text of the float itself (0.1f is "0.1", not its double expansion).
std::string ShortestText(float value);
std::string ShortestText(double value);

// Fixed notation with exactly `decimals` digits after the point (0 to 99; out-of-range counts are clamped),
// correctly rounded from the exact binary value: FixedText(2.25, 1) is "2.2", FixedText(-1.5, 0) is "-2".
std::string FixedText(double value, int decimals);
std::string FixedText(float value, int decimals);

// Decimal integer padded with zeros to at least `minDigits` digits after the sign: (-5, 2) -> "-05".
std::string PaddedText(std::int64_t value, int minDigits);
std::string PaddedText(std::uint64_t value, int minDigits);

}  // namespace engine::text
