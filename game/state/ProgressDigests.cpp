/*
 * Writes and reads the two-line digest text. The parser takes both lines or nothing, so a damaged
 * text never yields a half-filled pair.
 */
#include "game/state/ProgressDigests.h"

#include <algorithm>

namespace {

// The trailing space is part of the key; without it this key would also match the start of a
// "LevelDataHashPrev" line.
constexpr std::string_view kCurrentKey = "LevelDataHash ";
constexpr std::string_view kPreviousKey = "LevelDataHashPrev ";

bool IsDigest(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The value of `line` after `key`, when the line starts with it.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    if (line.substr(0, key.size()) != key) return std::nullopt;
    return line.substr(key.size());
}

}  // namespace

std::string FormatProgressDigests(const ProgressDigests& digests) {
    return std::string(kCurrentKey) + digests.current + "\n" + std::string(kPreviousKey) + digests.previous + "\n";
}

std::optional<ProgressDigests> ParseProgressDigests(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    auto newline = text.find('\n');
    if (newline == std::string_view::npos) return std::nullopt;
    auto current = ValueOf(text.substr(0, newline), kCurrentKey);
    // Any further line break stays inside this value and fails the digest check, so a text with a
    // third line is refused.
    auto previous = ValueOf(text.substr(newline + 1), kPreviousKey);
    if (!current || !previous || !IsDigest(*current)) return std::nullopt;
    if (!previous->empty() && !IsDigest(*previous)) return std::nullopt;
    return ProgressDigests{std::string(*current), std::string(*previous)};
}
