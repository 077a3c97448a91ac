#pragma once
// The composite formatter for the game's own format texts ("{0}", "{0:D2}", "{0:F5}", "{0:D2}-{1:D3}",
// "Translation missing for {0}"), invariant of the process locale.
//
// A placeholder is "{index[,width][:format]}"; "{{" and "}}" stand for literal braces.
//   index   argument number from 0
//   width   pads with blanks to at least |width| characters: right-aligned when positive, left when negative
//   format  integers: D[n] (n digits at least, zero padded after the sign: -5 as D2 is "-05"), X[n] / x[n]
//           (hexadecimal of the 64-bit two's complement), N[n] (grouped with "," and n decimals, default 2),
//           F[n] (n decimals, default 2), G / R / empty (plain decimal)
//           fractional numbers: F[n], N[n], G / R / empty (the shortest round-trip text, see ShortestText);
//           D and X refuse them
//           texts, characters and booleans ("True" / "False"): the format is ignored
// n is 0 to 99 and width at most 1000 in magnitude, so a hostile format text cannot ask for huge output.
//
// Format texts can come from data files (the translation table), so a malformed placeholder never fails the call:
// Format copies it through literally and logs one warning for the call; TryFormat reports it instead.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::text {

// One argument of a format call. Texts are held by view: the argument must not outlive the text it was made from
// (natural for arguments built in the call itself).
class FormatArg {
public:
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<std::int64_t>(v);
        else
            value_ = static_cast<std::uint64_t>(v);
    }
    FormatArg(bool v) : value_(v) {}
    FormatArg(char c) : value_(c) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* s) : value_(std::string_view(s ? s : "")) {}
    FormatArg(std::string_view s) : value_(s) {}
    FormatArg(const std::string& s) : value_(std::string_view(s)) {}

    using Value = std::variant<std::int64_t, std::uint64_t, float, double, bool, char, std::string_view>;
    const Value& Get() const { return value_; }

private:
    Value value_;
};

// Formats with every argument; a bad placeholder is kept as written and logged. Never throws.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

// Text parameters from data (a label's parameter list).
std::string FormatTexts(std::string_view format, const std::vector<std::string>& args);

// The strict form: nullopt, with the reason in `error`, when any placeholder is malformed, names a missing
// argument or asks a number for a specifier it does not take.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                     std::string* error = nullptr);

}  // namespace engine::text
