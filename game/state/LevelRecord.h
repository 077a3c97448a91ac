#pragma once
// One world's progress record: the level played next, the highest level reached, and the rounds started at that
// highest level. Its text form "{current},{highest},{counter}," is what the progress file and the stored settings
// hold.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using LevelRecord = std::array<int, 3>;

inline constexpr LevelRecord kDefaultLevelRecord{1, 1, 0};
// Worlds outside [0, kMaxRecordWorld] have no record: they read the default and are never written, which keeps a
// wild world number from growing the progress file without bound.
inline constexpr int kMaxRecordWorld = 10000;

inline bool IsRecordWorld(int world) { return world >= 0 && world <= kMaxRecordWorld; }

std::string FormatLevelRecord(const LevelRecord& record);

// A decimal int32 and nothing else: an optional '-', then digits; no '+', no spaces, no other characters.
std::optional<int> ParseStrictInt32(std::string_view text);

// The text split at every ',' (empty parts kept: "1,2," gives "1", "2", "").
std::vector<std::string_view> SplitAtCommas(std::string_view text);

// The record held by the first three parts of `parts`, or nullopt when there are fewer than four parts or any of
// the first three is not a strict decimal int32.
std::optional<LevelRecord> RecordFromParts(const std::vector<std::string_view>& parts);
