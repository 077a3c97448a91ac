#pragma once
// Calendar arithmetic of the login days and the gifts, on the device's local dates. Times are 64-bit seconds
// since 1970-01-01 UTC. Stored date-times use one invariant form, "M/d/yyyy h:mm:ss tt" ("5/1/2008 8:30:52 AM"),
// whatever the device's locale, so the same parser reads what any version wrote.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QarvVip {

struct LocalDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// The local calendar date of `unixSeconds`.
LocalDate LocalDateOf(std::int64_t unixSeconds);
// Calendar days from `from` to `to` (negative when `to` is earlier).
std::int64_t DaysBetween(const LocalDate& from, const LocalDate& to);
// yyyymmdd, the form the last free-gift day is stored in.
int DateKey(const LocalDate& date);
// Consecutive login days after a start on `today` when the last start was on `last`: the next calendar day adds
// one, the same day keeps the count, anything else (a gap, a clock set back) starts again at 0.
int NextLoginDays(int stored, const LocalDate& last, const LocalDate& today);

// The invariant text of a local date and time, and back; nullopt for a text that is not in that form or names
// no real date and time.
std::string FormatLoginTime(std::int64_t unixSeconds);
std::optional<std::int64_t> ParseLoginTime(std::string_view text);
// What a missing or unreadable "loginLastTime" stands for.
inline constexpr const char* kFirstLoginTime = "5/1/2008 8:30:52 AM";

}  // namespace QarvVip
