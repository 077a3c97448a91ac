/*
 * Converts between epoch seconds, local dates and the stored date-time text, and works out the
 * login-day count from two dates. Day differences go through a day number instead of seconds, so a
 * 23- or 25-hour day at a clock change still counts as one. Formatting and parsing both use the
 * device's time zone, so a text read in another zone names a different instant.
 */
#include "game/state/LoginCalendar.h"

#include <charconv>
#include <ctime>
#include <vector>

#include <fmt/format.h>

namespace QarvVip {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian), exact for any year an int holds.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted first: -1 gives era -1
    // and year 399 within it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
    // is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::optional<int> Number(std::string_view s) {
    int v = 0;
    if (s.empty() || s.size() > 4) return std::nullopt;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::vector<std::string_view> Split(std::string_view s, char c) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Running one step past the last character pushes the final part too; an empty text gives one
    // empty part.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == c) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

}  // namespace

LocalDate LocalDateOf(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::int64_t DaysBetween(const LocalDate& from, const LocalDate& to) {
    return DaysFromCivil(to.year, static_cast<unsigned>(to.month), static_cast<unsigned>(to.day)) -
           DaysFromCivil(from.year, static_cast<unsigned>(from.month), static_cast<unsigned>(from.day));
}

int DateKey(const LocalDate& date) { return date.year * 10000 + date.month * 100 + date.day; }

int NextLoginDays(int stored, const LocalDate& last, const LocalDate& today) {
    std::int64_t d = DaysBetween(last, today);
    if (d == 0) return stored;
    // A negative stored count is taken as zero before the day is added.
    if (d == 1) return stored < 0 ? 1 : stored + 1;
    return 0;
}

std::string FormatLoginTime(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return kFirstLoginTime;
    // Hours 0 and 12 both print as 12, told apart by AM and PM.
    int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour12, tm.tm_min,
                       tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
}

std::optional<std::int64_t> ParseLoginTime(std::string_view text) {
    auto parts = Split(text, ' ');
    if (parts.size() != 3 || (parts[2] != "AM" && parts[2] != "PM")) return std::nullopt;
    auto date = Split(parts[0], '/'), clock = Split(parts[1], ':');
    if (date.size() != 3 || clock.size() != 3) return std::nullopt;
    auto m = Number(date[0]), d = Number(date[1]), y = Number(date[2]);
    auto h = Number(clock[0]), mi = Number(clock[1]), s = Number(clock[2]);
    if (!m || !d || !y || !h || !mi || !s) return std::nullopt;
    if (*m < 1 || *m > 12 || *d < 1 || *d > 31 || *y < 1 || *h < 1 || *h > 12 || *mi > 59 || *s > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = *y - 1900;
    tm.tm_mon = *m - 1;
    tm.tm_mday = *d;
    // The remainder turns 12 AM into 0 and 12 PM into 12.
    tm.tm_hour = *h % 12 + (parts[2] == "PM" ? 12 : 0);
    tm.tm_min = *mi;
    tm.tm_sec = *s;
    tm.tm_isdst = -1;
    // mktime normalises its argument in place, so the fields asked for are kept to compare with
    // the result.
    std::tm wanted = tm;
    std::time_t t = std::mktime(&tm);
    // -1 is mktime's failure value but also the second before the epoch, so it is accepted only
    // for a date in December 1969.
    if (t == static_cast<std::time_t>(-1) && !(wanted.tm_year == 69 && wanted.tm_mon == 11)) return std::nullopt;
    // mktime moves a 31 April to 1 May: such a date is not one.
    if (tm.tm_mday != wanted.tm_mday || tm.tm_mon != wanted.tm_mon) return std::nullopt;
    return static_cast<std::int64_t>(t);
}

}  // namespace QarvVip
