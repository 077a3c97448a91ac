/*
 * Turns a world's record into comma-ended text and reads it back strictly, splitting first and
 * converting the parts afterwards.
 */
#include "game/state/LevelRecord.h"

#include <charconv>

#include <fmt/format.h>

std::string FormatLevelRecord(const LevelRecord& record) {
    return fmt::format("{},{},{},", record[0], record[1], record[2]);
}

std::optional<int> ParseStrictInt32(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops at the first foreign character without an error, so "12x" is caught only by
    // comparing the end.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return parts;
}

std::optional<LevelRecord> RecordFromParts(const std::vector<std::string_view>& parts) {
    // The comma after the third number yields the fourth part: "3,7,2," passes, while "3,7,2"
    // gives three parts and is refused as cut short.
    if (parts.size() < 4) return std::nullopt;
    LevelRecord record{};
    for (std::size_t i = 0; i < record.size(); ++i) {
        auto v = ParseStrictInt32(parts[i]);
        if (!v) return std::nullopt;
        record[i] = *v;
    }
    return record;
}
